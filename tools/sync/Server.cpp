#include "sync/Server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "protocol/UrlEscape.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

/// The stored form of a full tower is a few dozen kB.
constexpr std::size_t MAX_BODY_BYTES = 1024 * 1024;
constexpr std::size_t MAX_TARGET_BYTES = 1024;

/// A client that sends nothing for this long, before or within its request, is cut off.
constexpr time_t SILENCE_SECONDS = 5;
/// Each connection has a worker to itself, so this is how many silent clients can wait at once before the others
/// queue behind them.
constexpr std::size_t MAX_WORKERS = 1024;

using Fields = std::map<std::string, std::string>;
using Handling = httplib::Server::HandlerResponse;

/// The HTTP status with which to refuse a request on its head alone.
std::optional<int> refusalOf(const httplib::Request& request) {
    if (request.target.size() > MAX_TARGET_BYTES) return 414;
    // A HEAD or a range would empty an inbox without delivering it.
    if (request.method != "GET" && request.method != "POST") return 405;
    if (request.has_header("Range")) return 416;
    // The library holds a body to the size limit only when it comes unpacked and with its length.
    if (request.has_header("Content-Encoding")) return 415;
    if (request.has_header("Transfer-Encoding")) return 411;
    if (request.method == "POST" && !request.has_header("Content-Length")) return 411;
    return {};
}

/// The library's own `path` is already unescaped, which would let "%2F" split a segment.
std::string escapedPath(const httplib::Request& request) {
    return request.target.substr(0, request.target.find('?'));
}

/// The library's own reader stops at 8 kB, which a long friends list exceeds.
std::optional<Fields> readForm(const httplib::ContentReader& read) {
    std::string body;
    const auto receive = [&](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    };
    if (!read(receive)) return {};

    Fields fields;
    std::ranges::replace(body, '+', ' ');
    for (const std::string& pair : split(body, '&')) {
        const auto equals = pair.find('=');
        if (equals == pair.npos) continue;
        if (const auto value = urlUnescape(pair.substr(equals + 1))) fields[pair.substr(0, equals)] = *value;
    }
    return fields;
}

std::optional<Fields> readMultipart(const httplib::ContentReader& read) {
    Fields fields;
    std::string name;
    const auto begin = [&](const httplib::MultipartFormData& field) {
        name = field.name;
        return fields.emplace(name, "").second;
    };
    const auto receive = [&](const char* data, std::size_t size) {
        fields[name].append(data, size);
        return true;
    };
    if (!read(begin, receive)) return {};
    return fields;
}

/// Makes a worker whenever a connection finds none free, so that a client who keeps silent holds up only itself.
/// Workers stay for the next connections until the server stops.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
            if (_jobs.size() > _idle && _threads.size() < MAX_WORKERS) {
                try {
                    _threads.emplace_back([this] { work(); });
                } catch (const std::system_error&) {
                    // Out of threads for now: a worker that finishes takes the job.
                }
            }
        }
        _wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            --_idle;
            if (_jobs.empty()) return;
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

void send(const Reply& reply, httplib::Response& response) {
    if (reply.location.empty())
        response.set_content(reply.body, "application/json");
    else
        response.set_redirect(reply.location);
}

} // namespace

Server::Server(Options options)
    : _options(std::move(options)),
      _service(_options.dataFolder, _options.sharedKey),
      _http(std::make_unique<httplib::Server>()) {
    _http->set_payload_max_length(MAX_BODY_BYTES);
    // An idle connection would hold a thread, and the unread body of a refused request would pass for the next one.
    _http->set_keep_alive_max_count(1);
    _http->set_tcp_nodelay(true);
    _http->set_keep_alive_timeout(SILENCE_SECONDS);
    _http->set_read_timeout(SILENCE_SECONDS);
    _http->new_task_queue = [] { return new Workers; };
    addHandlers();
    bind();

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // stop() does nothing to a server that is not running yet.
    while (!_http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    _http->stop();
    _listener.join();
}

std::string Server::url() const {
    const bool isIpv6 = _options.address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + _options.address + "]" : _options.address, _port);
}

void Server::addHandlers() {
    using httplib::Response;

    _http->set_pre_routing_handler([](const httplib::Request& request, Response& response) {
        const auto status = refusalOf(request);
        if (!status) return Handling::Unhandled;
        response.status = *status;
        return Handling::Handled;
    });
    _http->Get(".*", [this](const httplib::Request& request, Response& response) {
        send(_service.answer({.path = escapedPath(request)}, _options.clock()), response);
    });
    _http->Post(".*", [this](const httplib::Request& request, Response& response, const httplib::ContentReader& read) {
        if (auto fields = request.is_multipart_form_data() ? readMultipart(read) : readForm(read))
            send(_service.answer({true, escapedPath(request), std::move(*fields)}, _options.clock()), response);
        else
            response.status = std::max(response.status, 400);
    });

    _http->set_exception_handler([](const httplib::Request&, Response& response, std::exception_ptr thrown) {
        response.status = 500;
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            fmt::print(stderr, "zorvel-sync: {}\n", error.what());
        }
    });
    _http->set_error_handler([](const httplib::Request& request, Response& response) {
        // Otherwise the library cuts the error down to the ranges asked for, without checking them.
        const_cast<httplib::Request&>(request).ranges.clear();
        send(Reply::error(fmt::format("HTTP status {}", response.status)), response);
    });
}

void Server::bind() {
    // The library's default options would let a second service share the port unnoticed.
    const auto listening = std::make_shared<socket_t>();
    _http->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });

    if (_options.port == 0)
        _port = _http->bind_to_any_port(_options.address);
    else if (_http->bind_to_port(_options.address, _options.port))
        _port = _options.port;
    if (_port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", _options.address, _options.port));
    // Its queue of five is too short for a few games starting at once.
    listen(*listening, SOMAXCONN);
}

} // namespace zorvel::service
