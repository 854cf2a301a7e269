/*
 * Prints prefixed lines, passing the length because a view may lack a terminator.
 */
#include "platform/Log.h"

#include <cstdio>

namespace zorvel {

void warn(std::string_view message) {
    std::fprintf(stderr, "zorvel: %.*s\n", int(message.size()), message.data());
}

} // namespace zorvel
