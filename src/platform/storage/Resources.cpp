/*
 * Reads asset files by relative name from one folder, given or found near the program. A name that
 * cannot be opened gives no value, while a missing folder throws at the start.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace zorvel {

namespace fs = std::filesystem;

namespace {

fs::path folderNearProgram() {
    // Goes up two levels: "/opt/game/bin/zorvel" gives the prefix "/opt/game".
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path built = prefix / "assets";
    const fs::path installed = prefix / "share/zorvel/assets";
    return fs::is_directory(installed) ? installed : built;
}

bool staysInside(const fs::path& name) {
    // Compares whole path elements, so "a/../b" is refused but "a..b" is allowed.
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

} // namespace

Resources::Resources(const fs::path& folder) : _folder(folder.empty() ? folderNearProgram() : folder) {
    if (!fs::is_directory(_folder)) throw std::runtime_error("the assets are missing from " + _folder.string());
}

std::optional<std::ifstream> Resources::open(std::string_view name) const {
    std::error_code ignored;
    // The error code keeps a failed look-up from throwing; it then counts as no file.
    if (!staysInside(name) || !fs::is_regular_file(_folder / name, ignored)) return std::nullopt;
    std::ifstream file(_folder / name, std::ios::binary);
    if (!file) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::read(std::string_view name) const {
    auto file = open(name);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file->rdbuf();
    return std::move(bytes).str();
}

} // namespace zorvel
