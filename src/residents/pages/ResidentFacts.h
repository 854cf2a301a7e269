#pragma once

#include <functional>

#include "foundation/ZLabel.h"
#include "residents/ZHomlet.h"

/// What several pages show about a resident, and do with one.
namespace zorvel {

class ZDialog;
class ZFloor;

inline constexpr FloorType BUSINESS_TYPES[] = {FloorType::Food, FloorType::Retail, FloorType::Ent, FloorType::Casino};

/// The colour of the resident's dream job.
Color dreamColor(const ZHomlet& hml);
/// The four skills in their colours, from `first` to the right, each anchored there by `anchor`.
void addSkills(Node& parent, Vec2 first, const ZHomlet& hml, Vec2 anchor = anchors::CENTRE);
/// Up to five coins that say how dear the resident is to hire, from `first` to the left.
void addHireCost(Node& parent, Vec2 first, const ZHomlet& hml);
/// The stars of those who already have the resident's dream job, then its name, within `width` from `left`. `anchor`
/// says which height of theirs stands on `left`.
ZLabel* addDreamJob(Node& parent, Vec2 left, float width, const ZHomlet& hml, Vec2 anchor = anchors::LEFT);

/// A worker cannot leave a floor while its order runs.
bool isRestocking(const ZFloor& floor);
/// Asks whether to hire the resident for that floor, and on yes charges, moves them there and runs `onHired`.
void offerHire(ZHomlet* hml, ZFloor* floor, std::function<void()> onHired);

} // namespace zorvel
