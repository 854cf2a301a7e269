/*
 * Shows one resident with their dream job and skills, and leads to what can be done with them. The
 * constructor lays out the page and connects the buttons; costumes and jobs open pages of their
 * own, while removal is settled here through a dialog. The job and remove buttons look up the
 * resident's floor at each press, because it can change while the page exists.
 */
#include "residents/pages/ZHomletInfo.h"

#include <fmt/core.h>

#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/pages/ResidentFacts.h"
#include "residents/pages/ZCostumeList.h"
#include "residents/pages/ZJobsList.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float TITLE_Y = 102;
constexpr float DREAM_JOB_Y = 80;
constexpr float WINDOW_Y = 56;
constexpr Vec2 FIGURE_IN_WINDOW{1, -10};
constexpr float SKILLS_Y = 15;
constexpr float FIRST_SKILL_Y = 30, SKILL_STEP = 10;
constexpr float SKILL_NAME_X = -43, SKILL_X = 33;
constexpr float AVATAR_Y = -24;
constexpr float ACTIONS_Y = -58, ACTION_STEP = 40;

} // namespace

ZHomletInfo::ZHomletInfo(ZHomlet* pip) : _pip(pip) {
    addMenuBackground(false);
    addAt<ZLabel>({0, TITLE_Y}, pip->name() + "\ndream job:", anchors::TOP);
    addAt<ZLabel>({0, DREAM_JOB_Y}, ZPlayer::DreamFloorName(pip->dreamFloorId), dreamColor(*pip));
    // The window has to exist before showFigure(), which puts the figure inside it.
    _window = addAt<Sprite>({0, WINDOW_Y}, "pip_window");
    showFigure();
    addSkillTable();

    addButton({0, AVATAR_Y}, "mission_collect", [pip] {
        // Seed and costume name are what a ZHomlet can be built from, so the avatar needs no link
        // to this node.
        ZPlayer::SetAvatar(pip->seed(), pip->costumeStr());
        ZDialogQueue::Dlg("This homlet has been set as your avatar!");
    })->AddLabel("Set as Avatar");
    addAction(-ACTION_STEP, "pip_focus_activity_button", "dressup")->SignalRelease.connect([pip] {
        ZGame::PushPage(make<ZCostumeList>(pip));
    });
    addAction(0, "pip_focus_job_button", "job")->SignalPress.connect(this, &ZHomletInfo::HandleJobButton);
    addAction(ACTION_STEP, "pip_focus_evict_button", "remove")
        ->SignalRelease.connect(this, &ZHomletInfo::HandleEvictButton);
}

void ZHomletInfo::showFigure() {
    // A clone goes into the window, so the resident's own node stays where it is in the tower.
    const auto figure = _pip->Clone();
    figure->setPosition(FIGURE_IN_WINDOW);
    // Empties the window first, so that a repeated call replaces the figure and does not stack a
    // second one on it.
    _window->removeAllChildren();
    _window->addChild(figure);
}

void ZHomletInfo::addSkillTable() {
    addAt<Sprite>({0, SKILLS_Y}, "skillbg");
    float y = FIRST_SKILL_Y;
    // Rows go downwards in the order of BUSINESS_TYPES, at heights 30, 20, 10 and 0.
    for (const FloorType type : BUSINESS_TYPES) {
        addAt<ZLabel>({SKILL_NAME_X, y}, ZFloor::TypeString(type), anchors::LEFT, ZFloor::TypeColor(type));
        addAt<Sprite>({SKILL_X, y}, "skill_pill")
            ->add<ZLabel>(std::to_string(_pip->SkillForType(type)), ZFloor::TypeColor(type));
        y -= SKILL_STEP;
    }
}

Ref<ZButton> ZHomletInfo::addAction(float x, std::string_view element, std::string_view caption) {
    auto button = addAt<ZButton>({x, ACTIONS_Y}, element);
    // Measured from the button's lower edge, half its height below the centre, so captions keep a
    // gap of 6 under art of any size.
    addAt<ZLabel>({x, ACTIONS_Y - button->height() / 2 - 6}, caption);
    return button;
}

void ZHomletInfo::HandleJobButton() {
    const ZFloor* floor = ZPlayer::FloorWithGuest(_pip);
    // A resident without a floor has no job to change, so the press does nothing.
    if (!floor) return;
    if (isRestocking(*floor)) {
        ZDialogQueue::Dlg(fmt::format("This homlet cannot leave the {} while it is being restocked", floor->name()));
    } else {
        ZGame::PushPage(make<ZJobsList>(_pip));
    }
}

void ZHomletInfo::HandleEvictButton() {
    const ZFloor* floor = ZPlayer::FloorWithGuest(_pip);
    if (!floor) return;
    // Refused before the question is asked, so the player does not confirm something that cannot
    // happen.
    if (isRestocking(*floor)) {
        ZDialogQueue::Dlg(fmt::format("This homlet cannot be removed while the {} is being restocked", floor->name()));
        return;
    }
    ZDialogQueue::ask("Are you sure you want to remove " + _pip->name() + " from your tower?", "cancel,remove", this,
                      [this] {
                          // The floor is looked up again, since the resident may have moved or
                          // left while the question was open. The pointer from before the dialog
                          // is not used here.
                          ZFloor* home = ZPlayer::FloorWithGuest(_pip);
                          if (!home) return;
                          home->RemoveHomlet(_pip);
                          PXSoundManager::PlaySound("evicted");
                          // The page closes last, as its subject no longer lives in the tower and
                          // the callback still needs `_pip` until here.
                          ZGame::closePage(this);
                      });
}

} // namespace zorvel
