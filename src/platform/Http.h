#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvel {

struct HttpRequest {
    enum class Method { Get, PostForm, PostMultipart };

    std::string url;
    Method method = Method::Get;
    /// Names and values as they are; the client encodes them.
    std::vector<std::pair<std::string, std::string>> fields;
};

struct HttpResponse {
    std::string body;
    /// Empty when the transfer ended with a 2xx status.
    std::string error;
};

/// A request on its way. Dropping it cancels the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// None until the transfer has ended, which it always does: every request has a time limit.
    virtual const std::optional<HttpResponse>& response() const = 0;
};

/// Never blocks. Only http and https addresses are fetched; any other ends with an error.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> send(HttpRequest request) = 0;
    /// For a request whose reply nobody reads. It goes on while the game is paused, and quitting waits up to
    /// 3 seconds for it.
    virtual void sendAndForget(HttpRequest request) = 0;
};

} // namespace zorvel
