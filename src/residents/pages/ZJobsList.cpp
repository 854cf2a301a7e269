/*
 * Lists finished businesses to which one resident can be sent, above a bar at the bottom that
 * shows who is being placed. The bar goes in first and raises the list's bottom margin by its full
 * height. A tap on a row passes the resident and that floor to `offerHire`, with a callback that
 * closes three pages.
 */
#include "residents/pages/ZJobsList.h"

#include "engine/Screen.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/pages/ResidentFacts.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

/// From the bar's bottom left corner; the texts stand on these lines.
constexpr Vec2 FIGURE{9, 2};
constexpr Vec2 NAME{17, 12};
constexpr Vec2 DREAM_JOB{17, 4};
constexpr float DREAM_JOB_WIDTH = 106;
/// Far enough right for the widest names.
constexpr Vec2 SKILLS{101, NAME.y};

/// From the right end of a row.
constexpr Vec2 FIRST_WORKER{-45, 3.5f};
constexpr float WORKER_STEP = 16;
constexpr Vec2 SKILL_UNDER_WORKER{0, -7};

// This page and the two beneath it.
constexpr int PAGES_TO_CLOSE = 3;

} // namespace

ZJobsList::ZJobsList(ZHomlet* applicant) : ListPage("choose job"), _pip(applicant) {
    addResidentBar();
    // Rows are grouped by floor type, in the order of `BUSINESS_TYPES`.
    for (const FloorType type : BUSINESS_TYPES) {
        for (ZFloor* floor : ZPlayer::floorsOfType(type)) {
            const int mostWorkers = floor->ContainsGuest(applicant) ? 1 : 2;
            if (floor->isConstructed() && floor->residentCount() <= mostWorkers) addFloor(floor);
        }
    }
}

void ZJobsList::addResidentBar() {
    const auto bar = addAt<Sprite>({-screen().halfWidth, _list->marginBottom - screen().halfHeight}, "pip_list_preview",
                                   anchors::BOTTOM_LEFT);
    // A clone, so that the resident's own figure can stay where it is in the tower.
    const auto figure = _pip->Clone();
    figure->setPosition(FIGURE);
    bar->addChild(figure);
    bar->addAt<ZLabel>(NAME, _pip->name(), anchors::BOTTOM_LEFT);
    addDreamJob(*bar, DREAM_JOB, DREAM_JOB_WIDTH, *_pip, anchors::BOTTOM_LEFT);
    addSkills(*bar, SKILLS, *_pip, anchors::BOTTOM);
    _list->marginBottom += bar->height();
}

void ZJobsList::addFloor(ZFloor* floor) {
    // The row holds its own reference to the floor for the later tap.
    ZListItem& row = *addRow([this, employer = Ref(floor)] {
        offerHire(_pip, employer, guarded([] {
                      for (int page = 0; page < PAGES_TO_CLOSE; ++page) ZGame::PopPage();
                  }));
    });
    const Color color = ZFloor::TypeColor(floor->ftype());
    row.addAt<ZLabel>({textLeft(), UPPER_LINE}, floor->name(), anchors::LEFT);
    row.addAt<ZLabel>({textLeft(), LOWER_LINE}, ZFloor::TypeString(floor->ftype()), anchors::LEFT, color);

    for (int slot = 0; slot < floor->slotCount(); ++slot) {
        const ZHomlet* worker = floor->GuestAtBed(slot);
        // Rows have their origin in the middle, so half the screen's width leads to the right end.
        // Slots 0, 1 and 2 stand 45, 29 and 13 units left of it.
        const Vec2 place = FIRST_WORKER + Vec2{screen().halfWidth + WORKER_STEP * float(slot), 0};
        const auto icon = row.addAt<Sprite>(place, "tiny_pip_icon");
        // Black marks a free place, yellow a worker whose dream job is this floor, white another
        // worker.
        icon->setColor(!worker                                    ? colors::BLACK
                       : worker->dreamFloorId == floor->floorId() ? colors::YELLOW
                                                                  : colors::WHITE);
        const auto pill = row.addAt<Sprite>(place + SKILL_UNDER_WORKER, "skill_pill");
        // A free place keeps its pill, but without a number.
        if (worker) pill->add<ZLabel>(std::to_string(worker->SkillForType(floor->ftype())), color);
    }
}

} // namespace zorvel
