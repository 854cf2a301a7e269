#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zorvel {

/// Starts the desktop's own programs, without a shell and without waiting for them.
class Launcher {
public:
    /// `command` is a program on the PATH and its arguments. False when there is no such program.
    bool start(std::vector<std::string> command);
    /// Lets the system forget the programs that have ended.
    void collectEnded();

private:
    std::vector<pid_t> _children;
};

} // namespace zorvel
