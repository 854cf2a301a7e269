// Messages from outside the tower: links, the request for a review, and the maker's notices.
#include "device/AppUtil.h"
#include "engine/Screen.h"
#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "game/FriendPrompts.h"
#include "game/ZGame.h"
#include "online/pages/ZSyncPage.h"
#include "platform/Host.h"

namespace zorvel {
namespace {

constexpr std::string_view REVIEW_BLOCKED_KEY = "rr_block";
constexpr std::string_view REVIEW_VERSION_KEY = "rr_ver";
constexpr std::string_view REVIEW_DUE_KEY = "rr_time";
constexpr Ticks WAIT_BEFORE_REVIEW = 2 * TICKS_PER_DAY;
// No time is later than this, so a request with this due date stays silent until the version
// changes.
constexpr Ticks NEVER = std::numeric_limits<Ticks>::max();

constexpr float SCREEN_PIXELS_PER_ICON_PIXEL = 1.5f;

/// The segments of "scheme://a/b"; none for anything else.
std::vector<std::string_view> pathSegments(std::string_view url) {
    constexpr std::string_view SEPARATOR = "://";
    const std::size_t at = url.find(SEPARATOR);
    // Refuses a link with no scheme before the separator, with no separator, or with more than
    // one.
    if (at == 0 || at == url.npos || url.rfind(SEPARATOR) != at) return {};
    auto segments = split(url.substr(at + SEPARATOR.size()), '/');
    std::erase(segments, "");
    return segments;
}

} // namespace

void ZGame::HandleUrl(std::string_view url) {
    const auto segments = pathSegments(url);
    // Looks at each neighbouring pair, so a keyword in last place, with nothing after it, is
    // ignored.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const std::string keyword = lowerCase(segments[i]);
        if (keyword == "register")
            PXSync::registerCode(std::string(segments[i + 1]), ZSyncPage::StaticHandleCodeResponse);
        if (keyword == "af") offerFriendship(upperCase(trimmed(segments[i + 1])));
    }
}

void ZGame::CheckReviewRequest() {
    if (prefs().has(REVIEW_BLOCKED_KEY)) return;
    // A missing or unreadable date becomes 0, which starts the wait afresh below.
    Ticks due = parseInt<Ticks>(prefs().getString(REVIEW_DUE_KEY).value_or("")).value_or(0);
    // A new version also restarts the two days, replacing a NEVER left by the version before.
    if (due == 0 || prefs().getString(REVIEW_VERSION_KEY) != AppUtil::VersionString()) {
        due = utcNow() + WAIT_BEFORE_REVIEW;
        prefs().setString(REVIEW_VERSION_KEY, std::string(AppUtil::VersionString()));
    }
    if (utcNow() > due) {
        // Set when the request is queued, whatever the answer, so it comes once per version.
        // "Never ask again" blocks later versions too.
        due = NEVER;
        // The desktop has no store page for "review" to open.
        const auto request =
            ZDialog::create("Help bring more visitors to Loftkin Zorvel by leaving a review!\n\n\n ", "not now,review");
        request->addWideButton("dialog_button_long", "Never ask again",
                               [] { prefs().setString(REVIEW_BLOCKED_KEY, "yes"); });
        ZDialogQueue::addDialog(request);
    }
    // Written on every call that gets this far, which keeps a newly started wait across runs.
    prefs().setString(REVIEW_DUE_KEY, std::to_string(due));
}

void ZGame::DisplayCustomLoftkinAd(std::string_view adText, std::string_view noButtonText,
                                   std::string_view yesButtonText, std::string_view iconPngPath) {
    const auto notice =
        ZDialog::create("\n\n\n" + std::string(adText), std::string(noButtonText) + "," + std::string(yesButtonText));
    if (const auto image = readPng(iconPngPath)) {
        // The display scale is divided out, so an icon pixel covers 1.5 screen pixels on any
        // display: at a scale of 3 the sprite's scale is 0.5.
        notice->AddIcon(make<Sprite>(makeElement("LoftkinAdIcon", *image)))
            ->setScale(SCREEN_PIXELS_PER_ICON_PIXEL / screen().displayScale);
    }
    ZDialogQueue::addDialog(notice);
}

} // namespace zorvel
