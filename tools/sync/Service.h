#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/Time.h"
#include "sync/Database.h"

namespace zorvel::service {

struct Request {
    bool isPost = false;
    /// Still escaped.
    std::string path;
    std::map<std::string, std::string> fields;
};

struct Reply {
    /// JSON.
    std::string body;
    /// When not empty, the reply is a redirect to this address.
    std::string location;

    static Reply error(std::string_view reason);
};

/// The protocol without its transport: it finds a request's route, checks the signature and runs the handler.
class Service {
public:
    /// A data folder that is not there is made, for this user's eyes only.
    Service(const std::filesystem::path& dataFolder, std::string sharedKey);

    /// What the reply acknowledges is on the disk. Throws when the disk fails. Any thread may call it.
    Reply answer(const Request& request, Ticks now);

private:
    std::filesystem::path _outbox;
    std::string _sharedKey;
    std::mutex _mutex;
    Database _database;
};

} // namespace zorvel::service
