/*
 * Turns the short words of the tests into taps, drags and counted frames. A lookup takes a
 * snapshot with see(), matches names in it and returns a rectangle, whose centre the tap methods
 * touch; tapAt then lets dialogs settle, so that the next step meets a steady screen. Waits count
 * frames, not real time. A wait that runs out or a tap without a target ends in fail, which
 * throws.
 */
#include "support/Game.h"

#include <cmath>
#include <stdexcept>

#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

// Rounds, so that a time stored slightly below a whole frame does not lose it; half a second gives
// 30.
int framesIn(Game::Duration time) {
    return int(std::lround(time.count() * 60));
}

std::string asShown(std::string_view text) {
    // "\n\nHello\nyou" becomes "HELLO YOU": breaks turn into blanks first, so leading ones are
    // trimmed away too.
    return upperCase(trimmed(replaceAll(text, "\n", " ")));
}

std::optional<Rect> frontmost(const std::vector<Sight::Item>& items, const auto& named, const Game::Where& where) {
    // Goes backwards, as the list runs from back to front; an empty `where` accepts any place.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (named(item->name) && (!where || where(item->bounds))) return item->bounds;
    }
    return std::nullopt;
}

} // namespace

void Game::play(Duration time) {
    frames(framesIn(time));
}

void Game::wait(Duration time) {
    // A minute skips 58 seconds and plays 120 frames; a time under two seconds is played in full.
    const Duration played = std::min<Duration>(time, 2s);
    skip((time - played).count());
    play(played);
}

void Game::playUntil(const std::function<bool()>& done, Duration limit) {
    // The condition is asked before the first frame, so a limit of zero still allows one look
    // without playing.
    for (int left = framesIn(limit); !done(); --left) {
        if (left == 0) fail("waited in vain");
        frames(1);
    }
}

std::optional<Rect> Game::findLabel(std::string_view text, const Where& where) const {
    const std::string wanted = asShown(text);
    return frontmost(
        see().labels, [&](const std::string& name) { return asShown(name) == wanted; }, where);
}

std::optional<Rect> Game::findSprite(std::string_view element, const Where& where) const {
    const auto showsIt = [&](std::string_view name) {
        // "coin" also finds "coin3", but an element ending in a digit has to match exactly, so
        // "hat1" does not find "hat12". The element must not be empty, as back() needs a last
        // character.
        if (name == element || std::isdigit(element.back())) return name == element;
        return name.starts_with(element) && parseInt(name.substr(element.size())) > 0;
    };
    return frontmost(see().sprites, showsIt, where);
}

bool Game::seesText(std::string_view text) const {
    const std::string wanted = asShown(text);
    const auto holdsIt = [&](const std::string& name) { return asShown(name).find(wanted) != std::string::npos; };
    return frontmost(see().labels, holdsIt, {}).has_value();
}

void Game::settle() {
    playUntil([] {
        const ZDialog* shown = ZDialogQueue::currentDialog();
        // A dismissed dialog that is still on the screen counts as unsettled.
        return !shown || (shown->scale() == 1 && !shown->isDismissed());
    });
}

void Game::tapAt(Vec2 point) {
    tap(point);
    if (isRunning()) settle();
}

void Game::tapLabel(std::string_view text, const Where& where) {
    const auto label = findLabel(text, where);
    if (!label) fail("no label \"" + std::string(text) + "\"");
    tapAt(label->centre());
}

void Game::tapSprite(std::string_view element, const Where& where) {
    const auto sprite = findSprite(element, where);
    if (!sprite) fail("no sprite \"" + std::string(element) + "\"");
    tapAt(sprite->centre());
}

void Game::answer(std::string_view button) {
    settle();
    if (!ZDialogQueue::currentDialog()) fail("no dialog to answer with \"" + std::string(button) + "\"");
    tapLabel(button);
}

void Game::dismissDialogs() {
    playUntil([this] {
        if (!ZDialogQueue::currentDialog()) return true;
        settle();
        // Asked again, because the dialog may have gone while settling. Returning false plays a
        // frame and starts over, which also catches a dialog that follows this one.
        if (ZDialogQueue::currentDialog()) back();
        return false;
    });
}

void Game::drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 8;
    down(from);
    for (int step = 1; step <= STEPS; ++step) move(from + (to - from) * (float(step) / STEPS));
    for (int step = 0; step < STEPS; ++step) move(to);
    up(to);
}

void Game::enter(std::string_view text, std::string_view button) {
    settle();
    type(text);
    answer(button);
}

void Game::awaitDialog(std::string_view text, Duration limit) {
    playUntil(
        [&] {
            const ZDialog* shown = ZDialogQueue::currentDialog();
            // A dialog on its way out does not count, even if its text matches.
            return shown && !shown->isDismissed() && shown->message().find(text) != std::string::npos;
        },
        limit);
    settle();
}

void Game::closePages() {
    dismissDialogs();
    while (ZGame::TopPage()) tapSprite("hud_close");
}

ZFloor& Game::floor(int id) const {
    for (ZFloor* each : ZPlayer::floors()) {
        if (each->floorId() == id) return *each;
    }
    fail("no floor " + std::to_string(id));
}

void Game::tapStorey(const Storey& storey, Vec2 point) {
    for (int drags = 0; drags < 200; ++drags) {
        const float y = storey.localToGlobal(point).y;
        if (std::abs(y) < screen().halfHeight - 45) return tapAt(storey.localToGlobal(point));
        // Pulls the storey towards the middle by at most 70, then measures again. With a half
        // height of 240 the limit is 195, so a storey at 300 that follows the drag exactly needs
        // two: 230, then 160.
        drag({0, 0}, {0, std::clamp(-y, -70.0f, 70.0f)});
        play(0.5s);
    }
    fail("the storey cannot be reached");
}

void Game::tapNote(std::string_view element, Duration limit) {
    // The exact comparison is meant: a note still sliding in at another height is not tapped yet.
    const auto inBar = [](const Rect& note) { return note.y == ZHud::marginBottom - screen().halfHeight; };
    for (int left = framesIn(limit); !findSprite(element, inBar); left -= 30) {
        if (left < 0) fail("no note \"" + std::string(element) + "\"");
        frames(30);
    }
    play(1s);
    tapSprite(element, inBar);
}

void Game::openMenu(std::string_view icon) {
    closePages();
    tapSprite("hud_menu");
    tapSprite(icon);
}

void Game::driveTo(int story) {
    const ZElevator& lift = *ZTowerPage::instance->lift();
    const Vec2 upButton{-40, 40 - screen().halfHeight};
    down(upButton);
    // Works upwards only: for a story below the lift this holds at once. The button is let go up
    // to 10 units early, and the lift finishes by itself.
    playUntil([&] { return lift.y() > Storey::FloorHeight * float(story - 1) - 10; });
    up(upButton);
    playUntil([&] { return !lift.isDriving || ZDialogQueue::currentDialog(); });
}

void Game::spinUntilWin() {
    for (int spin = 0; spin < 50 && dialog().empty(); ++spin) {
        tapSprite("slotspin");
        playUntil([] { return !PXSoundManager::IsPlayingLoop(); });
    }
    // With no time to wait, the win must be on the screen already; 50 spins without one throw
    // here.
    awaitDialog("You just won", 0s);
}

void Game::fail(const std::string& what) const {
    const Sight sight = see();
    std::string text =
        what + "; page " + sight.page.value_or("none") + ", dialog \"" + sight.dialog.value_or("") + "\", labels:";
    // Lists the labels in the form in which they are compared.
    for (const auto& label : sight.labels) text += " \"" + asShown(label.name) + "\"";
    throw std::runtime_error(text);
}

} // namespace zorvel
