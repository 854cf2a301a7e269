#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/FileDescriptor.h"

namespace zorvel {

/// The folder that a game writes to, held against every other game for as long as this object lives. The hold ends
/// with the process, however that ends.
class DataFolder {
public:
    struct InUse : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// "zorvel" in the user's XDG data folder.
    static std::filesystem::path standardPath();

    /// Makes the folder, for the user alone, when it is not there. Throws `InUse` when another game holds it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

} // namespace zorvel
