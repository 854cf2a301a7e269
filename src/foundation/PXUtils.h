#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "foundation/Block.h"
#include "foundation/Text.h"
#include "platform/Time.h"

namespace zorvel {

class Node;
class ZButton;
class ZLabel;

/// What a text entry lets through.
enum class PXStringFilterType { None, FriendStr, GroupStr, AlphaNumeric };

namespace PXUtils {

/// 32 lower-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view text);
/// "1.15.3" gives 115. A text that is no version gives 0.
int versionStrToInt(std::string_view version);

/// "DONE!" below 0, then "< 1m", "12m", "2h 1m", "1d 3h".
std::string secondsToString(std::int64_t seconds);
/// "999,999", then "1.234M" and "12.34B", cut and not rounded.
std::string numAbrvStr(std::int64_t num);
/// The first `places` + 1 characters of the number grouped with points.
std::string TruncateNumber(std::int64_t num, int places);
/// "99,999", then "123.46K", "2.500M" and "1.5000B".
std::string numAbrvStrShortest(std::int64_t num);

/// The number's magnitude with "A" for 0 to "Z" for 25.
std::string toBase26(std::int64_t num);
std::int64_t fromBase26(std::string_view letters);

/// The local time of a Unix time.
Ticks ConvertFromUnixTimestamp(double seconds);
std::int64_t ToUnixTimespan(Ticks utc);

std::string filterString(std::string_view str, PXStringFilterType filterType);
/// Keeps letters, digits, white space, "-" and backspaces; gives `emptyString` when nothing is left.
std::string cleanString(std::string_view text, std::string_view emptyString);

/// Breaks lines between words so that none is wider than `width` - `padding` at that scale. A longer word stays whole.
std::string wrapString(std::string_view msg, float width, float padding = 0, float scale = 1);
/// Shows `txt` in the label, wrapped to `lineWidth` points.
void WrapTxt(ZLabel& lbl, std::string_view txt, int lineWidth);

template <class T>
std::string blockStr(std::string_view key, const T& value) {
    return Block::Val(key, value);
}

/// The text under `key`, or `defaultStr` when there is none or it is no text.
std::string DictionaryItem(const nlohmann::json& dict, std::string_view key, std::string_view defaultStr);

/// The positions of the node and its containers added up; their scale and rotation play no part.
Vec2 globalPostion(const Node& node);

constexpr Color ColorRGB(int r, int g, int b) {
    return Color::rgb(r, g, b);
}
/// Makes the button go grey, or half transparent, while it is pressed.
void darkenButtonTap(ZButton& btn);
void fadeButtonTap(ZButton& btn);

} // namespace PXUtils
} // namespace zorvel
