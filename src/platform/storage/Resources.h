#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// The baked assets, by resource name ("Atlases/game.json").
class Resources {
public:
    /// With an empty `folder` it looks from where the program stands: in a build, then in an installation.
    /// Throws when there is no such folder.
    explicit Resources(const std::filesystem::path& folder = {});

    /// None when the resource is missing or its name leads out of the folder.
    std::optional<std::ifstream> open(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path _folder;
};

} // namespace zorvel
