#pragma once

#include <filesystem>
#include <string>

namespace zorvel::service {

/// Puts an item such as "b:25" from the maker into a player's inbox, whether or not the service is running.
/// Throws when it cannot.
void sendGift(const std::filesystem::path& dataFolder, const std::string& player, const std::string& item);

} // namespace zorvel::service
