/*
 * Shows one mission in one of two states. While it runs, the page offers to go on and, outside the
 * tutorial, to skip; once it is completed, a collect button takes their place. Counted missions
 * also show what is wanted and how much is left. Collecting and skipping both clear the player's
 * current mission and hide it in the HUD, but only collecting pays the reward and moves on to a
 * next mission.
 */
#include "residents/pages/ZMissionInfo.h"

#include "foundation/PriceTag.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "residents/ZCharacterTable.h"
#include "residents/pages/SpeechBubble.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float WANTED_FRAME_Y = 78;
constexpr float WANTED_Y = 64;
constexpr float WANTED_SCALE = 2;
constexpr float COUNTER_Y = 57.5f;

constexpr float GIVER_Y = -52;
constexpr float GIVER_SCALE = 1.5f;
constexpr float NAME_Y = GIVER_Y - 4;
constexpr float SPEECH_Y = -16;
/// The giver stands this much higher where the page has the room.
constexpr float GIVER_RISE = 20;

constexpr float BUTTONS_Y = -74, BUTTONS_X = 30;
constexpr float COLLECT_Y = -70, COLLECT_SCALE = 1.5f;

// Added to the current time on a skip, so the recorded completion lies five minutes ahead.
constexpr Ticks PAUSE_AFTER_SKIP = 5 * TICKS_PER_MINUTE;

// A count below 1 means that nothing is left to find. For guests, 3 gives "check in 3"; for other
// missions 3 gives "find 3", 1 "find me" and 0 "found!".
std::string counterText(const ZMission& mission) {
    const std::string count = std::to_string(mission.count);
    if (mission.mType == MissionType::AddGuests) return mission.count < 1 ? "checked in!" : "check in " + count;
    return mission.count < 1 ? "found!" : mission.count == 1 ? "find me" : "find " + count;
}

// A completed mission speaks the giver's own closing words, except that GiveMoney keeps its
// mission text to the end.
std::string speechText(const ZMission& mission) {
    if (!mission.completed || mission.mType == MissionType::GiveMoney) return mission.DisplayText();
    return "\n\n" + ZCharacterTable::instance->characterById(mission.charId)->missionComplete + "\n \n\n";
}

} // namespace

ZMissionInfo::ZMissionInfo(ZMission* m) : _mission(m) {
    addMenuBackground(false);
    addGiver();
    // Over the speech: the blank lines that open a completed one reach under the frame, and would cover its counter.
    if (m->isCounted()) addWanted();
    if (m->completed) {
        addCollectButton();
        return;
    }
    const bool canSkip = !ZPlayer::inTutorial();
    if (canSkip) {
        addButton({-BUTTONS_X, BUTTONS_Y}, "dialog_button", [this] {
            ZDialogQueue::ask("Skip this mission and wait for another?", "cancel,skip", this,
                              &ZMissionInfo::HandleSkipDialog);
        })->AddLabel("Skip");
    }
    // Without a skip button beside it, this one moves to the middle.
    addButton({canSkip ? BUTTONS_X : 0, BUTTONS_Y}, "dialog_button", ZGame::PopPage)->AddLabel("continue");
}

void ZMissionInfo::addWanted() {
    addAt<Sprite>({0, WANTED_FRAME_Y}, "mission_item");
    addAt<ZLabel>({0, COUNTER_Y}, counterText(*_mission));

    Ref<Node> wanted;
    if (_mission->mType == MissionType::FindProps) {
        const auto prop = make<FASprite>(_mission->PropElem(), _mission->PropFrameTime());
        // The sprite stands on `WANTED_Y` with its lower edge, so scaling makes it grow upwards.
        prop->setAnchorY(0);
        wanted = prop;
    } else {
        wanted = ZHomlet::stranger(_mission->propStr);
    }
    wanted->setScale(WANTED_SCALE);
    wanted->setY(WANTED_Y);
    addChild(wanted);
}

void ZMissionInfo::addGiver() {
    // Name, speech and figure share one node so that they rise together.
    const auto group = addAt<Node>({0, !_mission->isCounted() || _mission->completed ? GIVER_RISE : 0});
    const auto giver = ZHomlet::character(_mission->charId);
    giver->setY(GIVER_Y);
    giver->setScale(GIVER_SCALE);
    group->addAt<ZLabel>({0, NAME_Y}, trimmed(giver->name()));

    group->addAt<SpeechBubble>({0, SPEECH_Y}, speechText(*_mission));
    // Added after the bubble, so the figure is drawn over it.
    group->addChild(giver);
}

void ZMissionInfo::addCollectButton() {
    addButton({0, COLLECT_Y}, "mission_collect", &ZMissionInfo::HandleCompleteButton)->setScale(COLLECT_SCALE);
    const auto caption = addAt<ZLabel>({0, COLLECT_Y}, "Collect:    ", anchors::LEFT);
    const auto reward = addAt<PriceTag>({0, COLLECT_Y});
    // Filled before the widths are read, since the layout below depends on the amount shown.
    reward->show(_mission->RewardIcon(), withThousands(_mission->RewardAmt()));
    // Centres caption and reward as one line. With widths of 40 and 20 the caption runs from -30
    // to 10, and the reward, centred on 20, from 10 to 30.
    caption->setX(-(caption->textWidth() + reward->width()) / 2);
    reward->setX(caption->textWidth() / 2);
}

// The reward and the mission's id are taken while the mission is still the current one.
// `StartMission(nullptr)` comes before the lookup, so the finished mission is not shown again.
void ZMissionInfo::HandleCompleteButton() {
    _mission->GiveReward();
    ZPlayer::instance->lastCompletedMissionId = _mission->id;
    ZPlayer::instance->lastMissionCompleteTime = utcNow();
    ZHud::instance->HideMission();
    ZPlayer::StartMission(nullptr);
    // The page may be gone after this, so what follows uses no members.
    ZGame::PopPage();
    if (ZMission* next = ZPlayer::mission()) ZGame::PushPage(make<ZMissionInfo>(next));
}

void ZMissionInfo::HandleSkipDialog() {
    // The answer comes later than the question; by then the player may have another mission, which
    // must not be dropped.
    if (ZPlayer::mission() != _mission) return;
    for (ZFloor* floor : ZPlayer::floors()) floor->RemoveMissionItems();
    ZPlayer::instance->lastMissionCompleteTime = utcNow() + PAUSE_AFTER_SKIP;
    ZPlayer::StartMission(nullptr);
    ZHud::instance->HideMission();
    // Closes this very page, whichever page is on top by now.
    ZGame::closePage(this);
}

} // namespace zorvel
