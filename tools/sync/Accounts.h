#pragma once

#include "sync/Call.h"

/// Player ids, and their activation by e-mail. The first player to activate an address owns it; a later one is
/// handed the owner's identity.
namespace zorvel::service {

Json registerPlayer(const Call& call);
/// Writes the activation message into the outbox. It replaces the caller's earlier code.
Json registerEmail(const Call& call);
Json verifyDevice(const Call& call);
Json playerDetails(const Call& call);

/// The caller's details record, with its hash.
Json detailsRecord(const Call& call);
/// None when there is no player of that id, in any letter case.
std::optional<std::string> saltOf(Database& database, const std::string& id);

} // namespace zorvel::service
