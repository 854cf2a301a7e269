#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/Time.h"
#include "sync/Service.h"

namespace httplib {
class Server;
}

namespace zorvel::service {

/// The sync service over HTTP. It answers on threads of its own from when it is made until it is destroyed.
class Server {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::string sharedKey;
        std::string address = "127.0.0.1";
        /// 0 takes a free one.
        int port = 8470;
        /// UTC. It is called from the server's threads.
        std::function<Ticks()> clock;
    };

    /// Throws when the data folder or the port cannot be had.
    explicit Server(Options options);
    ~Server();

    int port() const { return _port; }
    /// Such as "http://127.0.0.1:8470".
    std::string url() const;

private:
    void addHandlers();
    void bind();

    Options _options;
    Service _service;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _listener;
};

} // namespace zorvel::service
