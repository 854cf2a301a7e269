#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zorvel {

/// What a post answers. Posts of `None` and `Character` come at random times and have no floor; all others have one.
enum class CHEventType {
    None,
    FullyStocked,
    FloorClosed,
    CasinoWin,
    Checkout,
    Checkin,
    HomletHired,
    NewFloor,
    Character,
};

/// What a post's link opens. Saves hold these numbers.
enum class PostMediaType {
    None = 0,
    AtlasImage = 1,
    WWWLink = 2,
};

/// One thing that can be posted on Chatterly. A text field that does not apply is empty.
struct PostTemplate {
    /// The row's index in `ZChatterlyPostData::posts`, by which saves name it.
    int tid = 0;
    CHEventType event = CHEventType::None;
    /// The id of the special character who writes a `Character` post.
    std::string_view character;
    /// The name of the seasonal event that the post speaks of.
    std::string_view holiday;
    /// May hold %r10%, %r100%, %r1000%, %sourcename%, %city% and %rname%; with a floor, %floor% and %floorprod% too.
    std::string_view text;
    PostMediaType mediaType = PostMediaType::None;
    /// The element prefix of an `AtlasImage`'s frames, or a `WWWLink`'s address.
    std::string_view mediaPath;
    /// Addresses that replace `mediaPath` on their platform.
    std::string_view mediaPathIos;
    std::string_view mediaPathAndroid;
    /// Seconds per frame of an `AtlasImage`.
    float ftime = 0;
};

/// The fixed table that every feed post is made from.
class ZChatterlyPostData {
public:
    static constexpr int NUM_POSTS = 1147;
    static const std::span<const PostTemplate, NUM_POSTS> posts;

    /// A template of that event, and of that character and season where they are given; null when there is none.
    static const PostTemplate* RandomWithType(CHEventType t, std::optional<std::string_view> character = std::nullopt,
                                              std::optional<std::string_view> holiday = std::nullopt);
};

} // namespace zorvel
