#pragma once

#include <optional>

#include "engine/Singleton.h"
#include "foundation/PXInt.h"
#include "platform/Host.h"

namespace zorvel {

/// The game's view of the players club's event: on which floor it is held, and until when.
class ZGlobalEvent : public Singleton<ZGlobalEvent> {
public:
    ZGlobalEvent() : Singleton(this) {}

    /// The catalogue id of the event's floor; 0 when no event is live. It follows the client every few seconds.
    static int floorID();
    static bool loaded() { return instance->_endTime > utcNow(); }
    /// In the past when no event is live.
    static Ticks endTime() { return loaded() ? instance->_endTime : utcNow() - TICKS_PER_MINUTE; }
    /// Follows the client now.
    static void reloadFromDetails();

    /// Sends a win on the event's floor as score, at once.
    static void pendingScore(int score);
    /// A score that other versions of the game held back. It is kept for its own event and never sent.
    static void deletePending();
    static void savePendingScore();

private:
    static PXInt& toSend();

    int _floorID = 0;
    Ticks _endTime = 0;
    Ticks _nextCheckForUpdate = utcNow() + TICKS_PER_SECOND;
    std::optional<PXInt> _toSend;
};

} // namespace zorvel
