// The player's friends and feed.
#include <fmt/core.h>

#include "feed/ZCHPost.h"
#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "online/PXSync.h"
#include "platform/Host.h"
#include "tower/ZNoteMenu.h"

namespace zorvel {
namespace {

constexpr Ticks FRIEND_FACTS_LAST = 4 * TICKS_PER_HOUR;

bool hasCode(std::string_view entry, std::string_view code) {
    // An empty code matches nothing; otherwise it would match the malformed entries, whose code is
    // empty too.
    return !code.empty() && upperCase(FriendEntry(entry).code) == upperCase(code);
}

// The views in the result point into the stored entry, so they must be used before that entry
// changes.
std::optional<FriendEntry> findFriend(std::string_view code) {
    for (const std::string& entry : ZPlayer::friends()) {
        if (hasCode(entry, code)) return FriendEntry(entry);
    }
    return std::nullopt;
}

} // namespace

// "Ann|ab12|500" gives the name Ann, the code ab12 and the time 500. "Ann" alone leaves the code
// empty, and a time that does not parse becomes 0.
FriendEntry::FriendEntry(std::string_view entry) {
    const auto fields = split(entry, '|');
    name = fields[0];
    if (fields.size() > 1) code = fields[1];
    if (fields.size() > 2) lastTip = parseInt<Ticks>(fields[2]).value_or(0);
}

bool ZPlayer::hasFriend(std::string_view code) {
    return findFriend(code).has_value();
}

std::string ZPlayer::friendName(std::string_view code) {
    const auto found = findFriend(code);
    return found ? std::string(found->name) : upperCase(code);
}

void ZPlayer::recordFriendGiftTime(std::string_view code) {
    for (std::string& entry : friends()) {
        const FriendEntry fields(entry);
        // The new text is complete before it replaces the entry, so the views in fields are still
        // valid while they are read.
        if (hasCode(entry, code)) entry = fmt::format("{}|{}|{}", fields.name, fields.code, utcNow());
    }
}

Ticks ZPlayer::lastFriendGiftTime(std::string_view code) {
    const auto found = findFriend(code);
    return found ? found->lastTip : 0;
}

Reply ZPlayer::friendFacts(std::string_view code) {
    // Tries the code as given, then in lower case, then in upper case, and takes the first key
    // that holds an object; an unknown friend gives an empty reply.
    for (const std::string& key : {std::string(code), lowerCase(code), upperCase(code)}) {
        if (const Reply facts = instance->_friendMeta[key]; facts.isObject()) return facts;
    }
    return {};
}

std::optional<std::string> ZPlayer::FriendAvatar(std::string_view code) {
    return friendFacts(code).textOrNumber("avatar");
}

void ZPlayer::CheckFriendMeta(bool force) {
    if (!force && utcNow() - instance->_lastFriendMetaPull <= FRIEND_FACTS_LAST) return;
    std::vector<std::string> codes;
    for (const std::string& entry : friends()) {
        if (const FriendEntry fields(entry); !fields.code.empty()) codes.emplace_back(fields.code);
    }
    if (codes.empty()) return;
    PXSync::retrieveFriendMeta(codes, FriendMetaResponse);
}

void ZPlayer::FriendMetaResponse(bool success, const Reply& meta) {
    // A failure leaves both the old facts and the old time, so it does not hold back the next
    // unforced check.
    if (!success) return;
    instance->_friendMeta = meta;
    instance->_lastFriendMetaPull = utcNow();
}

void ZPlayer::AddPost(ZCHPost* post) {
    if (std::ranges::any_of(posts(), [post](const ZCHPost* shown) { return shown->tid() == post->tid(); })) return;
    posts().emplace(posts().begin(), post);
    // The new post went in at the front, so the cut takes the oldest: with 16 posts, the
    // sixteenth.
    if (posts().size() > MOST_POSTS) posts().resize(MOST_POSTS);
    if (chAlertsEnabled()) ZNoteMenu::AddNote(NoteType::Chatterly);
}

} // namespace zorvel
