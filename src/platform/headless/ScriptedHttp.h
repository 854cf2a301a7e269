#pragma once

#include <functional>

#include "platform/Http.h"
#include "platform/Time.h"

namespace zorvel {

/// HTTP without a network. A function answers each request as it is sent, and the answer arrives once the clock has
/// moved; without an answer the request times out on that clock.
class ScriptedHttp final : public Http {
public:
    using Server = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// With no server every request fails.
    ScriptedHttp(const Clock& clock, Server server) : _clock(clock), _server(std::move(server)) {}

    std::unique_ptr<HttpTransfer> send(HttpRequest request) override;
    void sendAndForget(HttpRequest request) override { answer(request); }

private:
    std::optional<HttpResponse> answer(const HttpRequest& request) const;

    const Clock& _clock;
    Server _server;
};

} // namespace zorvel
