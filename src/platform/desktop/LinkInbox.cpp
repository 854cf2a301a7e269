/*
 * Passes links between processes through a named pipe in the data folder, one link a line. The
 * running game reads without blocking whenever it polls, and a second one writes and learns at
 * once whether anybody is listening.
 */
#include "platform/desktop/LinkInbox.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <sstream>

#include "platform/net/Url.h"

namespace zorvel {

namespace {

constexpr std::string_view SCHEME = "lkzorvel";
constexpr const char* PIPE_NAME = "links";

} // namespace

bool LinkInbox::isLink(std::string_view text) {
    // The strict limit leaves room for the newline, so a line fits in PIPE_BUF and the system
    // writes it whole, never mixed with another sender's.
    return hasScheme(text, SCHEME) && text.size() < PIPE_BUF;
}

bool LinkInbox::send(const std::filesystem::path& folder, std::string_view link) {
    // Opening fails on a pipe that a killed game left behind, because nobody reads it.
    const FileDescriptor pipe(open((folder / PIPE_NAME).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    const std::string line = std::string(link) + '\n';
    return pipe && write(pipe.get(), line.data(), line.size()) == std::ssize(line);
}

LinkInbox::LinkInbox(const std::filesystem::path& folder) : _path(folder / PIPE_NAME) {
    std::error_code ignored;
    // A pipe left from an earlier run is reused. Anything else of that name leaves the inbox
    // without a pipe, and it yields no links.
    if (mkfifo(_path.c_str(), S_IRUSR | S_IWUSR) != 0 && !std::filesystem::is_fifo(_path, ignored)) return;
    _pipe = FileDescriptor(open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

std::vector<std::string> LinkInbox::take() {
    std::string text;
    char piece[PIPE_BUF];
    for (ssize_t size; (size = read(_pipe.get(), piece, sizeof piece)) > 0;) text.append(piece, size);
    if (text.empty()) return {};

    std::vector<std::string> links;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Lines are checked again here, since the sender may not have done so.
        if (isLink(line)) links.push_back(line);
    }
    return links;
}

std::vector<std::string> LinkInbox::close() {
    if (!_pipe) return {};
    // The name goes first, so no new sender can open the pipe; the last read then gathers what is
    // already in it.
    unlink(_path.c_str());
    auto last = take();
    _pipe = FileDescriptor();
    return last;
}

} // namespace zorvel
