/*
 * Replays short scripts of added notes, removed notes and passing frames on ZNoteMenu, and then
 * compares type, floor and x of the notes shown, in their order. All the scripts run in one Game,
 * so the bar is emptied before each. The positions expected are built from the two distances
 * below, the one between piles and the one within a pile.
 */
#include "engine/Screen.h"
#include "support/Game.h"
#include "tower/ZNoteMenu.h"

namespace zorvel {
namespace {

using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::FloatNear;

/// A note's picture is 20 points wide; piles overlap by 3.
constexpr float PILE_STEP = 17;
// The distance between neighbours of one pile. Two Alerts and a Quickstock therefore settle at 0,
// 4 and 4 + 17 = 21, as a new pile counts from the last note of the pile before.
constexpr float IN_A_PILE = 4;
/// Notes that neither the tower's visitors nor empty floors raise, and which therefore come only from the test. Any
/// other type that comes meanwhile gets a pile of its own behind these.
constexpr NoteType OURS[] = {NoteType::Stock, NoteType::Coin,       NoteType::Finder,
                             NoteType::Alert, NoteType::Quickstock, NoteType::Gift};

TEST(NoteBar, GathersNotesInPilesOfATypeInTheOrderTheyCame) {
    Game game(towerWith({empty(PIZZERIA), empty(SHOP), empty(HOTEL)}));
    ZFloor* a = &game.floor(PIZZERIA);
    ZFloor* b = &game.floor(SHOP);
    ZFloor* c = &game.floor(HOTEL);
    ZFloor* lobby = ZPlayer::floors().front();
    using enum NoteType;

    struct Step {
        enum { Add, Remove, Settle, SlideOnce } action;
        NoteType type = None;
        ZFloor* floor = nullptr;
    };
    struct Note {
        NoteType type;
        ZFloor* floor;
        float x;
    };
    const auto add = [](NoteType type, ZFloor* floor = nullptr) { return Step{Step::Add, type, floor}; };
    const auto remove = [](NoteType type, ZFloor* floor = nullptr) { return Step{Step::Remove, type, floor}; };
    const Step settle{Step::Settle}, slideOnce{Step::SlideOnce};
    // Where a new pile's first note starts. With two notes before it, that is the screen's width
    // plus 17 * 10 * 2 = 340, which leaves the notes spread out as they come in.
    const auto offScreen = [](int notesBefore) { return screen().width + PILE_STEP * 10 * float(notesBefore); };
    // A note that joins a pile of one comes in a note's width behind it, and slides an eighth of the way a frame.
    const float joining = (PILE_STEP + IN_A_PILE) - PILE_STEP / 8;

    // In the pushed case, the second Stock starts at 4 + 17 = 21 and slides 17 / 8 = 2.125 in one
    // frame, to 18.875. The Coin had settled at 17, so it is moved to 18.875 + 17 = 35.875 to keep
    // its distance. In the removal case, the note left behind goes from 4 to 3.5.
    const struct {
        const char* rule;
        std::vector<Step> steps;
        std::vector<Note> notes;
    } cases[] = {
        {"a type's next note joins its pile, a new type starts one at the end",
         {add(Stock, a), add(Stock, b), add(Finder, lobby), add(Stock, c), settle},
         {{Stock, a, 0}, {Stock, b, IN_A_PILE}, {Stock, c, 2 * IN_A_PILE}, {Finder, lobby, 2 * IN_A_PILE + PILE_STEP}}},
        {"one note for each type and floor",
         {add(Stock, a), add(Stock, a), add(Coin, a), add(Gift), add(Gift), settle},
         {{Stock, a, 0}, {Coin, a, PILE_STEP}, {Gift, nullptr, 2 * PILE_STEP}}},
        {"piles stand a note's width apart",
         {add(Alert, lobby), add(Alert, a), add(Quickstock, lobby), settle},
         {{Alert, lobby, 0}, {Alert, a, IN_A_PILE}, {Quickstock, lobby, IN_A_PILE + PILE_STEP}}},
        {"a note of a new type comes in from further to the right the more notes there are",
         {add(Stock, a), add(Coin, a), add(Finder, lobby), add(Gift)},
         {{Stock, a, offScreen(0)},
          {Coin, a, offScreen(1)},
          {Finder, lobby, offScreen(2)},
          {Gift, nullptr, offScreen(3)}}},
        {"a note never slides right: it is pushed",
         {add(Stock, a), add(Coin, a), settle, add(Stock, b), slideOnce},
         {{Stock, a, 0}, {Stock, b, joining}, {Coin, a, joining + PILE_STEP}}},
        {"those behind a removed note slide left, an eighth of the way a frame",
         {add(Stock, a), add(Stock, b), settle, remove(Stock, a), slideOnce},
         {{Stock, b, IN_A_PILE * 7 / 8}}},
        {"removing only that type for that floor",
         {add(Stock, a), add(Coin, a), add(Stock, b), remove(Stock, c), remove(Stock, a), remove(Gift), settle},
         {{Stock, b, 0}, {Coin, a, PILE_STEP}}},
    };
    for (const auto& [rule, steps, notes] : cases) {
        SCOPED_TRACE(rule);
        // The front note is looked up anew in every round because RemoveNote shortens the list.
        // The loop relies on the note leaving the list at once and not sliding out first.
        while (!ZNoteMenu::instance->children().empty()) {
            const auto& note = static_cast<const ZNote&>(*ZNoteMenu::instance->children().front());
            ZNoteMenu::RemoveNote(note.noteType, note.floor());
        }
        // Adding and removing let no frame pass, so a script with neither settle nor slideOnce
        // shows the notes where they start.
        for (const auto& [action, type, floor] : steps) {
            if (action == Step::Add) ZNoteMenu::AddNote(type, floor);
            if (action == Step::Remove) ZNoteMenu::RemoveNote(type, floor);
            // The distance left shrinks to seven eighths with each frame, so a slide never quite
            // lands. After 180 frames the rest is far below the 0.01 allowed in the comparison.
            if (action == Step::Settle) game.play(3s);
            if (action == Step::SlideOnce) game.frames(1);
        }
        std::vector<testing::Matcher<std::tuple<NoteType, ZFloor*, float>>> expected;
        for (const auto& [type, floor, x] : notes) expected.push_back(FieldsAre(type, floor, FloatNear(x, 0.01f)));
        std::vector<std::tuple<NoteType, ZFloor*, float>> shown;
        for (const Node* child : ZNoteMenu::instance->children()) {
            // The cast needs every child of the bar to be a ZNote.
            const auto& note = static_cast<const ZNote&>(*child);
            if (std::ranges::count(OURS, note.noteType)) shown.emplace_back(note.noteType, note.floor(), note.x());
        }
        // Order and number count as well, so a note of these types that is doubled, left over or
        // misplaced fails the case.
        EXPECT_THAT(shown, ElementsAreArray(expected));
    }
}

} // namespace
} // namespace zorvel
