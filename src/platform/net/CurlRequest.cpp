/*
 * Translates one request into options on a curl easy handle, gathers the reply in memory and turns
 * curl's result into an `HttpResponse`. The constructor sets everything up, `receive` is called by
 * libcurl while the transfer runs, and `finish` is called once at the end. The object must stay
 * where it is meanwhile, as curl holds a pointer to it.
 */
#include "platform/net/CurlRequest.h"

#include <strings.h>

#include "platform/Settings.h"
#include "platform/net/Url.h"

namespace zorvel {

namespace {

constexpr long MAX_REDIRECTS = 5;

std::string escaped(const std::string& text) {
    const Handle<char, curl_free> result(curl_easy_escape(nullptr, text.c_str(), int(text.size())));
    return result ? result.get() : "";
}

// True for "localhost" in any letter case, "[::1]" and numeric addresses that begin with "127.".
bool isLoopback(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const Handle<char, curl_free> owner(found);

    const std::string_view name = found;
    // Without this a name such as "127.example.com" would pass for a loopback address.
    const bool numeric = name.find_first_not_of("0123456789.") == name.npos;
    return (numeric && name.starts_with("127.")) || name == "[::1]" || strcasecmp(found, "localhost") == 0;
}

} // namespace

CurlRequest::CurlRequest(const HttpRequest& request, const HttpLimits& limits) : _maxBytes(limits.replyBytes) {
    setAddress(request.url);
    if (request.method == HttpRequest::Method::PostForm) setForm(request);
    if (request.method == HttpRequest::Method::PostMultipart) setMultipart(request);

    curl_easy_setopt(handle(), CURLOPT_USERAGENT, ("zorvel/" + std::string(settings::VERSION)).c_str());
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, long(limits.total.count()));
    // Keeps libcurl from using signals for its timeouts, which does not go with threads.
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name look-up, however long that hangs.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &CurlRequest::receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
}

void CurlRequest::setAddress(const std::string& url) {
    curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, hasScheme(url, "https") ? "https" : "http,https");
    // An empty proxy also overrides one set in the environment, which could not reach this
    // machine's own loopback.
    if (isLoopback(url)) curl_easy_setopt(handle(), CURLOPT_PROXY, "");
}

void CurlRequest::setForm(const HttpRequest& request) {
    std::string form;
    for (const auto& [name, value] : request.fields) {
        // Fields "a" = "1 2" and "b" = "3" become "a=1%202&b=3". Escaping keeps an "&" or "=" in a
        // value from ending it.
        form.append(form.empty() ? "" : "&").append(escaped(name)).append("=").append(escaped(value));
    }
    // curl takes its own copy, as `form` is gone when this returns.
    curl_easy_setopt(handle(), CURLOPT_COPYPOSTFIELDS, form.c_str());
}

void CurlRequest::setMultipart(const HttpRequest& request) {
    _multipart.reset(curl_mime_init(handle()));
    for (const auto& [name, value] : request.fields) {
        curl_mimepart* part = curl_mime_addpart(_multipart.get());
        curl_mime_name(part, name.c_str());
        // The size is passed along, so a value may hold zero bytes.
        curl_mime_data(part, value.data(), value.size());
    }
    // curl does not take this over, so `_multipart` has to keep it until the transfer is done.
    curl_easy_setopt(handle(), CURLOPT_MIMEPOST, _multipart.get());
}

std::size_t CurlRequest::receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    // A reply of exactly `_maxBytes` is still accepted. One byte more aborts the transfer with
    // CURLE_WRITE_ERROR, which `finish` reports as too large.
    if (request._body.size() + size > request._maxBytes) return CURL_WRITEFUNC_ERROR;
    request._body.append(data, size);
    return size;
}

HttpResponse CurlRequest::finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2, so the error stays empty; 404 gives "HTTP 404" and still passes on the body.
    // The body is moved out, so a second call would find it empty.
    return {.body = std::move(_body), .error = status / 100 == 2 ? "" : "HTTP " + std::to_string(status)};
}

} // namespace zorvel
