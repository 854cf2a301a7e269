/*
 * Writes the tags of the save format and finds the values between them. Both tags of a value are
 * identical, so only their order tells the opening one from the closing one.
 */
#include "foundation/Block.h"

#include <fmt/core.h>

namespace zorvel::Block {

std::string Start(std::string_view key, int num) {
    return num == NO_NUMBER ? fmt::format("[{}]", key) : fmt::format("[{}{}]", key, num);
}

std::string textForm(float number) {
    return fmt::format("{:.7G}", number);
}

std::optional<std::string_view> GetBlock(std::string_view str, std::string_view key, int num) {
    const std::string tag = Start(key, num);
    const std::size_t opening = str.find(tag);
    if (opening == str.npos) return std::nullopt;
    // Dropping the opening tag first keeps the second search from finding it again.
    str.remove_prefix(opening + tag.size());
    const std::size_t closing = str.find(tag);
    if (closing == str.npos) return std::nullopt;
    return str.substr(0, closing);
}

} // namespace zorvel::Block
