/*
 * Opens a friend's tower for a visit and sends tips while the visit lasts. VisitFriend takes the
 * save text from a kept copy or from the service, and SwitchToFriend has FromBlock read it before
 * it saves the game and pushes the friend page. visitingId and tipHost then get the friend's code
 * from that page. The avatar functions at the end stand apart and build a resident from a short
 * text.
 */
#include "online/ZFriend.h"

#include <fmt/core.h>

#include "catalogue/ZElevatorData.h"
#include "catalogue/ZRoofData.h"
#include "device/AppUtil.h"
#include "foundation/BlockReader.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/ItemString.h"
#include "online/PXSync.h"
#include "online/PXSyncItems.h"
#include "online/pages/ZFriendPage.h"
#include "protocol/FriendCode.h"

namespace zorvel {
namespace {

/// Several times what can be built.
constexpr int MOST_STORIES = 1000;
constexpr Ticks COPY_LASTS = 4 * TICKS_PER_HOUR;

std::optional<FloorSave> readStorey(std::string_view block) {
    FloorSave storey;
    BlockReader reader(block);
    reader.require("f_id");
    reader.read("f_id", storey.floorId);
    // An unknown floor becomes 0, the empty slot, so one odd id does not cost the visitor the
    // whole tower.
    if (storey.floorId < 0 || storey.floorId >= ZFloorData::NUM_FLOORS) storey.floorId = 0;
    reader.readTime("f_od", storey.openDate);
    reader.read("f_sbt", storey.level, 1, FloorSave::HIGHEST_LEVEL);
    for (int index = 0; FloorSave::Slot & slot : storey.slots) {
        // The index advances for each slot, filled or not, so a gap leaves later residents in
        // their own places.
        if (const auto resident = reader.find({"f_hml", index++})) slot.resident = HomletSave::FromBlock(*resident);
    }
    return reader.isSound() ? std::optional(storey) : std::nullopt;
}

void reportFailedVisit(const std::string& name) {
    ZDialogQueue::Dlg("There was an error visiting " + name + ", try again later!");
}

/// False when the save is of no use.
bool SwitchToFriend(const std::string& name, const std::string& code, std::string_view save) {
    // The version comes first, since a newer save may hold what FromBlock cannot read.
    const auto version = Block::GetBlock(save, "ver");
    if (version && AppUtil::isNewerVersion(*version)) {
        ZDialogQueue::Dlg(
            fmt::format("This friend is using a newer version of the game ({}). Check for an available "
                        "update on this device to visit them!",
                        *version));
        // No tower opens, yet the save counts as useful, so VisitFriend keeps it and need not
        // fetch it again soon.
        return true;
    }
    const auto tower = version ? ZFriend::FromBlock(save) : std::nullopt;
    if (!tower) {
        reportFailedVisit(name);
        return false;
    }
    ZGame::SaveToDisk();
    ZGame::PushPage(make<ZFriendPage>(name, code, *tower));
    return true;
}

} // namespace

std::optional<ZFriend> ZFriend::FromBlock(std::string_view block) {
    ZFriend tower;
    int stories = 0;
    BlockReader reader(block);
    for (const char* key : {"p_roof", "p_lift", "p_stories"}) reader.require(key);
    reader.read("p_roof", tower.roofId, 0, ZRoofData::NUM_ROOFS - 1);
    reader.read("p_lift", tower.liftId, 0, ZElevatorData::NUM_ELEVATORS - 1);
    reader.read("p_stories", stories, 0, MOST_STORIES);
    if (!reader.isSound()) return std::nullopt;

    RowFinder rows(block, "story");
    for (int story = 1; story <= stories; ++story) {
        // A missing row reads as empty text, which lacks the required f_id and so fails the whole
        // tower.
        const auto storey = readStorey(rows.find(story).value_or(""));
        if (!storey) return std::nullopt;
        tower.floors.push_back(*storey);
    }
    // Floors 3, 0, 5 become 3, 5, 0: the built ones keep their order.
    std::ranges::stable_partition(tower.floors, [](const FloorSave& storey) { return storey.floorId != 0; });
    return tower;
}

void ZFriend::VisitFriend(const std::string& name, const std::string& code) {
    // The copy is kept under the code itself, so any other text could overwrite one of the game's own preferences.
    const bool keepsCopy = isFriendCode(code);
    const std::string timeKey = "lct_" + code;
    // A missing or unreadable time compares as less than any time, so it leads to a fetch. A copy
    // three hours old is used, one five hours old is not.
    if (keepsCopy && parseInt<Ticks>(prefs().getString(timeKey).value_or("")) > utcNow() - COPY_LASTS) {
        SwitchToFriend(name, code, prefs().getString(code).value_or(""));
        return;
    }

    const auto loading = ZDialog::create("Loading", ZDialog::NO_BUTTONS);
    // The fetch starts only when the dialog is displayed, so the reply has a shown dialog to
    // remove.
    loading->SignalDisplay.connect([=](ZDialog* shown) {
        PXSync::retrieveFriendSave(upperCase(code),
                                   [=, shown = Ref(shown)](bool success, const std::string& save, bool) {
                                       ZDialogQueue::removeDialog(shown);
                                       if (!success) return reportFailedVisit(name);
                                       if (!SwitchToFriend(name, code, save) || !keepsCopy) return;
                                       prefs().setString(timeKey, std::to_string(utcNow()));
                                       prefs().setString(code, save);
                                   });
    });
    ZDialogQueue::addDialog(loading);
}

std::string ZFriend::visitingId() {
    return ZFriendPage::instance ? ZFriendPage::instance->code() : "";
}

void ZFriend::tipHost(int floorId) {
    const std::string code = visitingId();
    if (code.empty()) return;
    const PXSyncItem tip{.itemTo = code,
                         .itemFrom = ZPlayer::playerID(),
                         .itemType = PXSyncItemType::Play,
                         .itemStr = fmt::format("{}:{}", ItemString::friendPlayGiftStr, floorId)};
    // The code is copied, as the visit may be over when the reply comes.
    PXSyncItems::sendSyncItem(tip, [code](bool sent) {
        if (sent) ZPlayer::recordFriendGiftTime(code);
    });
}

Ref<ZHomlet> makeAvatar(std::string_view text) {
    auto parts = split(text, '|');
    // Empty parts go first, so "|42||x" reads as seed 42 and costume "x", while "x" alone has no
    // seed and gives null.
    std::erase(parts, "");
    const auto seed = parts.empty() ? std::nullopt : parseInt(parts[0]);
    if (!seed) return nullptr;
    return make<ZHomlet>(*seed, parts.size() > 1 ? ZHomlet::CostumeName(parts[1]) : std::nullopt);
}

Ref<ZHomlet> makeOwnAvatar() {
    return makeAvatar(ZPlayer::AvatarPostString().value_or(""));
}

} // namespace zorvel
