#pragma once

#include <chrono>
#include <cstddef>

namespace zorvel {

struct HttpLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds total = std::chrono::seconds(30);
    /// How long quitting waits for requests that were sent and forgotten.
    std::chrono::milliseconds quit = std::chrono::seconds(3);
    std::size_t replyBytes = 4 << 20;
};

} // namespace zorvel
