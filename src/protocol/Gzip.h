#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

std::string gzip(std::string_view bytes);
/// None unless `packed` is exactly one sound gzip stream that holds at most `maxSize` bytes.
std::optional<std::string> gunzip(std::string_view packed, std::size_t maxSize);

} // namespace zorvel
