/*
 * Converts bytes to Base64 and back. Both directions push their input into the low end of a bit
 * buffer and take finished groups from its upper end, with bitCount telling how many bits are
 * still unused.
 */
#include "protocol/Base64.h"

namespace zorvel {
namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (unsigned char byte : bytes) {
        // Used bits are never cleared: they move up and out of `bits`, and the mask hides those
        // that remain.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += DIGITS[bits >> (bitCount - 6) & 63];
    }
    // Pads the last bits with zeros on the right. For "M" (01001101) the loop emits T for 010011,
    // and the remaining 01 becomes 010000, Q, giving "TQ==".
    if (bitCount > 0) text += DIGITS[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // Takes off two fill characters at most. Any further "=" is not in DIGITS and fails below.
    for (int fill = 0; fill < 2 && text.ends_with('='); ++fill) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (char digit : text) {
        const auto value = DIGITS.find(digit);
        if (value == DIGITS.npos) return {};
        bits = bits << 6 | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the low eight bits. For "TQ==" the buffer holds 19 * 64 + 16 = 1232,
            // and shifted right by 4 that is 77, "M".
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace zorvel
