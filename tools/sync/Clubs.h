#pragma once

#include "sync/Call.h"

/// Clubs and their scores. A player joins a club for one event; the score is the player's own, so it counts from
/// before joining and goes along to another club.
namespace zorvel::service {

Json currentEvent(Ticks now);
Json joinClub(const Call& call);
Json eventDetails(const Call& call);
Json addScore(const Call& call);
Json leaderboards(const Call& call);

/// Turns the standings of every event that is over into rewards.
void closeEndedEvents(const Call& call);

} // namespace zorvel::service
