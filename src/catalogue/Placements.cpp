#include <algorithm>
#include <array>

#include "catalogue/AnimationRecord.h"

namespace zorvel {
namespace {

struct Placement {
    std::string_view picture;
    AnimationRecord record;
};

// Baked from the art's sources. The nameless first row keeps the array legal when they place nothing.
constexpr Placement PLACEMENTS[] = {
    {},
#include "Placements.inc"
};
static_assert(std::ranges::is_sorted(PLACEMENTS, {}, &Placement::picture));

// The records alone, so that those of one picture form a span.
constexpr auto RECORDS = [] {
    std::array<AnimationRecord, std::size(PLACEMENTS)> records;
    std::ranges::transform(PLACEMENTS, records.begin(), &Placement::record);
    return records;
}();

} // namespace

std::span<const AnimationRecord> animationsOn(std::string_view picture) {
    const auto found = std::ranges::equal_range(PLACEMENTS + 1, std::end(PLACEMENTS), picture, {}, &Placement::picture);
    return std::span(RECORDS).subspan(found.begin() - PLACEMENTS, found.size());
}

} // namespace zorvel
