/*
 * Starts a program in a child process, sends its output and errors to two files in a temporary
 * folder, and polls for what a test expects of it. The waits end after about 30 seconds at the
 * latest, so a program that hangs fails a test and does not block it. The exit code is kept once
 * the child has been reaped, and no signal is sent after that, since the system may give its
 * number to another process.
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/storage/Resources.h"

namespace zorvel {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(Command command) : _id(fork()) {
    if (_id < 0) throw std::runtime_error("cannot start " + command.front());
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat((_streams.path() / "output").c_str(), 0600), STDOUT_FILENO);
    dup2(creat((_streams.path() / "errors").c_str(), 0600), STDERR_FILENO);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. _exit skips the exit handlers that the child has copied from
    // the test.
    _exit(127);
}

Process::~Process() {
    signal(SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    exitCode();
}

void Process::signal(int number) const {
    if (!_exitCode) kill(_id, number);
}

int Process::exitCode() {
    int status = 0;
    // With WNOHANG waitpid gives 0 while the child still runs. After a timeout _exitCode stays
    // empty, so a later call waits anew.
    if (!_exitCode && eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; })) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _exitCode.value_or(-1);
}

bool Process::prints(const std::string& text) const {
    return eventually([&] { return output().find(text) != std::string::npos; });
}

std::string Process::read(const char* stream) const {
    return Resources(_streams.path()).read(stream).value_or("");
}

} // namespace zorvel
