#pragma once

#include "sync/Call.h"

/// Cloud saves, and what friends may see of them.
namespace zorvel::service {

/// Gives the save the next version number. One that cannot be unpacked leaves the stored one in place.
Json pushSave(const Call& call);
Json currentVersion(const Call& call);
Json pullSave(const Call& call);
/// The copy lacks its owner's salt and e-mail address.
Json pullFriendSave(const Call& call);
Json pullFriendFacts(const Call& call);

/// None until the caller has pushed a save.
std::optional<std::string> saveVersion(const Call& call);

} // namespace zorvel::service
