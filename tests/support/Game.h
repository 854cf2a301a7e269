#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "drive/Driver.h"
#include "foundation/PXUtils.h"
#include "game/ZPlayer.h"
#include "support/Towers.h"
#include "tower/ZFloor.h"

namespace zorvel {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The driver with the short words that whole-game tests are written in. Labels are compared in upper case, with line
/// breaks as blanks. Asking for something that is not on the screen throws, and says what is.
class Game : public Driver {
public:
    using Duration = std::chrono::duration<double>;
    /// Picks among the things of one name by their place on the screen.
    using Where = std::function<bool(const Rect&)>;

    /// A new game, at noon on 2027-03-01 unless the options say otherwise.
    explicit Game(HeadlessHost::Options options = {}) : Driver({.host = std::move(options)}) {}
    explicit Game(std::string save, HeadlessHost::Options options = {})
        : Driver({.host = std::move(options), .save = std::move(save)}) {}
    explicit Game(const PlayerSave& save, HeadlessHost::Options options = {})
        : Game(save.ToBlock(), std::move(options)) {}

    /// Runs every frame of that time.
    void play(Duration time);
    /// Lets that much time pass on the clock, of which only the last two seconds are played.
    void wait(Duration time);
    /// Runs frames until `done` says so, and throws when that takes longer than `limit`.
    void playUntil(const std::function<bool()>& done, Duration limit = 30s);

    /// The frontmost label with exactly that text, or sprite of that element or one of its frames.
    std::optional<Rect> findLabel(std::string_view text, const Where& where = {}) const;
    std::optional<Rect> findSprite(std::string_view element, const Where& where = {}) const;
    /// Whether any label holds that text.
    bool seesText(std::string_view text) const;
    /// The top page's class name and the current dialog's message; empty when there is none.
    std::string page() const { return see().page.value_or(""); }
    std::string dialog() const { return see().dialog.value_or(""); }

    /// Each taps, and then plays until a dialog that this opens or closes has settled.
    void tapAt(Vec2 point);
    void tapLabel(std::string_view text, const Where& where = {});
    void tapSprite(std::string_view element, const Where& where = {});
    /// Waits for the current dialog to pop in and taps its button of that label.
    void answer(std::string_view button);
    /// Presses the first button of every dialog until none is left.
    void dismissDialogs();
    /// Drags and lets go at rest, so that nothing is flung.
    void drag(Vec2 from, Vec2 to);
    /// Types into the current dialog and taps that button.
    void enter(std::string_view text, std::string_view button);
    /// Waits for a dialog whose message holds that text.
    void awaitDialog(std::string_view text, Duration limit = 30s);
    void closePages();

    /// The player's floor with that catalogue id.
    ZFloor& floor(int id) const;
    /// Drags the tower until the storey is in plain view, and taps that point of it.
    void tapStorey(const Storey& storey, Vec2 point = {70, 24});
    void openFloor(int id) { tapStorey(floor(id)); }
    /// Waits for that note to slide into the note bar, and taps it.
    void tapNote(std::string_view element, Duration limit = 30s);
    void openMenu(std::string_view icon);
    /// Steers the lift, which the player must be driving, and lets it settle at that story.
    void driveTo(int story);
    /// Spins the slot machine that is open until it pays, and leaves the news on the screen.
    void spinUntilWin();

private:
    void settle();
    [[noreturn]] void fail(const std::string& what) const;
};

/// Coins, bux and chips.
inline std::array<std::int64_t, 3> balances() {
    return {ZPlayer::coins(), ZPlayer::bux(), ZPlayer::chips()};
}

} // namespace zorvel
