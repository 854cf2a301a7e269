/*
 * Draws four bytes from the kernel and throws on failure, so a caller never gets the unfilled
 * zero.
 */
#include "platform/SystemRandom.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zorvel {

std::uint32_t systemRandom() {
    std::uint32_t value = 0;
    if (getentropy(&value, sizeof value) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot read the system's random source");
    }
    return value;
}

} // namespace zorvel
