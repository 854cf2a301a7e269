/*
 * Spawns programs directly from an argument list and remembers their process ids. A later
 * `collectEnded` must reap them, or each ended child stays behind as a zombie.
 */
#include "platform/desktop/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zorvel {

bool Launcher::start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into `command`'s own strings, so it must stay unchanged until the spawn;
    // the list ends with a null.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A browser must neither inherit the game's deafness to signals nor end with the game's terminal.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) _children.push_back(child);
    return started;
}

void Launcher::collectEnded() {
    // `waitpid` gives 0 while a child still runs. An id or an error means there is nothing left to
    // wait for.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace zorvel
