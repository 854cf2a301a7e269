/*
 * Builds a feed card from top to bottom and turns a tap on it into opening its link or sharing it.
 * The height doubles as the layout cursor: each line goes at its negative and then adds to it, so
 * lines must be added in the order they are shown. Taps and the shared area rely on its final
 * value.
 */
#include "feed/PostCard.h"

#include "device/PXShareManager.h"
#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/PXUtils.h"
#include "game/ZGame.h"
#include "game/ZSpriteViewPage.h"
#include "platform/Host.h"

namespace zorvel {
namespace {

constexpr Color nameColor = Color::rgb(89, 81, 140);
constexpr Color shadowColor = colors::BLACK.withAlpha(0.05f);
constexpr Color linkColor = colors::BLUE;
constexpr Color linkVisitedColor = Color::rgb(128, 0, 255);
constexpr Color hrColor = Color::rgb(240, 240, 240);
constexpr Color agoColor = colors::GREY;
constexpr Color likeColor = nameColor;

// With y upwards from the card's top edge, this spans -26 to -4, and text starts one point past
// its right edge, at 27.
constexpr Rect PORTRAIT{4, -26, 22, 22};
constexpr float TEXT_X = PORTRAIT.right() + 1;
constexpr float FOOTER_HEIGHT = 11;
constexpr float LINK_REACH = 10;
constexpr float SHARE_STRIP_HEIGHT = 20;

constexpr std::string_view VIDEO_PREFIX = "vid.example/";
constexpr std::string_view SHORT_LINK_PREFIX = "chatter.example/";
constexpr float DEFAULT_FRAME_TIME = 0.25f;

/// A made-up address that stays the same for the post's whole life. A picture whose template is gone shows none.
std::string linkText(const PostSave& post) {
    if (!post.info() && post.mediaType != PostMediaType::WWWLink) return "";
    const bool video = post.mediaType == PostMediaType::AtlasImage && post.ftime > 0;
    // Only the part of the date below a whole second goes in, so two posts can show the same
    // address.
    return std::string(video ? VIDEO_PREFIX : SHORT_LINK_PREFIX) + PXUtils::toBase26(post.date % TICKS_PER_SECOND);
}

} // namespace

PostCard::PostCard(ZCHPost* post) : _post(post) {
    // This runs before the save is read, so that the link below is decided on the media as it
    // stands afterwards.
    post->takeMediaFromTemplate();
    const PostSave& facts = post->toSave();

    addPortrait();
    addLine(post->sourceNameStr(), nameColor);
    // Upper case comes before wrapping, so that lines are broken on the letters that are shown.
    addLine(PXUtils::wrapString(upperCase(post->body()), screen().width - TEXT_X - 1), colors::BLACK);
    // A post's template decides whether it has a link; only a post without one goes by its save.
    const PostTemplate* info = facts.info();
    if ((info ? info->mediaType : facts.mediaType) != PostMediaType::None) {
        _mediaLink = addLine(linkText(facts), post->mediaClicked ? linkVisitedColor : linkColor);
    }
    // A clock that was set back dates the post in the future.
    const Ticks age = std::max<Ticks>(utcNow() - facts.date, 0);
    addLine(PXUtils::secondsToString(age / TICKS_PER_SECOND) + " ago", agoColor);
    addFooter();
}

// The height is left alone here, because the portrait stands beside the text and not above it.
void PostCard::addPortrait() {
    const Ticks date = _post->toSave().date;
    const auto square =
        makeRectangle(PORTRAIT.width, PORTRAIT.height,
                      Color::rgb(int(date % 256), int(date % 256), int(date % 3333 % 256)).withAlpha(0.7f));
    square->setPosition(PORTRAIT.centre());
    addChild(square);
    if (const auto writer = _post->makePortrait()) {
        writer->setPosition(PORTRAIT.centre().x, PORTRAIT.y + 2);
        addChild(writer);
    }
}

Ref<ZLabel> PostCard::addLine(std::string_view text, Color color) {
    auto label = addAt<ZLabel>({TEXT_X, -_height}, text, color, shadowColor);
    label->SetAnchor(anchors::TOP_LEFT);
    // The height starts at 2, so a first label 8 high sits at -2 and the next one at -10.
    _height += label->textRect().height;
    return label;
}

void PostCard::addFooter() {
    // The footer hangs from its bottom edge, so the height grows before it is placed. From 40 it
    // goes to 53, the footer spans -53 to -42, and the rule then ends the card at 57.
    _height += FOOTER_HEIGHT + 2;
    const Vec2 corner{TEXT_X + 2, -_height};
    // No top or bottom inset is given, so the height is a single stretch and only the width is
    // cut.
    addAt<SlicedSprite>(corner, "ch_footer", screen().width - corner.x - 1, FOOTER_HEIGHT,
                        Insets{.right = 44, .left = 10})
        ->setAnchor(anchors::BOTTOM_LEFT);
    addAt<ZLabel>(corner + Vec2{8, 1}, std::to_string(_post->toSave().likes) + " likes", likeColor, colors::CLEAR)
        ->SetAnchor(anchors::BOTTOM_LEFT);

    _height += 4;
    const auto rule = makeRectangle(screen().width, 1, hrColor, anchors::BOTTOM_LEFT);
    rule->setY(-_height);
    addChild(rule);
}

void PostCard::HandleTouch(Vec2 point) {
    // The text's rectangle is in the label's own space, so the label's position is taken off the
    // tap first. The link is tested before the share strip and wins where they overlap.
    if (_mediaLink && _mediaLink->textRect().grown(LINK_REACH).contains(point - _mediaLink->position())) {
        followLink();
    } else if (point.x > screen().halfWidth && point.y < SHARE_STRIP_HEIGHT - _height) {
        share();
    }
}

void PostCard::followLink() {
    PXSoundManager::PlaySound(ZButton::CLICK);
    // The mark is kept on the post, so a card built for it later starts with the visited colour.
    _post->mediaClicked = true;
    _mediaLink->setColor(linkVisitedColor);

    const PostSave& facts = _post->toSave();
    if (facts.mediaType == PostMediaType::WWWLink) {
        host().openUrl(facts.mediaPath);
    } else {
        ZGame::PushPage(make<ZSpriteViewPage>(facts.mediaPath, facts.ftime > 0 ? facts.ftime : DEFAULT_FRAME_TIME));
    }
}

void PostCard::share() {
    PXSoundManager::PlaySound(ZButton::CLICK);
    const float pixels = screen().displayScale;
    // Adding half the screen's height counts from the bottom edge instead of the centre: on a
    // screen 568 points high, a card ending at -100 gives 184, or 368 pixels at two to a point.
    const float bottom = localToGlobal({0, -_height}).y + screen().halfHeight;
    PXShareManager::Share("Check out this funny Chatterly post from Loftkin Zorvel!",
                          {0, bottom * pixels, float(screen().pixels.width), _height * pixels});
}

} // namespace zorvel
