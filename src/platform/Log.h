#pragma once

#include <string_view>

namespace zorvel {

/// Writes one line for whoever started the program to the standard error stream.
void warn(std::string_view message);

} // namespace zorvel
