#pragma once

#include "feed/ZCHPost.h"
#include "foundation/ZLabel.h"
#include "foundation/ZList.h"

namespace zorvel {

/// A post as the feed shows it: as wide as the screen and as high as its text needs. The origin is its top left corner.
class PostCard : public Node {
public:
    explicit PostCard(ZCHPost* post);

    float postHeight() const { return _height; }
    /// Follows the link or shares the card, for a tap at that point of the card.
    void HandleTouch(Vec2 point);

private:
    void addPortrait();
    /// Adds a label under the last one.
    Ref<ZLabel> addLine(std::string_view text, Color color);
    void addFooter();
    void followLink();
    void share();

    Ref<ZCHPost> _post;
    /// Null for a post without media.
    Ref<ZLabel> _mediaLink;
    float _height = 2;
};

} // namespace zorvel
