// Leaving the game and coming back to it.
#include <fmt/core.h>

#include "device/PXNotificationManager.h"
#include "device/URLScheme.h"
#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/PXGlobalEvent.h"
#include "online/PXSync.h"
#include "online/PXSyncItems.h"
#include "tower/ZFloor.h"
#include "tower/ZRoof.h"
#include "tower/pages/ZUpgradesMenu.h"

namespace zorvel {
namespace {

/// When the game was last left, as `clockReading` gave it.
constexpr std::string_view LEAVE_TIME_KEY = "time";
/// A return so soon after start-up, or after the last return, is no return.
constexpr int SECONDS_TO_SETTLE = 2;
// Gains of 10 or fewer, and losses, go unmentioned.
constexpr std::int64_t LEAST_COINS_WORTH_TELLING = 11;
constexpr std::int64_t MOST_COINS_RAINED = 100;
constexpr float GREETING_ROOF_SCALE = 0.25f;

/// Seconds since 2014. Single precision gives it a grain of about half a minute.
float clockReading() {
    return float(double(utcNow() - ticksOf({2014, 1, 1})) / TICKS_PER_SECOND);
}

std::string reminderText(const ZFloor& floor) {
    const bool hotel = floor.ftype() == FloorType::Hotel;
    const std::string name = fmt::format("\"{}\"", floor.name());
    // Construction is tested first, so an unfinished hotel is announced as finished building and
    // not as full of guests.
    if (!floor.isConstructed()) return (hotel ? "The " : "") + name + " floor has finished construction!";
    if (hotel) return "Guests need to check out from the " + name + "!";
    return name + (floor.stockingTier() < 0 ? " has run out of stock!" : " is ready to be restocked!");
}

/// For the first floor that will need the player, and for the last.
void scheduleReminders() {
    std::vector<std::pair<Ticks, const ZFloor*>> due;
    for (const ZFloor* floor : ZPlayer::floors()) {
        // Floors whose date has already passed get no reminder.
        if (const Ticks date = floor->emptyDate(); date > utcNow()) due.emplace_back(date, floor);
    }
    std::ranges::stable_sort(due, {}, &decltype(due)::value_type::first);
    // Keeps the two ends of the sorted list: of five entries the middle three go, while one or two
    // entries stay as they are.
    if (due.size() > 2) due.erase(due.begin() + 1, due.end() - 1);
    for (const auto& [date, floor] : due) {
        PXNotificationManager::ScheduleNotification(date, "Loftkin Zorvel", reminderText(*floor));
    }
}

} // namespace

void ZGame::setPaused(bool paused) {
    if (paused) {
        // The touch is dropped, so it does not carry on when the game comes back.
        _scene->cancelTouch();
        leaveGame();
    } else {
        returnGame();
        URLScheme::checkUrl();
    }
    _scene->endFrame();
}

void ZGame::leaveGame() {
    if (_deleteGame) return;
    // returnGame subtracts this to find what was earned in between.
    _leaveCoins = ZPlayer::coins();
    SaveToDisk();
    // TimeCheck compares this reading with the clock on return and at the next start.
    prefs().setFloat(LEAVE_TIME_KEY, clockReading());
    PXGlobalEvent::saveEventDetails();
    // Clears reminders from an earlier leave before new ones are scheduled, and leaves none when
    // the player has turned them off.
    PXNotificationManager::CancelAllNotifications();
    if (ZPlayer::notesEnabled() && !host().isEditor()) scheduleReminders();
    PXSync::pushToServer();
}

void ZGame::returnGame() {
    PXNotificationManager::CancelAllNotifications();
    // The difference is taken without its sign, since the clock may have been set back meanwhile.
    // Reminders are cancelled even when the rest is skipped.
    if (realTime() < SECONDS_TO_SETTLE || std::abs(utcNow() - _lastReturnTime) < SECONDS_TO_SETTLE * TICKS_PER_SECOND)
        return;
    _lastReturnTime = utcNow();
    PXSync::getSaveIfNeeded();
    PXSyncItems::getSyncItems();

    // Floors are brought up to date before the coins are compared, so whatever this adds is
    // counted. Leaving with 500 and finding 620 reports 120 coins, with a rain of 100.
    for (ZFloor* floor : ZPlayer::floors()) floor->UpdateFloor(true);
    CoinsEarnedDlg(ZPlayer::coins() - _leaveCoins);
    TimeCheck();
    ZPlayer::CheckFriendMeta(false);
    HolidayCheck();
}

void ZGame::CoinsEarnedDlg(std::int64_t coins) {
    if (coins < LEAST_COINS_WORTH_TELLING) return;
    ZDialogQueue::addDialog(ZDialog::create("While you were gone your tower earned " + withThousands(coins) + " coins!",
                                            "continue", false, ZParticleEffect::CoinRain,
                                            int(std::min(coins, MOST_COINS_RAINED))));
}

void ZGame::TimeCheck() {
    // A leave time later than the present means the clock has been turned back. Because of the
    // reading's coarse grain, a shift of a few seconds can pass unnoticed.
    if (prefs().getFloat(LEAVE_TIME_KEY) <= clockReading()) return;
    const auto alarm = ZDialog::create("\n\nA time travelling thief has stolen all your tower's stock, yikes!");
    alarm->AddHomlet(ZHomlet::stranger("burglar"));
    ZDialogQueue::addDialog(alarm);
    for (ZFloor* floor : ZPlayer::floors()) {
        floor->TimeHack();
        floor->UpdateFloor(true);
    }
}

void ZGame::HolidayCheck() {
    const CalendarEvent* event = ZCalendar::CurrentEvent();
    if (!event) return;
    // The year makes the greeting come once in each season of each year, under a key such as
    // "Halloween2025".
    const std::string key = fmt::format("{}{}", event->name, dateOf(localNow()).year);
    if (prefs().has(key)) return;
    // Marked before the dialog is queued, so a greeting the player never reached is not repeated.
    prefs().setInt(key, 1);

    const auto greeting =
        ZDialogQueue::ask(fmt::format("\n {}\n\nThere are new limited time items in the upgrade shop for {}!",
                                      event->greeting, event->name),
                          "continue,view", instance, [] { PushPage(make<ZUpgradesMenu>(ZUpgradesMenu::pageRoofs)); });
    // Plays when the dialog appears, which may be after others in the queue. The captured pointer
    // stays valid, as it leads into the calendar's constant table or its equal for the whole run.
    greeting->SignalDisplay.connect([event] { PXSoundManager::PlaySound(event->sound); });
    const auto roof = make<ZRoof>(event->roofId);
    roof->setScale(GREETING_ROOF_SCALE);
    // Moves the roof left by half its scaled width: one 120 wide is shown 30 wide and sits at -15.
    greeting->AddIcon(roof)->setX(-roof->width() * GREETING_ROOF_SCALE / 2);
}

} // namespace zorvel
