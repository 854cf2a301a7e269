/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace zorvel {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zorvel-XXXXXX";
    // mkdtemp replaces the six X's in place, so `name` then holds the real path; only the owner
    // has access.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace zorvel
