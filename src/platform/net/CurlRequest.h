#pragma once

#include <curl/curl.h>

#include "platform/Handle.h"
#include "platform/Http.h"
#include "platform/net/HttpLimits.h"

namespace zorvel {

/// One request set up for libcurl, and the reply as it comes in.
class CurlRequest {
public:
    CurlRequest(const HttpRequest& request, const HttpLimits& limits);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* handle() const { return _handle.get(); }
    /// The reply, once libcurl has ended the transfer with `result`.
    HttpResponse finish(CURLcode result);

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self);

    void setAddress(const std::string& url);
    void setForm(const HttpRequest& request);
    void setMultipart(const HttpRequest& request);

    std::size_t _maxBytes;
    std::string _body;
    Handle<curl_mime, curl_mime_free> _multipart;
    Handle<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

} // namespace zorvel
