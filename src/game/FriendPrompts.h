#pragma once

#include <string>

namespace zorvel {

/// Asks for a name to add that friend under, or says why the friend cannot be added. What is no friend code, and the
/// player's own, is ignored.
void offerFriendship(const std::string& code);
/// Asks for a code and then for a name, and adds that friend.
void askForFriendCode();

} // namespace zorvel
