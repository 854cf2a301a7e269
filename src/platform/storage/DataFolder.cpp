#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace zorvel {

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

} // namespace

fs::path DataFolder::standardPath() {
    if (const auto data = pathFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "zorvel";
    if (const auto home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/zorvel";
    throw std::runtime_error("there is no home folder to keep the tower in; name one with --data");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    const std::string failure = "cannot use the data folder " + _path.string();
    std::error_code error;
    if (fs::create_directories(_path, error)) fs::permissions(_path, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, failure);

    // The lock is on the folder itself, so it can be taken on a full or read-only disk.
    _lock = FileDescriptor(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (_lock && flock(_lock.get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw InUse("another game is running on the data folder " + _path.string());
    throw std::system_error(errno, std::generic_category(), failure);
}

} // namespace zorvel
