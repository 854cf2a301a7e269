#include "sync/Accounts.h"

#include <fmt/format.h>
#include <fstream>

#include "sync/Saves.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

constexpr std::size_t ID_LENGTH = 6;
constexpr std::size_t SALT_LENGTH = 32;
constexpr std::size_t CODE_LENGTH = 8;
constexpr Ticks CODE_LIFETIME = 24 * TICKS_PER_HOUR;
/// Friend codes are public, so a wrong try never voids a code: it holds the player's tries up for a while instead.
constexpr int WRONG_TRIES = 5;
constexpr Ticks TRY_WINDOW = 15 * TICKS_PER_MINUTE;
constexpr std::size_t MAX_EMAIL_BYTES = 254;

constexpr std::string_view ACTIVATION_MESSAGE = R"(To: {0}
Subject: Activate Loftkin Zorvel

Open this link on the device that you play on:

lkzorvel://register/{1}

Or enter the code {1} on the game's cloud page. It works once, for 24 hours.
)";

/// The address goes into the save text, where a square bracket could forge a tag.
bool isEmail(const std::string& text) {
    return isPlainText(text, MAX_EMAIL_BYTES) && text.find_first_of(" []") == text.npos && !text.starts_with('@') &&
           !text.ends_with('@') && text.find('@') != text.npos;
}

/// Whoever watches the outbox sees the message whole or not at all.
void post(const std::filesystem::path& outbox, const std::string& name, const std::string& message) {
    const auto draft = outbox.parent_path() / "draft.txt";
    std::ofstream file(draft);
    file << message;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::create_directories(outbox);
    std::filesystem::rename(draft, outbox / name);
}

std::string ownerOf(const Call& call, const std::string& email) {
    const auto account = call.database.firstRow("SELECT owner FROM accounts WHERE email = ?", {email});
    return account ? account->front() : call.player;
}

/// Whether the player's tries are held up: five wrong ones within the window hold up every try, the right one
/// included, until the window that the first of them opened has passed.
bool triesHeldUp(const Call& call) {
    const auto tries = call.database.firstRow("SELECT since, wrong FROM code_tries WHERE player = ?", {call.player});
    return tries && call.now < std::stoll(tries->front()) + TRY_WINDOW && std::stoi(tries->back()) >= WRONG_TRIES;
}

void countWrongTry(const Call& call) {
    call.database.run(
        "INSERT INTO code_tries(player, since, wrong) VALUES(?1, ?2, 1) ON CONFLICT(player) DO UPDATE SET "
        "since = iif(?2 < since + ?3, since, ?2), wrong = iif(?2 < since + ?3, wrong + 1, 1)",
        {call.player, call.now, TRY_WINDOW});
}

/// The address that the caller's code was sent to; none for a wrong code, an expired one or a try held up.
std::optional<std::string> redeemCode(const Call& call) {
    if (triesHeldUp(call)) return {};
    const auto activation = call.database.firstRow(
        "SELECT code, email FROM activations WHERE player = ? AND expires > ?", {call.player, call.now});
    if (!activation || !sameSecret(activation->front(), upperCase(call["code"]))) {
        countWrongTry(call);
        return {};
    }
    call.database.run("DELETE FROM activations WHERE player = ?", {call.player});
    return activation->back();
}

} // namespace

std::optional<std::string> saltOf(Database& database, const std::string& id) {
    const auto player = database.firstRow("SELECT salt FROM players WHERE id = ?", {upperCase(id)});
    if (!player) return {};
    return player->front();
}

Json registerPlayer(const Call& call) {
    std::string id = randomCode(ID_LENGTH);
    while (saltOf(call.database, id)) id = randomCode(ID_LENGTH);
    const std::string salt = randomCode(SALT_LENGTH);
    call.database.run("INSERT INTO players(id, salt) VALUES(?, ?)", {id, salt});
    return {{"success", "Registered"}, {"player_id", id}, {"player_ss", salt}};
}

Json registerEmail(const Call& call) {
    const std::string email = lowerCase(call["email"]);
    if (!isEmail(email)) return errorReply("Not an e-mail address");

    const std::string code = randomCode(CODE_LENGTH);
    const auto activation =
        call.database.firstRow("REPLACE INTO activations(player, email, code, expires) VALUES(?, ?, ?, ?) RETURNING id",
                               {call.player, email, code, call.now + CODE_LIFETIME});
    post(call.outbox, fmt::format("{:0>6}-{}.txt", activation->front(), call.player),
         fmt::format(ACTIVATION_MESSAGE, email, code));
    return {{"success", ownerOf(call, email) == call.player ? "Sent" : "NewDevice"}};
}

Json verifyDevice(const Call& call) {
    const auto email = redeemCode(call);
    if (!email) return errorReply("Wrong or expired code");

    // The device counts itself as activated even when its player declines to take over the owner's identity.
    call.database.run("UPDATE players SET email = ? WHERE id = ?", {*email, call.player});
    const std::string owner = ownerOf(call, *email);
    // An address that the caller had before must not open this tower any longer.
    call.database.run("DELETE FROM accounts WHERE owner = ?", {call.player});
    if (owner == call.player) {
        call.database.run("INSERT INTO accounts(email, owner) VALUES(?, ?)", {*email, owner});
        return {{"success", "Activated"}, {"player_id", owner}, {"player_email", *email}};
    }
    return {{"success", "NewDevice"},
            {"player_id", owner},
            {"player_ss", saltOf(call.database, owner).value()},
            {"player_email", *email}};
}

Json detailsRecord(const Call& call) {
    const std::string email = call.database.firstRow("SELECT email FROM players WHERE id = ?", {call.player})->front();
    const std::string registered = email.empty() ? "0" : "1";
    const std::string blacklisted = "0";
    const std::string version = saveVersion(call).value_or("0");
    return {{"player_id", call.player},
            {"registered", registered},
            {"email", email},
            {"blacklisted", blacklisted},
            {"saveVersion", version},
            {"h", call.signer.hash(call.player + registered + email + blacklisted + version + call["nonce"])}};
}

Json playerDetails(const Call& call) {
    return {{"success", "Found"}, {"player", detailsRecord(call)}};
}

} // namespace zorvel::service
