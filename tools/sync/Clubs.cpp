/*
 * Runs the weekly contest between clubs. Joining and scoring both write to the caller's one row in
 * entries for the event, in either order, and the members and clubs views turn those rows into
 * ranks whenever they are read. Replies cover the running event alone. Once a week is over,
 * closeEndedEvents turns its rankings into rewards and deletes its rows.
 */
#include "sync/Clubs.h"

#include <algorithm>
#include <climits>

#include "sync/Accounts.h"
#include "sync/ClubEvent.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

/// The game takes 32 characters of any script.
constexpr std::size_t MAX_CLUB_NAME_BYTES = 128;
/// The largest win that the game reports.
constexpr int MAX_SCORE = 50'000;
/// The leaderboard page does not scroll.
constexpr int BOARD_ROWS = 7;

struct Place {
    int rank = 0;
    std::string name;
    /// The game reads it as a 32-bit number.
    int score = 0;
};

/// Best first.
using Ranking = std::vector<Place>;

// Expects the columns rank, name and score, in that order. A club's total is a sum and can outgrow
// 32 bits, so it is read as a long long and capped: 3000000000 becomes 2147483647.
Ranking rankingOf(const std::vector<Database::Row>& rows) {
    Ranking ranking;
    for (const auto& row : rows)
        ranking.push_back(
            {std::stoi(row[0]), row[1], static_cast<int>(std::min<long long>(std::stoll(row[2]), INT_MAX))});
    return ranking;
}

Ranking clubsOf(const Call& call, int event) {
    return rankingOf(call.database.run("SELECT rank, club, score FROM clubs WHERE event = ? ORDER BY rank", {event}));
}

Ranking membersOf(const Call& call, int event, const std::string& club) {
    return rankingOf(call.database.run(
        "SELECT rank, player, score FROM members WHERE event = ? AND club = ? ORDER BY rank", {event, club}));
}

/// Rank 0 for one who is not in it.
Place placeIn(const Ranking& ranking, const std::string& name) {
    const auto place = std::ranges::find(ranking, name, &Place::name);
    return place != ranking.end() ? *place : Place{};
}

/// Empty when the caller has joined none.
std::string clubOf(const Call& call, int event) {
    // A player who scored before joining has an entry whose club is NULL. It comes back as an
    // empty text, so callers see the same as for a player with no entry.
    const auto entry =
        call.database.firstRow("SELECT club FROM entries WHERE event = ? AND player = ?", {event, call.player});
    return entry ? entry->front() : "";
}

Json boardAround(const Ranking& ranking, int rank) {
    const int size = static_cast<int>(ranking.size());
    // Puts the rank in the middle row where it can. Of 20 places, rank 10 gives index 10 - 1 - 3 =
    // 6 and so ranks 7 to 13, while rank 19 is held to index 13, for ranks 14 to 20. Rank 0 starts
    // at the top. The inner max keeps the upper bound from falling below 0 on a short ranking.
    const int first = std::clamp(rank - 1 - BOARD_ROWS / 2, 0, std::max(0, size - BOARD_ROWS));
    Json board = Json::array();
    for (int i = first; i < std::min(size, first + BOARD_ROWS); ++i) {
        // The game hides a name that is not whitelisted, and there is nobody here to approve names.
        board.push_back({{"rank", std::to_string(ranking[i].rank)},
                         {"score", std::to_string(ranking[i].score)},
                         {"name", ranking[i].name},
                         {"whitelist", "1"}});
    }
    return board;
}

std::string unixSeconds(Ticks moment) {
    return std::to_string((moment - UNIX_EPOCH) / TICKS_PER_SECOND);
}

} // namespace

Json currentEvent(Ticks now) {
    const ClubEvent event = eventAt(now);
    return {{"event_id", std::to_string(event.id)},
            {"event_start", unixSeconds(event.start)},
            {"event_end", unixSeconds(event.end)},
            {"event_details", {{"floorID", event.floorId}}}};
}

Json joinClub(const Call& call) {
    if (!isPlainText(call["club"], MAX_CLUB_NAME_BYTES)) return errorReply("Not a club name");
    // On a conflict the player already has an entry for this event, and only its club changes: the
    // score stays, and so does the row's id, which settles ties. Lower case makes one club of
    // names that differ only in case.
    call.database.run("INSERT INTO entries(event, player, club) VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET club = ?3",
                      {eventAt(call.now).id, call.player, lowerCase(call["club"])});
    return {{"success", "Joined"}};
}

Json eventDetails(const Call& call) {
    Json reply = {{"success", "NotRegistered"}, {"player", detailsRecord(call)}, {"event", currentEvent(call.now)}};
    const int event = eventAt(call.now).id;
    const std::string name = clubOf(call, event);
    if (name.empty()) return reply;

    const Place club = placeIn(clubsOf(call, event), name);
    const Place member = placeIn(membersOf(call, event, name), call.player);
    reply.update({{"success", "Found"},
                  {"group_name", name},
                  {"group_rank", std::to_string(club.rank)},
                  {"group_total", std::to_string(club.score)},
                  {"player_rank", std::to_string(member.rank)},
                  {"player_total", std::to_string(member.score)}});
    return reply;
}

Json addScore(const Call& call) {
    const int event = eventAt(call.now).id;
    // A score that is not a number becomes -1 and so fails the range check below.
    const int score = parseInt(call["score"]).value_or(-1);
    if (parseInt(call["event"]) != event) return errorReply("That event is not running");
    if (score < 0 || score > MAX_SCORE) return errorReply("Not a score");
    // Without an entry yet, this makes one that has no club, which the views leave out until the
    // player joins.
    call.database.run(
        "INSERT INTO entries(event, player, score) VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = score + ?3",
        {event, call.player, score});
    return {{"success", "Scored"}};
}

Json leaderboards(const Call& call) {
    const int event = eventAt(call.now).id;
    if (parseInt(call["event"]) != event) return errorReply("That event is not running");

    const std::string name = clubOf(call, event);
    const Ranking clubs = clubsOf(call, event);
    const Ranking members = membersOf(call, event, name);
    return {{"success", "Found"},
            {"event_id", std::to_string(event)},
            {"group_name", name},
            {"global", boardAround(clubs, placeIn(clubs, name).rank)},
            {"global_top", boardAround(clubs, 1)},
            {"group", boardAround(members, placeIn(members, call.player).rank)},
            {"group_top", boardAround(members, 1)}};
}

// Rewards go to all members of the ended clubs, not just to the caller, because the entries are
// deleted at the end. That deletion also keeps a second call from paying twice, and the handler's
// transaction holds the two steps together. Players who joined no club get nothing.
void closeEndedEvents(const Call& call) {
    const int running = eventAt(call.now).id;
    for (const auto& ended : call.database.run("SELECT DISTINCT event FROM entries WHERE event < ?", {running})) {
        const int event = std::stoi(ended.front());
        for (const Place& club : clubsOf(call, event)) {
            for (const Place& member : membersOf(call, event, club.name)) {
                call.database.run(
                    "INSERT INTO rewards(player, event, world_rank, club_rank, item) VALUES(?, ?, ?, ?, ?)",
                    {member.name, event, club.rank, member.rank, std::string(eventReward(club.rank, member.rank))});
            }
        }
    }
    call.database.run("DELETE FROM entries WHERE event < ?", {running});
}

} // namespace zorvel::service
