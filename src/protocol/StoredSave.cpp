/*
 * Chains gzip and Base64 for saves, and undoes them in reverse order, giving none if either step
 * fails.
 */
#include "protocol/StoredSave.h"

#include "protocol/Base64.h"
#include "protocol/Gzip.h"

namespace zorvel {

std::string toStoredForm(std::string_view saveText) {
    return toBase64(gzip(saveText));
}

std::optional<std::string> fromStoredForm(std::string_view stored) {
    const auto packed = fromBase64(stored);
    // The limit applies to the unpacked text.
    return packed ? gunzip(*packed, MAX_SAVE_SIZE) : std::nullopt;
}

} // namespace zorvel
