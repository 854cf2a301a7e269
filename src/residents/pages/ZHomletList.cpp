/*
 * Builds a scrolling list of workers and lobby applicants whose order is fixed when the page is
 * made. The constructor first claims room for the sort buttons and, when hiring, for the floor's
 * bar; then it gathers, sorts and adds the rows. Another order means a new page in place of this
 * one, and so does a return to the page, which carries the scroll position along. A tap opens the
 * resident's page or, when hiring, offers the job.
 */
#include "residents/pages/ZHomletList.h"

#include <fmt/core.h>

#include "engine/Screen.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/pages/ResidentFacts.h"
#include "residents/pages/ZHomletInfo.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

/// By `Sort`.
constexpr std::string_view SORT_BUTTONS[] = {"sort_job", "sort_food",   "sort_retail",
                                             "sort_ent", "sort_casino", "sort_dream"};

/// From the right end of a row's text.
constexpr float SKILLS_X = -23;
/// From the food skill.
constexpr Vec2 HIRE_COST{-6, -1};
constexpr float DREAM_ALPHA = 0.4f;

/// From the bar's bottom left corner, which stands this far left of the screen.
constexpr float HIRING_BAR_X = -15;
constexpr Vec2 HIRING_FLOOR{17, 12};

struct Listed {
    ZHomlet* resident;
    const ZFloor* floor;
};

// Looks only at finished businesses and lobbies. `except` keeps a hiring floor from being offered
// its own workers; null leaves out no floor. The result is in floor and slot order, which is what
// `Sort::Job` shows.
std::vector<Listed> workersAndApplicants(const ZFloor* except) {
    std::vector<Listed> listed;
    for (const ZFloor* floor : ZPlayer::floors()) {
        const bool houses = isBusiness(floor->ftype()) || floor->ftype() == FloorType::Lobby;
        if (!houses || floor == except || !floor->isConstructed()) continue;
        for (int slot = 0; slot < floor->slotCount(); ++slot) {
            ZHomlet* hml = floor->GuestAtBed(slot);
            // Skips empty slots and guests whose VIP type is neither None nor Applicant.
            if (hml && (hml->vipType == VIPType::None || hml->vipType == VIPType::Applicant))
                listed.push_back({hml, floor});
        }
    }
    return listed;
}

// `Sort::Job` leaves the list as it was gathered. The other sorts are stable, so equals keep that
// order: skills 3, 9, 9 become 9, 9, 3 with the two nines as they stood.
void order(std::vector<Listed>& listed, ZHomletList::Sort sort) {
    if (sort == ZHomletList::Sort::Dream) {
        // Descending, so names run from Z to A and the empty key ends up last.
        std::ranges::stable_sort(listed, std::greater(), [](Listed each) {
            // An unknown job comes last, also after a name that begins with a digit.
            const std::string_view job = ZPlayer::DreamFloorName(each.resident->dreamFloorId);
            return job == ZPlayer::UNBUILT_FLOOR_NAME ? "" : lowerCase(job);
        });
    } else if (sort != ZHomletList::Sort::Job) {
        std::ranges::stable_sort(listed, std::greater(),
                                 [sort](Listed each) { return each.resident->SkillForType(FloorType(sort)); });
    }
}

} // namespace

ZHomletList::ZHomletList(ZFloor* hiringFloor, Sort sort, float listY)
    : ListPage(hiringFloor ? "hire homlet" : "homlets"), _hiringFloor(hiringFloor), _sortMode(sort) {
    // Both bars read the list's margins and then widen them, so they come before the rows.
    addSortButtons();
    if (hiringFloor) addHiringBar();

    auto listed = workersAndApplicants(hiringFloor);
    order(listed, sort);
    for (const auto& [resident, floor] : listed) addResident(resident, *floor);
    _list->setY(listY);
}

void ZHomletList::addSortButtons() {
    const auto strip = makeRectangle(screen().width + 1, 0, colors::BLACK.withAlpha(0.9f), anchors::TOP_LEFT);
    strip->setPosition(-screen().halfWidth, screen().halfHeight - _list->marginTop);
    addChild(strip);

    Vec2 place = strip->position();
    for (int index = 0; const std::string_view element : SORT_BUTTONS) {
        const auto mode = Sort(index++);
        const auto button = addAt<ZButton>(place, element);
        button->setAnchor(anchors::TOP_LEFT);
        button->setColor(mode == _sortMode ? colors::WHITE : colors::GREY);
        // The button of the current order does nothing. The others keep the hiring floor but pass
        // no scroll position, so the new list starts at 0.
        button->SignalPress.connect(this, [this, mode] {
            if (mode != _sortMode) ZGame::replacePage(make<ZHomletList>(_hiringFloor, mode));
        });
        // The strip is made without height and takes it from the buttons.
        strip->setHeight(button->height());
        place.x += button->width();
    }
    // Only now, because the strip itself is placed by the old margin.
    _list->marginTop += strip->height();
}

/// The upper half of the bar that the job list shows whole.
void ZHomletList::addHiringBar() {
    const auto bar = add<Sprite>("pip_list_preview", anchors::BOTTOM_LEFT);
    // Half of the bar lies below the old margin. With a margin of 20 and a bar 30 high it reaches
    // from 5 to 35 above the screen's bottom, and the new margin is 35 too.
    bar->setPosition(HIRING_BAR_X - screen().halfWidth, _list->marginBottom - screen().halfHeight - bar->height() / 2);
    bar->addAt<ZLabel>(HIRING_FLOOR, _hiringFloor->name(), anchors::BOTTOM_LEFT,
                       ZFloor::TypeColor(_hiringFloor->ftype()));
    _list->marginBottom += bar->height() / 2;
}

void ZHomletList::addResident(ZHomlet* hml, const ZFloor& floor) {
    // The `Ref` keeps the resident alive for as long as the row can be tapped.
    ZListItem& row = *addRow([this, tapped = Ref(hml)] { itemClicked(tapped); });
    addFigure(row, hml->Clone());
    row.addAt<ZLabel>({textLeft(), UPPER_LINE}, hml->name(), anchors::LEFT);
    const Vec2 skills{textRight() + SKILLS_X, UPPER_LINE};
    addSkills(row, skills, *hml);
    addHireCost(row, skills + HIRE_COST, *hml);

    const std::string_view employer = floor.ftype() == FloorType::Lobby ? "Applicant" : floor.name();
    const auto job =
        row.addAt<ZLabel>({textLeft(), LOWER_LINE}, employer, anchors::LEFT, ZFloor::TypeColor(floor.ftype()));
    const auto dream = row.addAt<ZLabel>({textRight(), LOWER_LINE}, ZPlayer::DreamFloorName(hml->dreamFloorId),
                                         anchors::RIGHT, dreamColor(*hml));
    dream->setAlpha(DREAM_ALPHA);
    // The dream job gets what the employer's name leaves of the line: of 120 units, a name 50 wide
    // leaves 70.
    dream->shrinkToFit(textRight() - textLeft() - job->textWidth());
}

void ZHomletList::Popped() {
    ZGame::replacePage(make<ZHomletList>(_hiringFloor, _sortMode, _list->y()));
}

void ZHomletList::itemClicked(ZHomlet* hml) {
    // Looked up at the tap, not remembered from the row, since the resident may have moved. If no
    // floor has them any more, a tap while hiring does nothing.
    const ZFloor* floor = ZPlayer::FloorWithGuest(hml);
    if (!_hiringFloor) {
        ZGame::PushPage(make<ZHomletInfo>(hml));
    } else if (floor && isRestocking(*floor)) {
        ZDialogQueue::Dlg(
            fmt::format("{} cannot leave the {} while it is being restocked", hml->name(), floor->name()));
    } else if (floor) {
        offerHire(hml, _hiringFloor, guarded([this] { ZGame::closePage(this); }));
    }
}

} // namespace zorvel
