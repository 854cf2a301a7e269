#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Time.h"
#include "protocol/Signer.h"
#include "sync/Database.h"

namespace zorvel::service {

using Json = nlohmann::json;

/// A request that has passed its checks, as its handler sees it. The handler runs in a transaction.
struct Call {
    Database& database;
    std::filesystem::path outbox;
    Ticks now = 0;
    /// The segments and form fields as they were sent, under the names that the route gives them.
    std::map<std::string, std::string> values;
    /// The caller's id as it is stored. A reply's hash takes the id as it was sent, `call["player"]`.
    std::string player;
    Signer signer;

    const std::string& operator[](const std::string& name) const { return values.at(name); }
};

inline Json errorReply(std::string_view reason) {
    return {{"error", reason}};
}

} // namespace zorvel::service
