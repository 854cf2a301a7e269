/*
 * Tests that the preference store keeps values exactly and survives kills, failed writes, locks
 * and damaged files. Tests write through one store and then check through a fresh one on the same
 * folder, which shows what reached the disk and not what is in memory. Failures are real: a child
 * process is killed, a limit on file size stands in for a full disk, and a second connection holds
 * the lock. The folder around the store is tested too, for its permissions and for being held by
 * one owner at a time.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"

namespace zorvel {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

/// While it lives, no file of this process can be written beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // Exceeding the limit raises this signal, which would end the process; when it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the
        // limit again without privileges.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class Store : public testing::Test {
protected:
    std::optional<std::string> stored(std::string_view key) { return SqlitePreferences(folder).getString(key); }
    std::string bytesOf(std::string_view file) { return Resources(folder).read(file).value_or("missing"); }

    TemporaryFolder temporary;
    // Initialised from the member above, so their order matters.
    const fs::path folder = temporary.path();
};

TEST_F(Store, ValuesComeBackExactlyAndInTheirOwnKind) {
    // Contains a quote that would end an SQL literal, a zero byte and a byte that is not valid
    // UTF-8.
    const auto awkward = "'); DROP TABLE preferences; --\0\xff"s;
    {
        SqlitePreferences prefs(folder);
        prefs.setString(awkward, awkward);
        prefs.setString("digits", "007");
        prefs.setString("empty", "");
        prefs.setInt("int", INT_MIN);
        prefs.setFloat("whole", 2);
        // Nothing commits in this block, so the values must be written when the store is
        // destroyed.
        prefs.setFloat("tenth", 0.1f);
    }
    const SqlitePreferences prefs(folder);
    EXPECT_EQ(prefs.getString(awkward), awkward);
    EXPECT_EQ(prefs.getString("digits"), "007");
    EXPECT_EQ(prefs.getString("empty"), "");
    EXPECT_EQ(prefs.getInt("int"), INT_MIN);
    EXPECT_EQ(prefs.getFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.getFloat("tenth"), 0.1f);
    EXPECT_FALSE(prefs.getInt("digits"));
    // A float stays a float even when its value is whole, just as the text "007" is not read as a
    // number.
    EXPECT_FALSE(prefs.getInt("whole"));
}

TEST_F(Store, RemovalsLast) {
    SqlitePreferences prefs(folder);
    for (const auto* key : {"a", "b", "c"}) prefs.setString(key, "old");
    prefs.commit();
    prefs.remove("a");
    prefs.commit();
    EXPECT_FALSE(stored("a"));
    EXPECT_TRUE(stored("b"));

    prefs.clear();
    // Sets the value that is already on disk. A store that skipped it as unchanged would lose the
    // key to the clear() before it.
    prefs.setString("c", "old");
    prefs.commit();
    EXPECT_FALSE(stored("b"));
    EXPECT_EQ(stored("c"), "old");
}

TEST_F(Store, AKilledProcessLeavesItsLastCommitWhole) {
    // The letter follows from the number, so successive saves differ and a number stored with the
    // wrong save is noticed: 27 gives 'b', 28 gives 'c'.
    const auto saveNumber = [](int number) { return std::string(90'000, char('a' + number % 26)); };
    int previous = 0;
    for (int round = 0; round < 200; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const FileDescriptor readEnd(committed[0]);
        const pid_t child = fork();
        if (child == 0) {
            SqlitePreferences prefs(folder);
            for (int number = previous + 1;; ++number) {
                prefs.setInt("number", number);
                prefs.setString("save", saveNumber(number));
                // The number goes into the pipe only after its commit succeeded. The child leaves
                // through _exit or the kill, so it never returns into the test framework.
                if (!prefs.commit() || write(committed[1], &number, sizeof number) < 0) _exit(1);
            }
        }
        // The parent must give up its copy of the write end, or the loop that drains the pipe
        // would never see its end.
        close(committed[1]);
        int acknowledged = 0;
        ASSERT_GT(read(readEnd.get(), &acknowledged, sizeof acknowledged), 0);
        // Varies the moment of the kill from 0 to 8.88 ms after the first acknowledgement, to hit
        // different stages of a commit.
        std::this_thread::sleep_for(round % 25 * 370us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(readEnd.get(), &acknowledged, sizeof acknowledged) > 0) continue;

        const SqlitePreferences prefs(folder);
        previous = prefs.getInt("number").value_or(0);
        // The store may be ahead of the pipe, if the kill came between a commit and its
        // acknowledgement, but never behind it.
        ASSERT_GE(previous, acknowledged);
        ASSERT_TRUE(prefs.getString("save") == saveNumber(previous)) << "round " << round;
    }
}

TEST_F(Store, AFailedWriteLeavesTheOldValuesAndIsTriedAgain) {
    const std::string large(300'000, 'x');
    SqlitePreferences prefs(folder);
    prefs.setString("first", "old");
    prefs.setString("save", "old");
    ASSERT_TRUE(prefs.commit());

    prefs.setString("first", "new");
    prefs.setString("save", large);
    testing::internal::CaptureStderr();
    {
        const FullDisk full(100'000);
        EXPECT_FALSE(prefs.commit());
        EXPECT_FALSE(prefs.commit());
    }
    // The pattern must match the whole output, so two failed commits in a row may print only one
    // line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("zorvel: cannot save[^\n]*\n"));
    EXPECT_EQ(prefs.getString("first"), "new");
    // The small value would have fitted under the limit. It stays old because a commit takes
    // effect as a whole or not at all.
    EXPECT_EQ(stored("first"), "old");
    EXPECT_EQ(stored("save"), "old");

    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(stored("first"), "new");
    EXPECT_TRUE(stored("save") == large);
}

TEST_F(Store, OneThatCannotBeOpenedInPlaceIsReadAndLaterWritten) {
    SqlitePreferences(folder).setString("save", "tower");
    // Kept in an optional so that the lock can be released in the middle of the test.
    std::optional<SQLite::Database> obstacle(std::in_place, folder / "preferences.db", SQLite::OPEN_READWRITE);
    obstacle->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");

    SqlitePreferences prefs(folder);
    EXPECT_EQ(prefs.getString("save"), "tower");
    prefs.setString("save", "taller");
    EXPECT_FALSE(prefs.commit());

    obstacle.reset();
    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(stored("save"), "taller");
}

TEST_F(Store, OneThatCannotBeReadAtAllIsNotReplaced) {
    SqlitePreferences(folder).setString("save", "tower");
    {
        const FullDisk full(0);
        // The braces matter: with parentheses this statement would declare a variable named
        // folder.
        EXPECT_THROW(SqlitePreferences{folder}, std::runtime_error);
    }
    EXPECT_EQ(stored("save"), "tower");
}

TEST_F(Store, EveryDamagedOneIsKept) {
    SqlitePreferences(folder).setString("save", std::string(90'000, 'x'));
    const std::string cutShort = bytesOf("preferences.db").substr(0, 20'000);
    const std::string foreign(5'000, '?');

    // The first still begins like a database but lacks most of its pages; the second is no
    // database at all. Each is moved to a numbered folder of its own, so the later one does not
    // overwrite the earlier.
    for (const std::string& damaged : {cutShort, foreign}) {
        std::ofstream(folder / "preferences.db", std::ios::binary) << damaged;
        SqlitePreferences prefs(folder);
        EXPECT_FALSE(prefs.has("save"));
        prefs.setString("save", "new");
        EXPECT_TRUE(prefs.commit());
    }
    EXPECT_TRUE(bytesOf("damaged-1/preferences.db") == cutShort);
    EXPECT_TRUE(bytesOf("damaged-2/preferences.db") == foreign);
    EXPECT_EQ(stored("save"), "new");
}

TEST_F(Store, OnlyTheUserCanReadIt) {
    // With no mask, the permissions found below are those the code asked for. The store stays open
    // during the check, so files that exist only while it is in use are covered.
    const mode_t oldMask = umask(0);
    const DataFolder data(folder / "new");
    SqlitePreferences prefs(data.path());
    prefs.setString("save", "secret");
    prefs.commit();
    umask(oldMask);

    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
}

TEST_F(Store, OneGameAtATimeHoldsAFolderByWhateverName) {
    // The alias leads back to the folder itself, so a check that compared paths as text would let
    // the second owner in.
    fs::create_directory_symlink(folder, folder / "alias");
    {
        const DataFolder first(folder);
        EXPECT_THROW(DataFolder{folder / "alias"}, DataFolder::InUse);
    }
    EXPECT_NO_THROW(DataFolder{folder});
}

} // namespace
} // namespace zorvel
