#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace zorvel {

/// Follows one line of a script and gives the answer as one line of JSON: `{}` where there is nothing to say, and
/// `{"error": ...}` for a line that cannot be followed.
std::string followCommand(Driver& driver, std::string_view line);

} // namespace zorvel
