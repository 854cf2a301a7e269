/*
 * Turns numbers, times and loosely formed text into the short strings and values the game shows or
 * stores, and adds wrapping and press effects for labels and buttons. The functions keep no state
 * of their own; `wrapString` alone reaches outside its arguments, for the scene's font, so that
 * must be set first. Parsing and filtering lean on the helpers of `Text.h`, and bad input ends in
 * a fallback such as 0, an empty text or the caller's default rather than an exception.
 */
#include "foundation/PXUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "foundation/Text.h"
#include "foundation/ZButton.h"
#include "foundation/ZLabel.h"
#include "protocol/FriendCode.h"
#include "protocol/Md5.h"

namespace zorvel::PXUtils {
namespace {

constexpr std::int64_t MILLION = 1'000'000;
constexpr std::int64_t BILLION = 1'000'000'000;

/// The bytes of characters outside ASCII count as letters.
bool isWordOrSpace(char c) {
    // Each byte of a multi-byte UTF-8 character is above 0x7f, so such characters pass whole. The
    // cast is needed where `char` is signed, since those bytes would be negative there.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
           (c >= '\t' && c <= '\r') || static_cast<unsigned char>(c) > 0x7f;
}

std::string keeping(std::string text, const auto& wanted) {
    std::erase_if(text, [&](char c) { return !wanted(c); });
    return text;
}

// A smaller unit of zero is dropped: 120 minutes give "2h", 121 give "2h 1m".
std::string twoUnits(std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
    return small == 0 ? fmt::format("{}{}", large, largeUnit)
                      : fmt::format("{}{} {}{}", large, largeUnit, small, smallUnit);
}

// Both kinds of release undo the effect; without the outside one, a button would stay changed
// after the finger slid away. `show` is a plain function pointer, so the lambdas passed in cannot
// capture anything.
void whilePressed(ZButton& btn, void (*show)(ZButton&, bool pressed)) {
    btn.SignalPress.connect([show](ZButton* button) { show(*button, true); });
    btn.SignalRelease.connect([show](ZButton* button) { show(*button, false); });
    btn.SignalReleaseOutside.connect([show](ZButton* button) { show(*button, false); });
}

} // namespace

std::string CalculateMD5Hash(std::string_view text) {
    return md5Hex(text);
}

// Only the first two pieces count: "1.15.3" gives 1 * 100 + 15 = 115, and "2" gives 200. `split`
// returns at least one piece, so `pieces[0]` exists even for an empty text.
int versionStrToInt(std::string_view version) {
    const auto pieces = split(version, '.');
    const auto major = parseInt(pieces[0]);
    const auto minor = pieces.size() > 1 ? parseInt(pieces[1]) : 0;
    if (!major || !minor) return 0;
    // Worked out in 64 bits, so that a large major number reaches the range check below instead of
    // overflowing.
    const std::int64_t number = std::int64_t(*major) * 100 + *minor;
    return std::in_range<int>(number) ? int(number) : 0;
}

std::string secondsToString(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    // Must come before the test for zero minutes: the division rounds towards zero, so -30 seconds
    // also make 0 minutes.
    if (seconds < 0) return "DONE!";
    if (minutes == 0) return "< 1m";
    // The bounds are inclusive, so exactly one hour reads "60m" and exactly one day "24h".
    if (minutes <= 60) return fmt::format("{}m", minutes);
    if (minutes <= 24 * 60) return twoUnits(minutes / 60, 'h', minutes % 60, 'm');
    return twoUnits(minutes / (24 * 60), 'd', minutes / 60 % 24, 'h');
}

std::string numAbrvStr(std::int64_t num) {
    if (num < MILLION) return withThousands(num);
    return TruncateNumber(num, 4) + (num < BILLION ? "M" : "B");
}

std::string TruncateNumber(std::int64_t num, int places) {
    // 1234567 becomes "1.234.567", and with 4 places the first five characters, "1.234", remain. A
    // shorter text comes back whole.
    return replaceAll(withThousands(num), ",", ".").substr(0, std::size_t(places) + 1);
}

std::string numAbrvStrShortest(std::int64_t num) {
    if (num < 100'000) return withThousands(num);
    if (num < MILLION) return fmt::format("{:.2f}K", float(num) / 1e3f);
    if (num < BILLION) return fmt::format("{:.3f}M", float(num) / 1e6f);
    return fmt::format("{:.4f}B", double(num) / 1e9);
}

std::string toBase26(std::int64_t num) {
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude a signed
    // integer cannot hold.
    std::uint64_t rest = num < 0 ? 0 - std::uint64_t(num) : std::uint64_t(num);
    std::string letters;
    // The body runs once even for 0, which gives "A". 28 gives "C" for the remainder 2, then "B"
    // in front: "BC".
    do {
        letters.insert(letters.begin(), char('A' + rest % 26));
    } while ((rest /= 26) > 0);
    return letters;
}

// Reverses `toBase26` for numbers that are not negative: "BC" gives 1 * 26 + 2 = 28. The letters
// must be "A" to "Z", as nothing is checked here; an empty text gives 0.
std::int64_t fromBase26(std::string_view letters) {
    std::uint64_t number = 0;
    for (const char letter : letters) number = number * 26 + std::uint64_t(letter - 'A');
    return std::int64_t(number);
}

Ticks ConvertFromUnixTimestamp(double seconds) {
    // A time from outside may be anything, and the calendar ends.
    constexpr double LIMIT = double((MAX_TICKS - UNIX_EPOCH - TICKS_PER_DAY) / TICKS_PER_SECOND);
    // NaN fails the comparison and becomes 0 like a negative time, so the conversion to `Ticks`
    // below stays in range. The day held back in `LIMIT` leaves room for the shift to local time.
    const double sound = seconds > 0 ? std::min(seconds, LIMIT) : 0;
    return toLocal(UNIX_EPOCH + Ticks(sound * 1000) * (TICKS_PER_SECOND / 1000));
}

// Expects UTC, while `ConvertFromUnixTimestamp` returns local time, so one does not directly undo
// the other. Fractions of a second are dropped.
std::int64_t ToUnixTimespan(Ticks utc) {
    return (utc - UNIX_EPOCH) / TICKS_PER_SECOND;
}

std::string filterString(std::string_view str, PXStringFilterType filterType) {
    switch (filterType) {
    case PXStringFilterType::None: return std::string(str);
    case PXStringFilterType::FriendStr:
        // Upper case comes first so that a small "o" is turned into a zero as well.
        return keeping(replaceAll(upperCase(str), "O", "0"),
                       [](char c) { return PXCodeChars.find(c) != PXCodeChars.npos; });
    case PXStringFilterType::GroupStr:
    case PXStringFilterType::AlphaNumeric: return keeping(std::string(str), isWordOrSpace);
    }
    return "";
}

std::string cleanString(std::string_view text, std::string_view emptyString) {
    const std::string clean =
        keeping(std::string(text), [](char c) { return isWordOrSpace(c) || c == '-' || c == '\b'; });
    return clean.empty() ? std::string(emptyString) : clean;
}

std::string wrapString(std::string_view msg, float width, float padding, float scale) {
    const auto words = split(msg, ' ');
    std::string text(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Only the line that the word would join is measured, so one overlong line does not break all that follow.
        const std::string_view joining = words[i].substr(0, words[i].find('\n'));
        // Without a line break yet, `rfind` gives `npos`, and adding 1 wraps it to 0, so the line
        // starts at the beginning of the text.
        const std::string line = fmt::format("{} {}", std::string_view(text).substr(text.rfind('\n') + 1), joining);
        text += scene().font().width(line) * scale > width - padding ? '\n' : ' ';
        text += words[i];
    }
    return text;
}

void WrapTxt(ZLabel& lbl, std::string_view txt, int lineWidth) {
    // The text is put in upper case before it is measured, because the widths must be those of the
    // letters shown. The label's scale is read now; changing it later does not wrap again.
    lbl.setText(wrapString(upperCase(txt), float(lineWidth), 0, lbl.scale()));
}

std::string DictionaryItem(const nlohmann::json& dict, std::string_view key, std::string_view defaultStr) {
    const auto item = dict.find(key);
    // The type is checked first because `get` throws on a value that is no string.
    return item != dict.end() && item->is_string() ? item->get<std::string>() : std::string(defaultStr);
}

Vec2 globalPostion(const Node& node) {
    return node.container() ? node.position() + globalPostion(*node.container()) : node.position();
}

// `ZButton` sets its own tint before raising these signals, so the colour chosen here replaces it.
// The release sets white, which suits buttons whose resting tint is white.
void darkenButtonTap(ZButton& btn) {
    whilePressed(btn, [](ZButton& button, bool pressed) {
        button.sprite()->setColor(pressed ? ColorRGB(128, 128, 128) : colors::WHITE);
    });
}

// Changes the alpha and not the tint, so a colour given with `setColor` is kept.
void fadeButtonTap(ZButton& btn) {
    whilePressed(btn, [](ZButton& button, bool pressed) { button.setAlpha(pressed ? 0.5f : 1); });
}

} // namespace zorvel::PXUtils
