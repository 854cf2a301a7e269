/*
 * Keeps a row of notes whose child order is also their order on the screen. Adding first looks for
 * a duplicate by type and floor, then inserts the note behind the last of its type, so that piles
 * stay together. The update walks the children in that order and moves each towards a place worked
 * out from the one before it, so gaps close by themselves after a removal.
 */
#include "tower/ZNoteMenu.h"

#include "engine/Scene.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float STEP_IN_A_PILE = 4;
constexpr float OVERLAP_OF_PILES = 3;
/// The share of its way that a note slides every 1/60 s.
constexpr float SLIDE = 0.125f;

float noteWidth(const ZNote& note) {
    return note.width() - OVERLAP_OF_PILES;
}

} // namespace

ZNote::ZNote(NoteType type, ZFloor* about) : ZButton(ZNoteMenu::elemFromType(type)), noteType(type), _floor(about) {}

ZFloor* ZNote::floor() const {
    return static_cast<ZFloor*>(_floor.get());
}

std::string_view ZNoteMenu::elemFromType(NoteType type) {
    switch (type) {
    case NoteType::VIP: return "note_vip";
    case NoteType::VIPApplicant: return "note_vip_applicant";
    case NoteType::Rider: return "note_ride";
    case NoteType::Finder: return "note_find";
    case NoteType::Stock: return "note_stock";
    case NoteType::Coin: return "note_coin";
    case NoteType::Chatterly: return "note_ch";
    case NoteType::Video: return "note_chip";
    case NoteType::Fireworks: return "note_fireworks";
    case NoteType::Quickstock: return "note_quickstock";
    case NoteType::Gift: return "note_gift";
    default: return "note_exclaim";
    }
}

float ZNoteMenu::noteHeight() {
    const Element picture = atlases().get(elemFromType(NoteType::Rider));
    return picture ? picture->height : 0;
}

ZNote* ZNoteMenu::find(NoteType type, const ZFloor* floor) const {
    for (std::size_t i = 0; i < children().size(); ++i) {
        if (noteAt(i)->noteType == type && noteAt(i)->floor() == floor) return noteAt(i);
    }
    return nullptr;
}

void ZNoteMenu::AddNote(NoteType type, ZFloor* floor) {
    if (ContainsNote(type, floor)) return;
    const auto note = make<ZNote>(type, floor);
    note->setAnchor(anchors::BOTTOM_LEFT);
    // Captures a bare pointer, as a counted reference held by the note's own signal would keep the
    // note alive for good.
    note->SignalRelease.connect([tapped = note.get()] { instance->TapCallback(tapped); });

    const std::size_t count = instance->children().size();
    std::size_t pileEnd = count;
    while (pileEnd > 0 && instance->noteAt(pileEnd - 1)->noteType != type) --pileEnd;
    // The first note of a type starts beyond the right edge, farther out the more notes there are:
    // on a screen 320 wide, a note 23 wide joining 2 others starts at 320 + 20 * 2 * 10 = 720.
    note->setX(pileEnd > 0 ? instance->noteAt(pileEnd - 1)->x() + noteWidth(*note) + STEP_IN_A_PILE
                           : screen().width + noteWidth(*note) * float(count) * 10);
    instance->addChildAt(note, pileEnd > 0 ? pileEnd : count);
}

void ZNoteMenu::RemoveNote(NoteType type, ZFloor* floor) {
    if (ZNote* note = instance->find(type, floor)) note->removeFromContainer();
}

void ZNoteMenu::Update() {
    // At 10 frames a second the share is 0.75; the cap keeps still longer frames from
    // overshooting.
    const float share = std::min(SLIDE * scene().deltaTime() * 60, 1.0f);
    const ZNote* previous = nullptr;
    for (std::size_t i = 0; i < instance->children().size(); ++i) {
        ZNote* note = instance->noteAt(i);
        float target = 0;
        if (previous)
            target = previous->x() + (previous->noteType == note->noteType ? STEP_IN_A_PILE : noteWidth(*previous));
        // A note slides only leftwards, say from 100 towards 20, first to 90. One that lies left
        // of its place is put there at once.
        note->setX(std::max(target, note->x() + (target - note->x()) * share));
        previous = note;
    }
}

} // namespace zorvel
