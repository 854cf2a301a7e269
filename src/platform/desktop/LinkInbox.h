#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileDescriptor.h"

namespace zorvel {

/// How a deep link reaches the game that holds a data folder: a named pipe in that folder, a link to a line.
class LinkInbox {
public:
    /// Whether it has the game's scheme, is a single line and is short enough to be sent in one piece.
    static bool isLink(std::string_view text);
    /// False when no game listens on that folder.
    static bool send(const std::filesystem::path& folder, std::string_view link);

    /// Starts to listen. In a folder that cannot be written to it hears nothing.
    explicit LinkInbox(const std::filesystem::path& folder);
    ~LinkInbox() { close(); }

    /// The links that have come since the last call.
    std::vector<std::string> take();
    /// Stops listening, and gives what had still come.
    std::vector<std::string> close();

private:
    std::filesystem::path _path;
    FileDescriptor _pipe;
};

} // namespace zorvel
