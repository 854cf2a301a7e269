/*
 * Keeps a number together with an MD5 digest of its digits, a key and its salt, and falls back to
 * 0 when they disagree.
 */
#include "foundation/PXInt.h"

#include "foundation/PXUtils.h"
#include "foundation/Text.h"
#include "platform/Settings.h"

namespace zorvel {

PXInt::PXInt(int value, std::string salt) : _int(value), _salt(std::move(salt)) {
    updateHash();
}

PXInt PXInt::Parse(std::string_view str, std::string salt) {
    const auto pieces = split(str, '.');
    PXInt parsed(parseInt(pieces[0]).value_or(0), std::move(salt));
    if (pieces.size() < 2 || pieces[1] != parsed._hash) parsed.setValue(0);
    return parsed;
}

// Writes the stored digest without renewing it, so a number changed in memory still fails the
// check in Parse.
std::string PXInt::ToString() const {
    return std::to_string(_int) + "." + _hash;
}

int PXInt::value() {
    // The mismatch is settled by storing 0 with a fresh digest, which is why reading is not const.
    if (digest() != _hash) setValue(0);
    return _int;
}

void PXInt::setValue(int value) {
    _int = value;
    updateHash();
}

std::string PXInt::digest() const {
    return PXUtils::CalculateMD5Hash(std::to_string(_int).append(settings::PXINT_KEY).append(_salt));
}

} // namespace zorvel
