/*
 * Builds the page from which the player reaches the game's other pages and two web addresses. The
 * constructor walks a table of entries, each an icon, a caption and a plain function, and lays
 * them out as a grid of buttons; most of the functions push a freshly made page through ZGame. The
 * chat link is a bare label, not a button, so the touch handler has to test for it by hand.
 */
#include "game/ZMainMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "device/AppUtil.h"
#include "engine/Screen.h"
#include "feed/ZCHList.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZOptionsPage.h"
#include "game/ZPlayer.h"
#include "online/pages/ZFriendsList.h"
#include "online/pages/ZPlayersClubPage.h"
#include "online/pages/ZSyncPage.h"
#include "protocol/SyncSettings.h"
#include "residents/pages/ZCharacterList.h"
#include "residents/pages/ZHomletList.h"
#include "tower/pages/ZUpgradesMenu.h"
#include "tower/pages/ZZoomOutPage.h"

namespace zorvel {
namespace {

constexpr int COLUMNS = 3;

template <class Page>
void open() {
    ZGame::PushPage(make<Page>());
}

void openMoreGames() {
    host().openUrl(fmt::format("{}/moregames.php?platform={}", settings::WEB_HOST, AppUtil::PLATFORM_NAME));
}

void openFriends() {
    if (ZPlayer::inTutorial()) {
        ZDialogQueue::Dlg("You cannot visit friends until you finish the tutorial!");
    } else {
        open<ZFriendsList>();
    }
}

struct Entry {
    std::string icon;
    std::string_view caption;
    void (*action)();
};

std::vector<Entry> entries() {
    // Names the icon after the current event, or menu_elevator when there is none; an event called
    // "big sale" would give menu_big_sale.
    std::string upgradesIcon = "menu_" + std::string(ZCalendar::currentEventName().value_or("elevator"));
    std::ranges::replace(upgradesIcon, ' ', '_'); // A picture's name holds no spaces.
    return {
        {"menu_settings", "Options", open<ZOptionsPage>},
        {"menu_architect", "Zoom Out", open<ZZoomOutPage>},
        {"menu_pipbuilder", "Homlets", open<ZHomletList>},
        {"menu_homlet", "Characters", open<ZCharacterList>},
        {"menu_games", "Games", openMoreGames},
        {"menu_chatterly", "Chatterly", open<ZCHList>},
        {"menu_friends", "Friends", openFriends},
        {"menu_playersclub", "Players\nclub", open<ZPlayersClubPage>},
        {upgradesIcon, "Upgrades", open<ZUpgradesMenu>},
        {"menu_cloud", "Cloud", open<ZSyncPage>},
    };
}

} // namespace

ZMainMenu::ZMainMenu() {
    addMenuBackground(true);
    _chatLink = addAt<ZLabel>({2 - screen().halfWidth, ZHud::marginBottom + 2 - screen().halfHeight}, "DISCORD",
                              anchors::BOTTOM_LEFT, colors::MAGENTA);
    _chatLink->shadowLabel->setColor(colors::CLEAR);

    // Rounding down keeps the columns on whole points: a width of 320 gives a spacing of 106.
    const Vec2 spacing{std::floor(screen().width / COLUMNS), std::floor((screen().height + 20) / 5)};
    for (int index = 0; const Entry& entry : entries()) {
        // The column runs from -1 to 1 and the row from 2 downwards: entry 4 gets column 0 and row
        // 1, and entry 9, the last, column -1 and row -1.
        const Vec2 place{float(index % COLUMNS - 1) * spacing.x, float(2 - index / COLUMNS) * spacing.y - 10};
        const auto button = addButton(place, entry.icon, entry.action);
        addAt<ZLabel>(place - Vec2{0, button->height() / 2 + 1}, entry.caption, anchors::TOP);
        ++index;
    }
}

bool ZMainMenu::HandleSingleTouchBegan(const Touch& touch) {
    // The label's rectangle is in its own space, so the touch is converted before the test.
    if (_chatLink->textRect().contains(_chatLink->globalToLocal(touch.position))) {
        host().openUrl(SyncSettings::fromEnvironment().host + "/go/lkchat");
    }
    return true;
}

} // namespace zorvel
