/*
 * Draws the facts about a resident that several pages share, and carries out a hire. The drawing
 * functions add their nodes to the caller's parent and keep nothing. A hire runs from offerHire(),
 * which only asks, to hire(), which checks everything again once the player has agreed.
 */
#include "residents/pages/ResidentFacts.h"

#include <fmt/core.h>

#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float SKILL_STEP = 6;
constexpr float COIN_STEP = 3;
constexpr int COINS_PER_ICON = 360;

bool hire(ZHomlet& hml, ZFloor& floor) {
    ZFloor* formerFloor = ZPlayer::FloorWithGuest(&hml);
    // Both checks come before any change, and the home is looked up first, so a resident who has
    // left the tower by now costs nothing.
    if (!formerFloor || !ZPlayer::CheckCoinCost(hml.HireCost(), true)) return false;
    formerFloor->RemoveHomlet(&hml);
    floor.AddHomlet(&hml);

    // The exchange runs only when the floor matches, and it sets the flag as it reads it. So the
    // chip is paid on the first placement and not on later ones.
    if (hml.dreamFloorId == floor.floorId() && !std::exchange(hml.dreamed, true)) {
        ZPlayer::addChips(1);
        const auto news = ZDialog::create("You've placed " + hml.name() + " in their dream job! Here's 1 Chip!",
                                          "continue", false, ZParticleEffect::Confetti);
        news->AddHomlet(hml.Clone());
        ZDialogQueue::addDialog(news);
    }
    return true;
}

} // namespace

Color dreamColor(const ZHomlet& hml) {
    return ZFloor::TypeColor(ZFloorData::info[std::size_t(hml.dreamFloorId)].type);
}

void addSkills(Node& parent, Vec2 first, const ZHomlet& hml, Vec2 anchor) {
    for (const FloorType type : BUSINESS_TYPES) {
        parent.addAt<ZLabel>(first, std::to_string(hml.SkillForType(type)), anchor, ZFloor::TypeColor(type));
        first.x += SKILL_STEP;
    }
}

// One coin for every 360 coins begun: a cost of 800 leaves 440, then 80, and so draws three. A
// cost of 0 draws none.
void addHireCost(Node& parent, Vec2 first, const ZHomlet& hml) {
    for (std::int64_t left = hml.HireCost(); left > 0; left -= COINS_PER_ICON) {
        parent.addAt<Sprite>(first, "coin");
        first.x -= COIN_STEP;
    }
}

ZLabel* addDreamJob(Node& parent, Vec2 left, float width, const ZHomlet& hml, Vec2 anchor) {
    const int golden = ZPlayer::DreamGoldStarsForFloor(hml.dreamFloorId);
    float used = 0;
    // Golden stars come first: with three stars of which one is golden, index 0 is gold and 1 and
    // 2 are silver. `used` ends at the last star's right edge, or stays 0 without stars, and the
    // name gets the remaining width.
    for (int index = 0; index < ZPlayer::DreamStarsForFloor(hml.dreamFloorId); ++index) {
        const auto star = parent.addAt<Sprite>(left, index < golden ? "big_star" : "big_star_silver", anchor);
        star->setScale(0.5f);
        star->setX(left.x + 2 + float(index) * star->width() / 2);
        used = star->x() + star->width() - left.x;
    }
    const auto name =
        parent.addAt<ZLabel>(left + Vec2{used, 0}, ZPlayer::DreamFloorName(hml.dreamFloorId), anchor, dreamColor(hml));
    name->shrinkToFit(width - used);
    return name;
}

bool isRestocking(const ZFloor& floor) {
    // A negative tier means that no order is running.
    return floor.ftype() != FloorType::Lobby && floor.stockingTier() >= 0;
}

void offerHire(ZHomlet* hml, ZFloor* floor, std::function<void()> onHired) {
    const std::string question = fmt::format("Hire {} at the {} at a cost of {} coins?", hml->name(), floor->name(),
                                             withThousands(hml->HireCost()));
    // The answer comes later, so the callback holds a Ref that keeps the floor alive until then.
    // `onHired` is skipped if the hire fails.
    ZDialogQueue::ask(question, "cancel,hire", hml, [hml, employer = Ref(floor), onHired] {
        if (hire(*hml, *employer)) onHired();
    })->AddHomlet(hml->Clone());
}

} // namespace zorvel
