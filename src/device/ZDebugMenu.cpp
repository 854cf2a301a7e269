/*
 * Lays the commands out as lines of labels and runs the one that is touched. A label and its
 * command are matched by index alone, so `_labels` must keep the order of `COMMANDS`. The commands
 * act on the running game's own player and tower. Those that need a number ask for it through
 * `askForId`, which checks the range before it calls them.
 */
#include "device/ZDebugMenu.h"

#include <fmt/core.h>

#include "device/AppUtil.h"
#include "device/PXShareManager.h"
#include "engine/Screen.h"
#include "feed/ZCHPost.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/ZMissionData.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr float LINE_HEIGHT = 18;
constexpr int POSTS_FOR_ALL_CH = 50;

// Staffs the floor with one stranger per tier and stocks its first two tiers, unless it is a
// hotel, before the tower gets it. `id` is not checked here: the callers keep it below
// `NUM_FLOORS`.
void buildTestFloor(int id) {
    const auto floor = make<ZFloor>(id);
    for (int worker = 0; worker < rules::TIERS; ++worker) floor->AddHomlet(ZHomlet::stranger());
    for (int tier = 0; tier < 2 && floor->ftype() != FloorType::Hotel; ++tier) {
        floor->BeginStockingTier(tier);
        floor->Restock();
    }
    ZTowerPage::instance->AddFloor(floor);
}

void buildAllFloors() {
    ZPlayer::setLiftSpeed(4);
    ZPlayer::setSoundEnabled(false);
    // Runs from the highest id down to 2; floors 0 and 1 are left out.
    for (int id = ZFloorData::NUM_FLOORS - 1; id >= 2; --id) buildTestFloor(id);
    ZPlayer::setSoundEnabled(true);
}

// `tid` indexes the table unchecked, so it must lie in 0 to `NUM_POSTS` - 1.
Ref<ZCHPost> testPost(int tid) {
    return make<ZCHPost>(ZChatterlyPostData::posts[std::size_t(tid)], *make<ZHomlet>(0), nullptr);
}

void postLastTemplates() {
    ZPlayer::posts().clear();
    // Counts back from the end of the table: with 600 templates, k = 1 gives 599 and k = 50 gives
    // 550. The table must hold at least `POSTS_FOR_ALL_CH` of them.
    for (int k = 1; k <= POSTS_FOR_ALL_CH; ++k) ZPlayer::posts().push_back(testPost(ZChatterlyPostData::NUM_POSTS - k));
}

/// Runs `action` with the number typed, when that lies below `count`.
void askForId(std::string_view prompt, std::string_view buttons, int count, void (*action)(int)) {
    const auto question = ZDialog::create(prompt, buttons);
    question->AddTextInput();
    // Runs when the dialog is answered, long after this function has returned, so it captures
    // `count` and `action` by value.
    question->SignalSelection.connect([=](ZDialog* answered) {
        // Text that is no number becomes -1 and fails the range test below. Button 1 is the second
        // name in `buttons`, as "post" is in "cancel,post"; the first one does nothing.
        const int id = parseInt(answered->inputText()).value_or(-1);
        if (answered->buttonIdx == 1 && id >= 0 && id < count) action(id);
    });
    ZDialogQueue::addDialog(question);
}

void checkMissionProps() {
    for (int id = 0; id < NUM_MISSIONS; ++id) {
        const auto mission = ZMissionData::MissionWithId(id);
        const std::string_view element = mission->PropElem();
        // A prop counts as present if the loaded atlases hold either a still of that name or a
        // series numbered from 1. `find` is used rather than `get`, so a miss is shown in a dialog
        // and not recorded as missing.
        if (mission->mType != MissionType::FindProps || atlases().find(element) || !atlases().frames(element).empty())
            continue;
        ZDialogQueue::Dlg(fmt::format("Mission #{}\nelement \"{}\" missing", id, element));
    }
}

// A command given only a label gets an action that does nothing, so `run` can be called without a
// test for null.
struct Command {
    std::string_view label;
    void (*run)() = [] {};
};

// clang-format off
constexpr Command COMMANDS[] = {
    {"  DELETE  ", ZGame::deleteGame},
    {"  ALL FLOORS  ", buildAllFloors},
    {"  ALL CH  ", postLastTemplates},
    {"  SINGLE CH POST  ", [] {
        askForId("Post ID:", "cancel,post", ZChatterlyPostData::NUM_POSTS, [](int tid) { ZPlayer::AddPost(testPost(tid)); });
    }},
    {"  CLEAR CH  ", [] { ZPlayer::posts().clear(); }},
    {" CLEAR CASINO STATS ", [] { for (ZFloor* casino : ZPlayer::floorsOfType(FloorType::Casino)) casino->clearCasinoTotals(); }},
    {" SPAWN DELIVERY ", [] { ZTowerPage::instance->TrySpawnVIP(VIPType::Deliveryman); }},
    {" SPAWN BELLHOP ", [] { ZTowerPage::instance->TrySpawnVIP(VIPType::Bellhop); }},
    {" SPECIFIC FLOOR ", [] { askForId("Floor ID:", "cancel,build", ZFloorData::NUM_FLOORS, buildTestFloor); }},
    {" ALARMMANAGER ", [] { ZDialogQueue::Dlg("Scheduled 10 second alarm!"); }},
    {" VUNGLE "},
    {" SHARE ", [] { PXShareManager::Share("This is a test message"); }},
    {" PLATFORM ", [] { ZDialogQueue::Dlg(AppUtil::PLATFORM_NAME); }},
    {" CASINO CSV "},
    {" DSCALE ", [] { ZDialogQueue::Dlg(fmt::format("Display scale: {}", screen().displayScale)); }},
    {" CHIPS ", [] { ZPlayer::addChips(1000); }},
    {" COINS ", [] { ZPlayer::setCoins(1'123'456'789); }},
    {" BUX ", [] { ZPlayer::addBux(10'000); }},
    {" TIME "},
    {" CHECK MISSION PROPS ", checkMissionProps},
    {" FIREWORKS ", [] { ZNoteMenu::AddNote(NoteType::Fireworks); }},
    {" ISHOLIDAY ", [] { ZDialogQueue::Dlg(fmt::format("Current holiday: {}", ZCalendar::currentEventName().value_or("none"))); }},
    {" TAMPERED ", [] { ZDialogQueue::Dlg("Tampered: " + Block::textForm(ZPlayer::tampered())); }},
    {" CACHED AD "},
};
// clang-format on

} // namespace

ZDebugMenu::ZDebugMenu() {
    addChild(makeBackdrop(colors::BLACK));
    const auto title = addAt<ZLabel>({0, screen().halfHeight}, "Debug Menu", anchors::TOP);

    // Closer lines where the screen is too short for all of them.
    const float lineHeight = screen().height < 300 ? LINE_HEIGHT - 4 : LINE_HEIGHT;
    // The lower left corner of the next label, starting one line below the title.
    Vec2 pen{-screen().halfWidth, title->y() - title->textRect().height - lineHeight};
    for (const Command& command : COMMANDS) {
        const auto label = _labels.emplace_back(add<ZLabel>(command.label, anchors::BOTTOM_LEFT));
        // Starts a new line when the label would pass the right edge: with a half width of 160, a
        // label 60 wide at x 120 would end at 180, so it moves to -160 on the next line. No gap is
        // added between labels; the blanks in their texts keep them apart.
        if (pen.x + label->textWidth() > screen().halfWidth) pen = {-screen().halfWidth, pen.y - lineHeight};
        label->setPosition(pen);
        pen.x += label->textWidth();
    }
}

bool ZDebugMenu::HandleSingleTouchBegan(const Touch& touch) {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        // `textRect` is in the label's own coordinates, so the touch is converted for each label
        // before the test.
        if (_labels[i]->textRect().contains(_labels[i]->globalToLocal(touch.position))) COMMANDS[i].run();
    }
    // A touch between the labels is taken too.
    return true;
}

} // namespace zorvel
