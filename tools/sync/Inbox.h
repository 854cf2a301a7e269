#pragma once

#include "sync/Call.h"

/// Tips, the maker's gifts and club rewards, waiting for their player.
namespace zorvel::service {

/// Hands out what waits and forgets it.
Json collectInbox(const Call& call);
/// Shows the waiting items and leaves them there.
Json listItems(const Call& call);
/// Forgets one waiting item.
Json acknowledgeItem(const Call& call);
/// Refuses anything but one chip for a casino floor, sent to another player.
Json sendTip(const Call& call);

} // namespace zorvel::service
