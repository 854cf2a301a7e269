#include "platform/ScreenSize.h"

#include <algorithm>
#include <charconv>

namespace zorvel {

namespace {

constexpr int MIN_SIDE = 160;
constexpr int MAX_SIDE = 8192;
constexpr PixelSize SIZE_STEP{180, 320};
/// The game's display scale stops at 6, so a larger window would only show more of the tower, not show it larger.
constexpr int MAX_STEPS = 6;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < MIN_SIDE || side > MAX_SIDE) return std::nullopt;
    return side;
}

} // namespace

std::optional<PixelSize> parseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

PixelSize standardScreenSize(PixelSize display) {
    const int fitting = std::min(display.width / SIZE_STEP.width, display.height / SIZE_STEP.height);
    const int steps = std::clamp(fitting, 1, MAX_STEPS);
    return {SIZE_STEP.width * steps, SIZE_STEP.height * steps};
}

} // namespace zorvel
