/*
 * Keeps one save per player, with a version number and a text of facts, and hands it back whole to
 * its owner or cut down to others. pushSave checks that the data unpacks before it stores it, and
 * pullFriendSave relies on that when it unpacks the data again. pullFriendFacts reads just the
 * facts, so it unpacks no save.
 */
#include "sync/Saves.h"

#include <algorithm>
#include <array>

#include "protocol/StoredSave.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

constexpr std::size_t MAX_FACTS_BYTES = 4096;
/// The game allows 250 friends.
constexpr int MAX_FRIENDS_ASKED = 1000;
// Facts with other names are stored too, but not shown to friends.
constexpr std::array<std::string_view, 4> PUBLIC_FACTS = {"level", "avatar", "totalwinnings", "cfloors"};

/// A block that is never closed loses its value too, up to the next tag.
std::string withoutBlocks(std::string_view save, std::string_view tag) {
    std::string rest;
    // Each round keeps the text before a tag and drops the block. For the tag [p_em],
    // "a[p_em]b[p_em]c" gives "ac", and the unclosed "a[p_em]b[p_ps]c" gives "a[p_ps]c". With no
    // later tag, the rest is dropped.
    for (auto start = save.find(tag); start != save.npos; start = save.find(tag)) {
        rest += save.substr(0, start);
        save.remove_prefix(start + tag.size());
        const auto close = save.find(tag);
        save.remove_prefix(close != save.npos ? close + tag.size() : std::min(save.find('['), save.size()));
    }
    return rest.append(save);
}

/// Reads "&level=11&avatar=42". The values are not escaped.
Json publicFacts(std::string_view text) {
    Json facts = Json::object();
    for (const std::string& pair : split(text, '&')) {
        // Splits at the first equals sign, so a value may contain more of them. A pair without one
        // is skipped.
        const auto equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        if (equals != pair.npos && std::ranges::count(PUBLIC_FACTS, name)) facts[name] = pair.substr(equals + 1);
    }
    return facts;
}

struct Save {
    std::string version;
    std::string data;
};

std::optional<Save> saveOf(const Call& call, const std::string& player) {
    const auto row = call.database.firstRow("SELECT version, data FROM saves WHERE player = ?", {player});
    if (!row) return {};
    return Save{row->front(), row->back()};
}

} // namespace

std::optional<std::string> saveVersion(const Call& call) {
    const auto row = call.database.firstRow("SELECT version FROM saves WHERE player = ?", {call.player});
    if (!row) return {};
    return row->front();
}

Json pushSave(const Call& call) {
    if (call["meta"].size() > MAX_FACTS_BYTES) return errorReply("The facts are too long");
    // A failure to unpack and an empty result are refused alike, before the stored save is
    // touched.
    if (fromStoredForm(call["data"]).value_or("").empty()) return errorReply("Not a save");

    // One statement inserts or replaces, so version, facts and data change together: the first
    // push returns 1, the next 2.
    const auto stored = call.database.firstRow(
        "INSERT INTO saves(player, version, facts, data) VALUES(?1, 1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET version = version + 1, facts = ?2, data = ?3 RETURNING version",
        {call.player, call["meta"], call["data"]});
    return {{"success", "Saved"}, {"id", stored->front()}};
}

Json currentVersion(const Call& call) {
    const auto version = saveVersion(call);
    if (!version) return {{"success", "NotFound"}};
    return {{"success", "Found"}, {"id", *version}, {"h", call.signer.hash(call["player"] + call["nonce"] + *version)}};
}

Json pullSave(const Call& call) {
    const auto save = saveOf(call, call.player);
    if (!save) return {{"success", "NotFound"}};
    return {{"success", "Found"},
            {"id", save->version},
            {"data", save->data},
            {"h", call.signer.hash(call["player"] + call["nonce"] + save->version + save->data)}};
}

Json pullFriendSave(const Call& call) {
    const std::string id = upperCase(call["friend"]);
    const auto save = saveOf(call, id);
    if (!save) return errorReply("No such save");

    const std::string text = fromStoredForm(save->data).value();
    // The hash below is taken over this newly packed text and not the stored one, since this is
    // what the receiver gets.
    const std::string data = toStoredForm(withoutBlocks(withoutBlocks(text, "[p_ps]"), "[p_em]"));
    return {{"success", "Found"},
            {"id", save->version},
            {"player_id", id},
            {"data", data},
            {"c", 0},
            {"h", call.signer.hash(call["player"] + id + call["nonce"] + save->version + data)}};
}

Json pullFriendFacts(const Call& call) {
    // 999 commas make 1000 codes, which still pass; one more comma is refused.
    if (std::ranges::count(call["friends"], ',') >= MAX_FRIENDS_ASKED) return errorReply("Too many friends");

    Json meta = Json::object();
    for (const std::string& code : split(call["friends"], ',')) {
        // The facts go in under the code as it was sent and in lower case, so either spelling
        // finds them. A code without a save is left out.
        if (const auto save = call.database.firstRow("SELECT facts FROM saves WHERE player = ?", {upperCase(code)}))
            meta[code] = meta[lowerCase(code)] = publicFacts(save->front());
    }
    return {{"success", "Found"}, {"meta", meta}};
}

} // namespace zorvel::service
