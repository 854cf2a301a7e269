#pragma once

#include <string_view>

#include "engine/SlicedSprite.h"
#include "foundation/PXUtils.h"
#include "foundation/ZLabel.h"

namespace zorvel {

/// A speech as wide as a menu panel, over the head of whoever stands below it. The origin is under the last line.
class SpeechBubble : public Node {
public:
    static constexpr int TEXT_WIDTH = 110;

    explicit SpeechBubble(std::string_view text) {
        constexpr float WIDTH = 119, TAIL = 12, HEADROOM = 4;
        const auto speech = make<ZLabel>("", colors::BLACK, colors::CLEAR);
        speech->setAnchorY(0);
        PXUtils::WrapTxt(*speech, text, TEXT_WIDTH);
        addAt<SlicedSprite>({0, -TAIL}, "mission_speech", WIDTH, speech->textRect().height + TAIL + HEADROOM,
                            Insets{.top = 5, .bottom = 13})
            ->setAnchorY(0);
        addChild(speech);
    }
};

} // namespace zorvel
