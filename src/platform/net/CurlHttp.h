#pragma once

#include <memory>

#include "platform/Http.h"
#include "platform/net/HttpLimits.h"

namespace zorvel {

/// HTTP through libcurl. Transfers run on a thread of their own, started by the first request, so a handshake never
/// holds up a frame and an upload goes on when frames have stopped. The game never meets that thread.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    /// Waits for forgotten requests, within the limit, and drops all others.
    ~CurlHttp() override;

    std::unique_ptr<HttpTransfer> send(HttpRequest request) override;
    void sendAndForget(HttpRequest request) override;

    /// Whether any request is on its way.
    bool isBusy() const;

private:
    struct Job;
    class Transfer;
    class Worker;

    void start(const std::shared_ptr<Job>& job);

    HttpLimits _limits;
    std::unique_ptr<Worker> _worker;
};

} // namespace zorvel
