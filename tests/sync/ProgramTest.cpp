/*
 * Runs the sync service as a program of its own and checks what takes a whole process to show:
 * acknowledged data outlives a SIGKILL, and commands that cannot be carried out end with a
 * non-zero exit code. Process spawns the program with its standard output on a pipe, and the port
 * is read from there before a Device sends requests to it. A serving process has to be sent a
 * signal before it can be waited for.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "sync/Device.h"

namespace zorvel {
namespace {

/// A run of the real zorvel-sync. It is killed if it outlives this.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ZORVEL_SYNC_PROGRAM);
        // These pointers lead into the strings of arguments, so that vector must not change from
        // here on. posix_spawn needs the null at the end.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::string key = "ZORVEL_SYNC_KEY=" + KEY;
        // The child gets this one variable and nothing else from the environment of the test run.
        char* environment[] = {key.data(), nullptr};

        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int failure = posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held this write end, a read could never meet the end of the output,
        // even after the child had died.
        close(ends[1]);
        _output = ends[0];
        if (failure) throw std::runtime_error("cannot start zorvel-sync");
    }
    ~Process() {
        // _id is 0 once the child has been waited for. Without this check, kill(0, SIGKILL) would
        // hit the test's own process group.
        if (_id) exitCode(SIGKILL);
        close(_output);
    }

    int announcedPort() const {
        std::string line;
        // Reading byte by byte takes nothing beyond the line break, and the loop also ends if the
        // child closes its output early.
        for (char c; read(_output, &c, 1) == 1 && c != '\n';) line += c;
        EXPECT_THAT(line, testing::StartsWith("listening on http://127.0.0.1:"));
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    /// Sends the signal, if any, and waits for the end. -1 when a signal ended it.
    int exitCode(int signal = 0) {
        // Signal 0 delivers nothing, so by default this method just waits.
        kill(_id, signal);
        int status = 0;
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _id = 0;
    int _output = -1;
};

TEST(SyncProgram, KeepsWhatItAcknowledgedAcrossAKill) {
    const LocalSync other(START, KEY);
    // The program has to make this folder itself. `other` is declared first and so destroyed last,
    // which means the processes are gone before the folder is removed.
    const std::string data = other.folder() / "made";
    const std::vector<std::string> serve = {"serve", "--data", data, "--port", "0", "--clock", "2031-01-08T12:00:00Z"};

    Process first(serve);
    Device ann(first.announcedPort());
    const Device bob(ann.port);
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
    // This is Monday 2031-01-06 at 00:00 UTC, two and a half days before the clock passed above.
    EXPECT_EQ(fetch(ann.port, "/static/zorvel/current.json")["event_start"], "1925424000");

    bob.tip(ann.id, aTip());
    EXPECT_EQ(ann.inbox()["gifts"].size(), 1u);
    // A second process writes to the data folder while the first one serves from it. The inbox was
    // read before this, so b:25 is the one gift expected after the restart.
    EXPECT_EQ(Process({"gift", "--data", data, ann.id, "b:25"}).exitCode(), 0);
    ann.call("/event/register_group/", {ann.id, "owls"});
    ann.push("[tower]1[tower]");
    first.exitCode(SIGKILL);

    Process second(serve);
    // Port 0 lets each run pick a free port, so the device has to be pointed at the new one.
    ann.port = second.announcedPort();
    EXPECT_EQ(ann.pulledSave(), "[tower]1[tower]");
    EXPECT_EQ(ann.call("/event/details/", {ann.id})["group_name"], "owls");
    Json gifts = ann.inbox()["gifts"];
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["gift_str"], "b:25");
    // The program must end itself on SIGTERM; being ended by the signal would give -1.
    EXPECT_EQ(second.exitCode(SIGTERM), 0);
}

TEST(SyncProgram, FailsWhenItCannotDoAsAsked) {
    const LocalSync running(START, KEY);
    const std::string data = running.folder();
    EXPECT_NE(Process({"gift", "--data", data, "B10Z", "b:25"}).exitCode(), 0);
    EXPECT_NE(Process({"serve", "--data", data, "--port", "0", "--clock", "noon"}).exitCode(), 0);
    EXPECT_NE(Process({"serve", "--data", data, "--port", std::to_string(running.port())}).exitCode(), 0);
}

} // namespace
} // namespace zorvel
