/*
 * Hashes the bytes in one call to the MD5 library.
 */
#include "protocol/Md5.h"

#include <md5.h>
#include <cstdint>

namespace zorvel {

std::string md5Hex(std::string_view bytes) {
    // The length includes the terminating null that MD5Data writes; it returns this buffer, which
    // is copied into the result.
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace zorvel
