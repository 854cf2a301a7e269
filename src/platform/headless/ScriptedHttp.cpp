/*
 * Settles the answer to a request when it is sent, and holds it back until the given clock has
 * passed the arrival time.
 */
#include "platform/headless/ScriptedHttp.h"

#include "platform/net/HttpLimits.h"
#include "platform/net/Url.h"

namespace zorvel {

namespace {

class DelayedTransfer final : public HttpTransfer {
public:
    DelayedTransfer(const Clock& clock, double delay, HttpResponse response)
        : _clock(clock), _arrival(clock.realTime() + delay), _response(std::move(response)) {}

    const std::optional<HttpResponse>& response() const override {
        // Strictly later, so that even a delay of 0 needs the clock to move: a request sent at 2.0
        // s has no response until a frame takes the clock past 2.0.
        return _clock.realTime() > _arrival ? _response : NONE;
    }

private:
    static inline const std::optional<HttpResponse> NONE;

    const Clock& _clock;
    double _arrival;
    std::optional<HttpResponse> _response;
};

} // namespace

std::unique_ptr<HttpTransfer> ScriptedHttp::send(HttpRequest request) {
    if (auto response = answer(request)) return std::make_unique<DelayedTransfer>(_clock, 0, std::move(*response));
    // A server that gives no answer stands for one that never replies. With a total limit of 30 s,
    // a request sent at 5 s fails once the clock is past 35 s.
    const std::chrono::duration<double> timeLimit = HttpLimits{}.total;
    return std::make_unique<DelayedTransfer>(_clock, timeLimit.count(), HttpResponse{.error = "Timeout was reached"});
}

std::optional<HttpResponse> ScriptedHttp::answer(const HttpRequest& request) const {
    if (!isWebAddress(request.url)) return HttpResponse{.error = "Not a web address"};
    if (!_server) return HttpResponse{.error = "There is no network"};
    return _server(request);
}

} // namespace zorvel
