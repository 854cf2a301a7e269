/*
 * Keeps a local view of the event's floor and end time, and a signed score that is stored in the
 * preferences. floorID refreshes the view from PXGlobalEvent at most every three seconds; loaded
 * and endTime only read what the last refresh left.
 */
#include "online/ZGlobalEvent.h"

#include "game/ZPlayer.h"
#include "online/PXGlobalEvent.h"

namespace zorvel {
namespace {

constexpr std::string_view PENDING_KEY = "ZGlobalEventPending";
constexpr Ticks RELOAD_INTERVAL = 3 * TICKS_PER_SECOND;

} // namespace

int ZGlobalEvent::floorID() {
    if (utcNow() >= instance->_nextCheckForUpdate) {
        reloadFromDetails();
        instance->_nextCheckForUpdate = utcNow() + RELOAD_INTERVAL;
    }
    return loaded() ? instance->_floorID : 0;
}

void ZGlobalEvent::reloadFromDetails() {
    const PXGlobalEventDetails* details = PXGlobalEvent::eventDetails();
    // Without details the old values stay, and loaded turns false by itself once _endTime passes.
    if (!details || !details->floorID) return;
    instance->_floorID = *details->floorID;
    instance->_endTime = details->endTime;
}

void ZGlobalEvent::pendingScore(int score) {
    PXGlobalEvent::sendEventScore(score);
}

PXInt& ZGlobalEvent::toSend() {
    // Not read sooner, because its signature needs the player's salt from the save.
    auto& pending = instance->_toSend;
    if (!pending) pending = PXInt::Parse(prefs().getString(PENDING_KEY).value_or(""), ZPlayer::playerSalt());
    return *pending;
}

void ZGlobalEvent::deletePending() {
    toSend().setValue(0);
}

void ZGlobalEvent::savePendingScore() {
    if (toSend().value() > 0) prefs().setString(PENDING_KEY, toSend().ToString());
}

} // namespace zorvel
