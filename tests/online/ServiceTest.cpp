// Whole games against the real sync service.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "online/PXGlobalEvent.h"
#include "online/ZGlobalEvent.h"
#include "online/ZSyncItems.h"
#include "platform/FileDescriptor.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/Game.h"
#include "sync/LocalSync.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

using Json = nlohmann::json;

/// One player's machine, on which the game can be started again and again.
class Device {
public:
    // The first start gets the save and waits until the service has given the player an ID. Later
    // starts load what this one stored, so it has to quit before they begin. The id is taken once
    // and does not follow a later change of account.
    Device(const LocalSync& service, const PlayerSave& save) : _service(service) {
        Game game(save, options());
        game.playUntil([] { return !ZPlayer::playerID().empty(); });
        id = ZPlayer::playerID();
        game.quit();
    }

    // Starts from the folder alone and closes the opening dialogs, so a script begins on a clear
    // screen. It quits at the end, which leaves the state for the next start.
    void play(const std::function<void(Game&)>& script) {
        Game game(options());
        game.dismissDialogs();
        script(game);
        EXPECT_THAT(game.log().missing, IsEmpty());
        game.quit();
    }

    std::string id;
    const std::filesystem::path& folder() const { return _folder.path(); }

private:
    HeadlessHost::Options options() const {
        // The clock is read from the service at each start, so service.advance() affects the next
        // game and not one already running.
        return {.dataFolder = _folder.path(), .clock = _service.now(), .network = true};
    }

    const LocalSync& _service;
    TemporaryFolder _folder;
};

class Online : public testing::Test {
protected:
    // The service is declared further down but is already running here, since members are
    // constructed before the constructor's body.
    Online() { setenv("ZORVEL_SYNC_HOST", service.url().c_str(), true); }
    ~Online() override { unsetenv("ZORVEL_SYNC_HOST"); }

    static void askForMail(Game& game) {
        game.openMenu("menu_cloud");
        game.tapLabel("activate!");
        game.answer("I am 16+");
        game.enter("Ann@example.com", "continue");
        game.awaitDialog("An activation email has been sent!");
        game.dismissDialogs();
    }

    LocalSync service{NOON};
};

/// Sends a casino tip from the player of that game.
void tip(Game& game, const std::string& receiver) {
    // The callback writes to this local variable, so the function must not return before it has
    // run. A failed send leaves it false and the wait goes on.
    bool sent = false;
    PXSyncItems::sendSyncItem({receiver, ZPlayer::playerID(), PXSyncItemType::Play, "chip:1:" + std::to_string(SLOTS)},
                              [&](bool success) { sent = success; });
    game.playUntil([&] { return sent; });
}

TEST_F(Online, ASecondDeviceTakesOverTheAccountAndItsTower) {
    PlayerSave played = towerWith({staffed(PIZZERIA, 7), empty(SHOP)});
    // Makes this tower the one played more, so that the second device's new tower gives way to it.
    played.values.tp = 5000;
    Device first(service, played);
    first.play([&](Game& game) {
        askForMail(game);
        game.tapLabel("activate!");
        // A wrong code must not use up the activation: the right one is entered straight
        // afterwards.
        game.enter("wrong", "continue");
        game.awaitDialog("Activation error.");
        game.dismissDialogs();
        game.tapLabel("activate!");
        game.enter(service.activationCode(), "continue");
        game.awaitDialog("Registration Complete.");
        EXPECT_EQ(ZPlayer::playerEmail(), "ann@example.com");
    });

    // This device begins with a default save, so the floors and the finished tutorial seen later
    // must come from the account.
    Device second(service, PlayerSave());
    second.play([&](Game& game) {
        askForMail(game);
        game.link(service.activationLink());
        game.awaitDialog("used to activate a previous device");
        game.answer("Sync");
        // The two floors listed above plus the two that towerWith adds make four.
        game.playUntil([] { return ZPlayer::floors().size() == 4; });
    });
    // A separate start shows that the account and tower were stored, not just held in memory.
    second.play([&](Game& game) {
        EXPECT_EQ(ZPlayer::playerID(), first.id);
        EXPECT_EQ(game.floor(PIZZERIA).lvl(), 7);
        EXPECT_FALSE(ZPlayer::inTutorial());
    });
}

TEST_F(Online, AVisitorsPlayTipsTheOwnerOnce) {
    PlayerSave casino = towerWith({stocked(SLOTS)});
    casino.values.winnings = 4321;
    Device owner(service, casino);
    Device visitor(service, towerWith({}));

    visitor.play([&](Game& game) {
        game.openMenu("menu_friends");
        game.tapLabel("+ Add Friend");
        game.enter(owner.id, "continue");
        game.enter("Ann", "continue");
        // A friend is kept as name, bar, code. Skipping four characters drops "ann|" and leaves
        // the code, so a different name needs a different offset.
        game.playUntil([] { return ZPlayer::friendFacts(ZPlayer::friends()[0].substr(4)).isObject(); });
        game.openMenu("menu_friends");
        EXPECT_TRUE(game.findLabel("4,321"));

        game.tapLabel("ann");
        game.playUntil([&] { return game.page() == "ZFriendPage" && game.dialog().empty(); });
        EXPECT_THAT(prefs().getString(lowerCase(owner.id)).value(), Not(HasSubstr("p_ps")));
        game.tapSprite("floor3");
        game.tapSprite("slotspin");
        // The gift time is set once the tip has gone out, so waiting for it keeps the script from
        // quitting too early.
        game.playUntil([&] { return ZPlayer::lastFriendGiftTime(owner.id) > 0; });
        EXPECT_EQ(ZPlayer::chips(), 999);
    });
    owner.play([&](Game& game) {
        game.tapNote("note_gift");
        EXPECT_THAT(game.dialog(), HasSubstr(visitor.id + " tipped you 1 chip by playing your Patty's Slots."));
        // Visiting the sender also takes the tip: the next start finds no gift note and 1,001
        // chips.
        game.answer("Visit sender");
        game.playUntil([&] { return game.page() == "ZFriendPage"; });
    });
    owner.play([](Game& game) {
        game.play(2s);
        EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
        EXPECT_EQ(ZPlayer::chips(), 1001);
    });
}

TEST_F(Online, TwoClubMembersScoreAreRankedAndRewarded) {
    // Ann owns every casino floor because the event chooses the venue, and game.floor() below must
    // find it whichever it is.
    std::vector<FloorSave> casinos;
    for (const FloorInfo* floor : ZPlayer::FloorInfosWithType(FloorType::Casino)) casinos.push_back(empty(floor->id));
    Device ann(service, towerWith(casinos)), bob(service, towerWith({}));
    const auto join = [](Game& game) {
        game.openMenu("menu_playersclub");
        game.playUntil([&] { return game.findLabel("join") && game.dialog().empty(); });
        game.tapLabel("join");
        // The backspaces clear a name already in the field, up to 32 characters, before the new
        // one is typed.
        game.enter(std::string(32, '\b') + "High Rollers", "Submit");
        game.playUntil([&] { return game.findLabel("#high rollers") && game.dialog().empty(); });
    };

    std::int64_t score = 0;
    ann.play([&](Game& game) {
        join(game);
        ZFloor& venue = game.floor(ZGlobalEvent::floorID());
        // The floor was built empty, so it is given a resident and stock before it is opened for
        // play.
        venue.AddHomlet(ZHomlet::stranger());
        venue.QuickStock();
        game.closePages();
        game.tapStorey(venue);
        EXPECT_TRUE(game.findSprite("contest"));
        game.tapSprite("playgame");
        // Deals, draws, spins or stands, whichever the event's game wants.
        for (int tap = 0; (score = ZPlayer::winnings()) == 0; ++tap) {
            // There is no fixed number of taps: the loop goes on until the first win, which is
            // kept in score. Even passes tap in the middle and odd ones 36 to the right, to reach
            // different buttons.
            game.dismissDialogs();
            game.tap({tap % 2 == 0 ? 0.0f : 36.0f, -70});
            game.play(1s);
        }
        // Gives the score time to reach the service before the game quits, since Bob's game reads
        // it from there.
        game.play(1s);
    });
    bob.play([&](Game& game) {
        join(game);
        EXPECT_TRUE(game.findLabel(withThousands(score)));
        game.tapLabel("#2 in club");
        game.playUntil([&] { return game.findLabel("2. me") && game.findLabel("1. " + ann.id); });
    });

    // Moves the service past the end of the event. Both devices see the new time at their next
    // start.
    service.advance(8 * TICKS_PER_DAY);
    for (Device* member : {&ann, &bob}) {
        member->play([](Game& game) {
            const std::int64_t chips = ZPlayer::chips();
            game.tapNote("note_gift");
            EXPECT_THAT(game.dialog(), HasSubstr("50 chips\nPlayers Club Gold Roof."));
            game.answer("accept");
            // Bob has no winnings and is rewarded all the same, with the same chips and roof as
            // Ann.
            EXPECT_EQ(ZPlayer::chips(), chips + 50);
            EXPECT_THAT(ZPlayer::roofs(), Contains(18));
        });
    }
}

TEST_F(Online, TheMakersGiftsArriveOneDialogAtATime) {
    Device device(service, towerWith({}));
    service.gift(device.id, "c:1500");
    service.gift(device.id, "roof:1:7");
    device.play([](Game& game) {
        for (const std::string& gift : {std::string("1,500 coins"), std::string(ZRoofData::info[7].name) + " roof"}) {
            // Each tap on the note brings up a single gift, in the order they were sent, so the
            // note has to be tapped again for the second.
            game.tapNote("note_gift");
            EXPECT_EQ(game.dialog(), "Pelltrix sent you " + gift + ".");
            game.answer("accept");
        }
        EXPECT_EQ(ZPlayer::coins(), 1'001'500);
        EXPECT_THAT(ZPlayer::roofs(), ElementsAre(0, 7));
    });
}

TEST_F(Online, WhatArrivesOutlivesQuittingAndIsGrantedOnce) {
    Device owner(service, towerWith({})), visitor(service, towerWith({}));
    service.gift(owner.id, "b:25");
    visitor.play([&](Game& game) { tip(game, owner.id); });

    // This start receives both items and quits without answering, so the next ones can find them
    // only if they were stored.
    owner.play([](Game& game) { game.playUntil([] { return ZNoteMenu::ContainsNote(NoteType::Gift); }); });
    owner.play([](Game& game) {
        game.tapNote("note_gift");
        EXPECT_EQ(game.dialog(), "Pelltrix sent you 25 bux.");
        game.answer("accept");
    });
    owner.play([&](Game& game) {
        game.tapNote("note_gift");
        EXPECT_THAT(game.dialog(), HasSubstr(visitor.id + " tipped you 1 chip"));
        game.answer("accept");
    });
    // Further starts must neither grant anything again nor bring the note back. The pending key is
    // removed once nothing waits.
    for (int start = 0; start < 3; ++start) {
        owner.play([](Game& game) {
            game.play(2s);
            EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
            EXPECT_EQ(ZPlayer::bux(), 100'025);
            EXPECT_EQ(ZPlayer::chips(), 1001);
            EXPECT_FALSE(prefs().has(ZSyncItems::PENDING_KEY));
        });
    }
}

/// The game's own program, with a command a line in and a line of JSON out. It is killed when this goes.
class GameProgram {
public:
    explicit GameProgram(std::vector<std::string> options) {
        // The path goes in before any pointer is taken, because inserting may move the strings.
        // After that the list must stay as it is until the program has been spawned.
        options.insert(options.begin(), ZORVEL_DRIVE_PROGRAM);
        std::vector<char*> arguments;
        for (std::string& option : options) arguments.push_back(option.data());
        // The argument list must end in a null pointer.
        arguments.push_back(nullptr);

        int commands[2], answers[2];
        // With O_CLOEXEC the program inherits just the two ends copied onto its standard input and
        // output. If it also held the writing end of its own commands, it would never see them
        // end.
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        _commands = FileDescriptor(commands[1]);
        _answers = FileDescriptor(answers[0]);
        // The program's ends are closed here when the constructor returns. Otherwise answer()
        // would wait for ever on a program that has died.
        const FileDescriptor input(commands[0]), output(answers[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);
        const int failure = posix_spawn(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure) throw std::runtime_error("cannot start zorvel-drive");
    }
    ~GameProgram() { kill(); }

    // Writing to a program that has died raises SIGPIPE, which ends the test process unless the
    // caller ignores that signal. Once it is ignored, the write fails and this throws.
    void send(const std::string& command) const {
        const std::string line = command + "\n";
        if (write(_commands.get(), line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("gone");
    }
    Json answer() const {
        std::string line;
        // Reading one byte at a time takes nothing beyond the newline, so the next answer stays in
        // the pipe. If the program dies first, the line is incomplete and parsing it throws.
        for (char c; read(_answers.get(), &c, 1) == 1 && c != '\n';) line += c;
        return Json::parse(line);
    }
    // Each command gets one line back. Answers left unread from an earlier send() would be taken
    // for this one, so they have to be read first.
    Json ask(const std::string& command) const {
        send(command);
        return answer();
    }

    // SIGKILL gives the program no chance to store anything more. Waiting for it ensures it is
    // gone before its folder is read. The ID is reset to 0, so a second call, such as the
    // destructor's, does nothing.
    void kill() {
        if (_id == 0) return;
        ::kill(_id, SIGKILL);
        waitpid(std::exchange(_id, 0), nullptr, 0);
    }

private:
    pid_t _id = 0;
    FileDescriptor _commands, _answers;
};

/// What a player would tap next for the gifts: a button of their dialog, or else the gift note.
std::vector<Vec2> giftTaps(const Json& sight) {
    std::vector<Vec2> taps;
    // An open dialog is searched by the text of its labels, otherwise the screen by the element of
    // its sprites. A dialog without an accept button gives no taps.
    const bool asked = !sight["dialog"].is_null();
    for (const Json& item : sight[asked ? "labels" : "sprites"]) {
        const std::string name = lowerCase(item[asked ? "text" : "element"].get<std::string>());
        if (asked ? name == "accept" || name == "accept all" : name == "note_gift")
            taps.push_back({item["x"], item["y"]});
    }
    return taps;
}

/// Looks at the screen and sends what the player does about it, with the frames that follow.
void act(const GameProgram& game, std::mt19937& chances, int frames = 45) {
    // After looking, this sends exactly two commands and reads neither answer, so the caller can
    // kill the program while it works on them. A caller that goes on must call answer() twice.
    const Json sight = game.ask("see");
    const auto taps = giftTaps(sight);
    if (!taps.empty()) {
        const Vec2 at = taps[std::uniform_int_distribution<std::size_t>(0, taps.size() - 1)(chances)];
        game.send(fmt::format("tap {} {}", at.x, at.y));
    } else {
        // A dialog with nothing to accept is closed. With no dialog a single frame is sent, which
        // keeps the number of commands at two.
        game.send(sight["dialog"].is_null() ? "frames 1" : "back");
    }
    game.send("frames " + std::to_string(frames));
}

/// What the stored save holds, together with what waits in the stored queue to be granted.
struct Holdings {
    std::int64_t coins = 0, bux = 0, chips = 0;
    /// The club's gold roofs.
    int goldRoofs = 0;
    int waiting = 0;

    bool operator==(const Holdings& other) const {
        // The waiting count is left out because moving a gift from the queue to the tower must not
        // change the total: 25 bux count the same before and after the grant.
        return std::tie(coins, bux, chips, goldRoofs) == std::tie(other.coins, other.bux, other.chips, other.goldRoofs);
    }
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.coins << " coins, " << held.bux << " bux, " << held.chips << " chips, " << held.goldRoofs
               << " gold roofs, " << held.waiting << " waiting";
}

constexpr int GOLD_ROOF = 18;

// Reads the folder without a game, so the program using it must have ended. A save that cannot be
// read throws, which fails the test.
Holdings storedIn(const std::filesystem::path& folder) {
    const SqlitePreferences stored(folder);
    const PlayerValues values = PlayerSave::FromBlock(stored.getString("zorvel").value_or("")).value().values;
    // Roofs are counted rather than looked up, so a reward granted twice shows as 2.
    Holdings held{values.coins, values.bux, values.chips, int(std::ranges::count(values.roofs, GOLD_ROOF))};
    const Json queue = Json::parse(stored.getString(ZSyncItems::PENDING_KEY).value_or(R"({"items":[],"rewards":[]})"));
    const auto add = [&](const std::string& item) {
        // With b:25 the amount goes to bux and with c:20 to coins. Everything else counts as
        // chips, so a test that uses this may send no other kinds. A third field, as in a tip, is
        // ignored.
        const auto fields = split(item, ':');
        const std::int64_t amount = parseInt(fields.at(1)).value();
        (fields[0] == "b" ? held.bux : fields[0] == "c" ? held.coins : held.chips) += amount;
        ++held.waiting;
    };
    for (const Json& item : queue.at("items")) add(item.at("item"));
    for (const Json& reward : queue.at("rewards")) {
        add(reward.at("item"));
        ++held.goldRoofs;
    }
    return held;
}

/// ZORVEL_FUZZ_SEED varies the moments of the kills.
unsigned fuzzSeed() {
    const char* chosen = std::getenv("ZORVEL_FUZZ_SEED");
    // The seed is 1 unless chosen, so the random choices repeat from run to run. The kills timed
    // by a sleep still vary with the machine.
    return chosen ? unsigned(parseInt(chosen).value()) : 1;
}

std::string utcText(Ticks moment) {
    const Date day = dateOf(moment);
    // Time since midnight. For 3,661 seconds the divisions below give 01:01:01.
    const Ticks time = moment - ticksOf(day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", day.year, day.month, day.day, time / TICKS_PER_HOUR,
                       time / TICKS_PER_MINUTE % 60, time / TICKS_PER_SECOND % 60);
}

TEST_F(Online, AGameKilledAtAnyMomentGrantsEachGiftTipAndRewardOnce) {
    Device owner(service, towerWith({})), visitor(service, towerWith({}));
    owner.play([](Game& game) {
        bool joined = false;
        // Belonging to a club is what earns the reward once the event is over. No score is needed.
        PXGlobalEvent::updateGroup("owls", [&](bool success) { joined = success; });
        game.playUntil([&] { return joined; });
    });
    service.advance(8 * TICKS_PER_DAY);
    for (const char* gift : {"b:25", "chip:10", "c:1500", "b:5", "c:20"}) service.gift(owner.id, gift);
    visitor.play([&](Game& game) {
        for (int tips = 0; tips < 3; ++tips) tip(game, owner.id);
    });
    // The starting million coins, 100,000 bux and 1,000 chips, plus the gifts (25 + 5 bux, 1,500 +
    // 20 coins, 10 chips), three tips of one chip and the club's 50 chips with its roof.
    const Holdings expected{.coins = 1'001'520, .bux = 100'030, .chips = 1000 + 10 + 3 + 50, .goldRoofs = 1};

    std::signal(SIGPIPE, SIG_IGN);
    std::mt19937 chances(fuzzSeed());
    // The upper bound is included, so within(4) is 0 one time in five and within(1) is an even
    // chance.
    const auto within = [&](int most) { return std::uniform_int_distribution(0, most)(chances); };
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < deadline; ++round) {
        // Each round starts a minute later on the clock than the one before, so time never runs
        // backwards for the stored save.
        GameProgram game({"--data", owner.folder(), "--size", "320x480", "--seed", std::to_string(chances()), "--clock",
                          utcText(service.now() + (round + 1) * TICKS_PER_MINUTE)});
        if (round > 0 && within(4) == 0) {
            // While the queues are read back.
            std::this_thread::sleep_for(std::chrono::milliseconds(within(500)));
        } else {
            // Until the items have arrived, a kill loses them with the service's reply.
            for (int frames = 0; round == 0 && giftTaps(game.ask("see")).empty(); frames += 10) {
                // Ten frames go by on each pass, so the wait is given up after 180 of them.
                ASSERT_LT(frames, 1800) << "nothing arrived";
                game.ask("frames 10");
            }
            // The gift note slides into place.
            game.ask("frames 90");
            for (int step = within(1); step > 0; --step) {
                // A full step that is not interrupted. Both answers are read, so that the next
                // look at the screen gets its own reply.
                act(game, chances);
                game.answer();
                game.answer();
            }
            if (within(1) == 0) {
                // Just after a frame was stored: the tap's own, in which the grant is made, or one of those after it.
                act(game, chances, within(3));
                // Waiting for both answers means the frames are done, so the kill lands right
                // after them.
                game.answer();
                game.answer();
            } else {
                // Within a frame, or between them.
                act(game, chances);
                // The answers are not awaited, so the kill can fall anywhere in the work, up to
                // three milliseconds after the commands were sent.
                std::this_thread::sleep_for(std::chrono::microseconds(within(3000)));
            }
        }
        game.kill();

        const Holdings held = storedIn(owner.folder());
        // This must hold after every kill. A gift stored as granted but still in the queue would
        // be counted twice, and one that left the queue before its grant was stored would be
        // missing.
        ASSERT_EQ(held, expected) << "after round " << round;
        if (held.waiting == 0) break;
    }

    // The rounds ran up to 40 minutes ahead of the service's clock. An hour puts the remaining
    // starts after all of them.
    service.advance(TICKS_PER_HOUR);
    owner.play([](Game& game) {
        // The game plays for a second before each look, because the note needs time to appear,
        // both at the start and after each accepted gift.
        while (game.play(1s), ZNoteMenu::ContainsNote(NoteType::Gift)) {
            game.tapNote("note_gift");
            game.answer("accept");
        }
    });
    owner.play([&](Game& game) {
        game.play(2s);
        EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
        EXPECT_EQ((Holdings{ZPlayer::coins(), ZPlayer::bux(), ZPlayer::chips(),
                            int(std::ranges::count(ZPlayer::roofs(), GOLD_ROOF))}),
                  expected);
    });
    // The comparison of holdings ignores what waits, so the empty queue is checked separately.
    EXPECT_EQ(storedIn(owner.folder()).waiting, 0);
}

} // namespace
} // namespace zorvel
