#pragma once

#include <string>

namespace zorvel {

/// Asks for a name to add that friend under, or says why the friend cannot be added. What is no friend code, and the
/// player's own, is ignored.
void offerFriendship(const std::string& code);

} // namespace zorvel
