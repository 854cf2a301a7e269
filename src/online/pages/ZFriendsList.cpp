/*
 * Lists the player's friends under a card of the player's own, which shares an invitation when
 * tapped. The constructor builds the header, the row for adding a friend and one row for each
 * entry, and then colours the rows by today's tips. A tap on a friend's row either visits the
 * tower or asks to remove the friend, depending on where it lands. A removal changes the player's
 * list and puts a new page in place of this one, so rows are not edited in place.
 */
#include "online/pages/ZFriendsList.h"

#include <fmt/core.h>

#include "device/PXShareManager.h"
#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/FriendPrompts.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "online/ZFriend.h"
#include "online/ZGlobalEvent.h"
#include "protocol/SyncSettings.h"
#include "residents/ZHomlet.h"

namespace zorvel {
namespace {

constexpr unsigned BLINK_FRAMES = 30;
/// From a row's right end.
constexpr float FACTS_INSET = 18, REMOVE_MARK_INSET = 8, REMOVE_STRIP = 30;
// Room kept free beside the name and the code for the floor count and the winnings.
constexpr float FACTS_WIDTH = 52;

/// At the right end of a row or of the header.
ZLabel* addFloorCount(Node& row, std::string_view count, float y) {
    return row.addAt<ZLabel>({screen().halfWidth - FACTS_INSET, y}, fmt::format("{} floors", count), anchors::RIGHT);
}

void addWinnings(Node& row, std::int64_t bux, float y) {
    const auto amount =
        row.addAt<ZLabel>({screen().halfWidth - FACTS_INSET, y}, PXUtils::numAbrvStr(bux), anchors::RIGHT);
    // The amount is anchored at its right end, so its x less its text width is where it begins;
    // the icon ends there, however long the number is.
    row.addAt<Sprite>({amount->x() - amount->textWidth(), y}, "bux_single", anchors::RIGHT);
}

void HandleShareButton() {
    PXShareManager::Share(fmt::format("Add me on Loftkin Zorvel by tapping this link! {}/af/zorvel/{}",
                                      SyncSettings::fromEnvironment().host, ZPlayer::playerID()));
}

void askToRemove(const std::string& entry) {
    PXSoundManager::PlaySound(ZButton::CLICK);
    const FriendEntry fields(entry);
    ZDialogQueue::ask(fmt::format("Remove {} from your friends?", fields.name), "cancel,remove", ZPlayer::instance,
                      [code = std::string(fields.code)] {
                          // By code, since a tip rewrites the entry.
                          std::erase_if(ZPlayer::friends(),
                                        [&](const std::string& each) { return FriendEntry(each).code == code; });
                          ZFriendsList::refreshIfShown();
                      });
}

} // namespace

ZFriendsList::ZFriendsList() {
    addHeader();
    _list->marginBottom = 2 * ZHud::marginBottom;

    ZListItem& addition = *addRow(askForFriendCode);
    addition.background()->setColor(colors::GREEN);
    addition.addAt<ZLabel>({textLeft(), 0}, "+ Add Friend", anchors::LEFT);

    // A copy, so that sorting for display leaves the player's own order alone. Case is ignored,
    // and friends of the same name are ordered by code.
    auto entries = ZPlayer::friends();
    std::ranges::stable_sort(entries, {}, [](const std::string& entry) {
        const FriendEntry fields(entry);
        return std::pair(lowerCase(fields.name), lowerCase(fields.code));
    });
    for (const std::string& entry : entries) addFriendRow(entry);
    updateItems();
}

// Does nothing when another page, or none, is on top: the cast then gives null.
void ZFriendsList::refreshIfShown() {
    if (dynamic_cast<ZFriendsList*>(ZGame::TopPage())) ZGame::replacePage(make<ZFriendsList>());
}

void ZFriendsList::addHeader() {
    const auto header = addButton({}, "meslice", HandleShareButton);
    header->sprite()->setWidth(screen().width);
    // Heights count from the screen's centre, so this puts the top edges together: with a half
    // height of 240 and a header of 40, its centre lies at 220.
    header->setY(screen().halfHeight - header->height() / 2);
    _list->marginTop = header->height();

    const auto card = header->addAt<Node>({0, 1});
    if (const auto avatar = makeOwnAvatar()) addFigure(*card, avatar);
    pNameLbl = card->addAt<ZLabel>({textLeft(), UPPER_LINE}, "tap to share", anchors::LEFT);
    card->addAt<ZLabel>({textLeft(), LOWER_LINE}, ZPlayer::playerID(), anchors::LEFT, colors::GREEN);
    // One floor is left out of the count, so 12 stored floors read as 11. The list must not be
    // empty, since size() is unsigned and would wrap.
    addFloorCount(*card, std::to_string(ZPlayer::floors().size() - 1), UPPER_LINE);
    addWinnings(*card, ZPlayer::winnings(), LOWER_LINE);
}

void ZFriendsList::addFriendRow(const std::string& entry) {
    const FriendEntry fields(entry);
    // An entry without a separator is still listed, under the name "error", but its row ignores
    // taps, those on the removal strip included.
    const bool sound = entry.find('|') != entry.npos;
    const std::string name(sound ? fields.name : "error"), code(sound ? fields.code : "error");

    const auto row = makeRow();
    addRow(row, [=](Vec2 point) {
        if (!sound) return;
        // The last 30 units of the row ask for removal: with a half width of 160, a tap at 131
        // asks and one at 130 visits.
        point.x > screen().halfWidth - REMOVE_STRIP ? askToRemove(entry) : ZFriend::VisitFriend(name, code);
    });
    _rowsByCode.emplace_back(code, row->background());
    row->addAt<ZLabel>({textLeft(), UPPER_LINE}, name, anchors::LEFT)
        ->shrinkToFit(screen().halfWidth - FACTS_INSET - FACTS_WIDTH - textLeft());
    const auto codeLbl = row->addAt<ZLabel>({textLeft(), LOWER_LINE}, code, anchors::LEFT);
    codeLbl->setAlpha(0.5f);
    codeLbl->shrinkToFit(screen().halfWidth - FACTS_INSET - FACTS_WIDTH - textLeft());
    row->addAt<Sprite>({screen().halfWidth - REMOVE_MARK_INSET, 0}, "list_item_lobby_close");

    // Any of these facts may be absent, and each then leaves its part of the row out.
    const Reply facts = ZPlayer::friendFacts(code);
    if (const auto avatar = makeAvatar(facts.textOrNumber("avatar").value_or(""))) addFigure(*row, avatar);
    if (const auto winnings = parseInt<std::int64_t>(facts.textOrNumber("totalwinnings").value_or("")))
        addWinnings(*row, *winnings, LOWER_LINE);
    if (const auto level = facts.textOrNumber("level")) {
        const std::string casinos = facts.textOrNumber("cfloors").value_or("");
        // Whole items are compared, not the text, so floor 1 is not found in a list that holds 12.
        const bool hostsEvent = std::ranges::count(split(casinos, ','), std::to_string(ZGlobalEvent::floorID())) > 0;
        addFloorCount(*row, *level, UPPER_LINE)->setColor(hostsEvent ? colors::GREEN : colors::WHITE);
    }
}

void ZFriendsList::updateItems() {
    for (const auto& [code, background] : _rowsByCode) {
        // Day numbers are compared, not the time gone by, so a row can turn white again less than
        // 24 hours after the tip.
        const bool tipped = dayNumber(ZPlayer::lastFriendGiftTime(code)) == dayNumber(utcNow());
        background->setColor(tipped ? colors::GREY : colors::WHITE);
    }
}

void ZFriendsList::Update() {
    // The count is divided first: updates 1 to 29 give 0 and white, 30 to 59 give 1 and yellow,
    // and 60 gives 2 and white again.
    pNameLbl->setColor(++_tick / BLINK_FRAMES % 2 ? colors::YELLOW : colors::WHITE);
}

} // namespace zorvel
