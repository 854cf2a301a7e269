/*
 * Checks the item's text and that the player exists, then writes a row straight into the service's
 * database, where inbox requests look for it.
 */
#include "sync/Gift.h"

#include "sync/Accounts.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

constexpr const char* MAKER_ID = "1";
constexpr std::size_t MAX_ITEM_BYTES = 100;

} // namespace

void sendGift(const std::filesystem::path& dataFolder, const std::string& player, const std::string& item) {
    if (!isPlainText(item, MAX_ITEM_BYTES)) throw std::runtime_error("that is not an item");
    Database database(dataFolder);
    if (!saltOf(database, player)) throw std::runtime_error("no player has the code " + player);
    // saltOf accepts any letter case, but the inbox looks for the receiver's id in upper case.
    database.run("INSERT INTO items(receiver, sender, type, item) VALUES(?, ?, 'Gift', ?)",
                 {upperCase(player), MAKER_ID, item});
}

} // namespace zorvel::service
