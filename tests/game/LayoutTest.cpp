// Every page the player can reach, at the sizes of small, common and large phones: no text may lie under the HUD's
// close button, over other text, or past the screen's edges. Text is judged by the signs drawn, so that the blank
// between two lines does not count.
#include <fmt/core.h>

#include "catalogue/ZElevatorData.h"
#include "catalogue/ZRoofData.h"
#include "engine/Screen.h"
#include "feed/ZCHPost.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "residents/MissionRows.h"
#include "residents/ZMission.h"
#include "support/Game.h"
#include "sync/LocalSync.h"
#include "tower/pages/ZHotelFloorInfo.h"
#include "tower/pages/ZLobbyFloorInfo.h"
#include "tower/pages/ZStockFloorInfo.h"
#include "tower/pages/ZUpgradesMenu.h"

namespace zorvel {
namespace {

// The first size is 2:3 and the other two are 9:16, so both shapes of screen are tried, the taller
// one at two scales. Layout crosses this list with its pages, and CatalogueText runs once for each
// entry, so a size added here reaches both suites.
constexpr PixelSize SIZES[] = {{320, 480}, {540, 960}, {1080, 1920}};

// Gives the left and right edges, then the bottom and top ones. The g format drops trailing zeros,
// so an x of 12.0 and a right edge of 40.5 read as 12..40.5.
std::string describe(const Rect& rect) {
    return fmt::format("({:g}..{:g}, {:g}..{:g})", rect.x, rect.right(), rect.y, rect.top());
}

// Line breaks become bars, so that a label of several lines still takes one line of the report: A
// over B reads "A|B".
std::string quoted(const std::string& text) {
    return "\"" + replaceAll(text, "\n", "|") + "\"";
}

// The edges are inclusive: a line that ends exactly at the screen's edge passes. Scrolling waives
// the vertical check alone; a scrolling line that is too wide still fails.
bool onScreen(const Rect& line, bool scrolls) {
    const Rect all = screen().rect();
    return line.x >= all.x && line.right() <= all.right() && (scrolls || (line.y >= all.y && line.top() <= all.top()));
}

/// One line for each line of text that lies under the close button or off the screen, and for each two that meet.
/// What scrolls may pass under the button and off the top or bottom: a list runs down to the HUD's bar, a tower is
/// taller than the screen.
std::vector<std::string> collisions(const Game& game) {
    std::vector<std::string> found;
    const std::vector<Writing> labels = game.writing();
    // Empty on a page that draws no close button; the check against it is then skipped.
    const std::optional<Rect> close = game.findSprite("hud_close");
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        for (const Rect& line : label->lines) {
            if (!onScreen(line, label->scrolls))
                found.push_back(quoted(label->text) + " at " + describe(line) + " runs off the screen");
            if (close && !label->scrolls && line.overlaps(*close))
                found.push_back(quoted(label->text) + " at " + describe(line) + " lies under CLOSE at " +
                                describe(*close));
            // Starting after the current label reports each pair once: labels A, B and C give A-B,
            // A-C and B-C. It also keeps the lines of one label from being compared with one
            // another. Scrolling labels get no exemption here, since text over text cannot be read
            // wherever it is.
            for (auto other = std::next(label); other != labels.end(); ++other) {
                for (const Rect& otherLine : other->lines) {
                    if (line.overlaps(otherLine))
                        found.push_back(quoted(label->text) + " at " + describe(line) + " meets " +
                                        quoted(other->text) + " at " + describe(otherLine));
                }
            }
        }
    }
    return found;
}

// The player's tower: a shop, a hotel and the three games, a visitor in the lobby.
PlayerSave tower() {
    // The default save of a Page, and the base that onMission() and activated() add to. The pages
    // open its floors by these ids, so a floor taken out here breaks the rows of PAGES that use
    // it.
    return withVisitor(
        towerWith({stocked(PIZZERIA), staffed(HOTEL), stocked(SLOTS), stocked(POKER), stocked(BLACKJACK)}),
        VIPType::Applicant, PIZZERIA);
}

/// A grown tower, with an order on its way, a place to hire for and a full lobby.
PlayerSave busy() {
    FloorSave pizzeria = stocked(PIZZERIA, 30'000, 10);
    // Tier 1 must hold nothing while its order is under way. The order is dated one minute before
    // NOON.
    pizzeria.tiers[1] = {};
    pizzeria.stockingTier = 1;
    pizzeria.stockingStartTime = NOON - TICKS_PER_MINUTE;
    // The vacant slot is what gives the floor's page the "hire" label that the Hiring row taps.
    pizzeria.slots[2] = {};
    PlayerSave save = towerWith({pizzeria, staffed(HOTEL, 10), stocked(SLOTS, 30'000, 10)});
    // withVisitor() returns the changed save, so the result is fed into the next call and the
    // visitors add up to five.
    for (const VIPType type :
         {VIPType::Applicant, VIPType::Engineer, VIPType::TravelAgent, VIPType::Deliveryman, VIPType::Bellhop})
        save = withVisitor(save, type, PIZZERIA);
    return save;
}

PlayerSave onMission(MissionType type, bool completed = false) {
    PlayerSave save = tower();
    // Takes the first regular mission of that type. The result is dereferenced unchecked, so the
    // type must occur in the table.
    const MissionRow& row = *std::ranges::find(regularMissionRows(), type, &MissionRow::type);
    // Count and floor type are copied from the row, so that the mission in the save agrees with
    // the one its id names.
    save.mission = {.id = int(row.id), .count = row.count, .floorType = row.floorType, .completed = completed};
    return save;
}

// Needs a save made by onMission(), as the mission is read without a null check. A completed
// mission has another badge, so the flag decides which sprite to tap.
void openMission(Game& game) {
    game.play(1s); // for the button to slide in
    game.tapSprite(ZPlayer::mission()->completed ? "missionbadgedone" : "missionbadge");
}

void openResident(Game& game) {
    game.openMenu("menu_pipbuilder");
    // The name is read from the game instead of being written here, so the test does not depend on
    // how residents are named. Bed 0 of the pizzeria must be taken.
    game.tapLabel(game.floor(PIZZERIA).GuestAtBed(0)->name());
}

// Tabs are numbered 0 for lifts, 1 for roofs and 2 for lobbies. Open pages are closed first, so
// that the shop does not lie over a page left by an earlier call.
void openUpgrades(Game& game, int tab) {
    game.closePages();
    ZGame::PushPage(make<ZUpgradesMenu>(tab));
}

/// The shop's next item, which the player does not own.
void openOffer(Game& game, int tab) {
    openUpgrades(game, tab);
    game.tapSprite("arrow_button");
}

void openGame(Game& game, int floorId) {
    game.openFloor(floorId);
    game.tapSprite("playgame");
}

void openFeed(Game& game) {
    // One post for each kind of media, so that the feed shows a plain post, one with a picture and
    // one with a link together. They are published before the page opens. Each kind needs at least
    // one template, since the search result is dereferenced unchecked.
    for (const PostMediaType media : {PostMediaType::None, PostMediaType::AtlasImage, PostMediaType::WWWLink}) {
        const auto& posts = ZChatterlyPostData::posts;
        ZCHPost::publish(&*std::ranges::find(posts, media, &PostTemplate::mediaType), make<ZHomlet>(12345));
    }
    game.openMenu("menu_chatterly");
}

void openClub(Game& game) {
    game.openMenu("menu_playersclub");
    // The invitation depends on the service's answer, so it is awaited by what it shows. Waiting
    // for the dialog to go as well keeps the next tap from landing on it.
    game.playUntil([&] { return game.findLabel("join") && game.dialog().empty(); });
}

void joinClub(Game& game) {
    openClub(game);
    game.tapLabel("join");
    // The backspaces empty the field of up to 32 characters before the new name is typed; without
    // them it would be added to whatever the field already holds.
    game.enter(std::string(32, '\b') + "High Rollers", "Submit");
    // The page shows the name in lower case behind a hash sign, so the label differs from what was
    // typed.
    game.playUntil([&] { return game.findLabel("#high rollers") && game.dialog().empty(); });
}

// The button is the caption of the player's rank, which is on the club's page only after joining.
// The board counts as loaded once its first place, "1. ", can be read.
void openBoard(Game& game, std::string_view button) {
    joinClub(game);
    game.tapLabel(button);
    game.playUntil([&] { return game.seesText("1. ") && game.dialog().empty(); });
}

void openFriends(Game& game) {
    ZPlayer::CheckFriendMeta(true);
    // A friend is stored as name, bar, code. Cutting four characters takes off "ann|", so
    // "ann|b2c3" leaves "b2c3"; a friend whose name is not three letters long would break this.
    // The list is opened only once the facts are there, so that the rows are judged with them
    // filled in.
    game.playUntil([] { return ZPlayer::friendFacts(ZPlayer::friends()[0].substr(4)).isObject(); });
    game.openMenu("menu_friends");
}

// The account is written straight into the save, so the activated form of the cloud page can be
// shown without a network.
PlayerSave activated() {
    PlayerSave save = tower();
    save.values.playerID = "BC12DF";
    save.values.playerEmail = "ann@example.com";
    save.values.playerRegistered = true;
    return save;
}

/// The sync service, which keeps the tower of the player's friend Ann.
class Service {
public:
    // The address has to be in the environment before Ann's game starts. Her game runs until the
    // service has given it a player id, which becomes the friend code, and then quits. The
    // variable stays set for the player's own game, so a Service must outlive that game.
    Service() {
        setenv("ZORVEL_SYNC_HOST", _service.url().c_str(), true);
        Game ann(towerWith({stocked(SLOTS), staffed(HOTEL, 3), stocked(PIZZERIA)}), {.network = true});
        ann.playUntil([] { return !ZPlayer::playerID().empty(); });
        friendCode = ZPlayer::playerID();
        ann.quit();
    }
    ~Service() { unsetenv("ZORVEL_SYNC_HOST"); }

    std::string friendCode;

private:
    LocalSync _service{NOON};
};

/// What the labels of that text draw; none when there is no such label.
std::vector<Rect> inkOf(const Game& game, std::string_view text) {
    // Several labels may share a text; the lines of all of them are gathered.
    std::vector<Rect> lines;
    for (const Writing& label : game.writing()) {
        if (label.text == text) lines.insert(lines.end(), label.lines.begin(), label.lines.end());
    }
    return lines;
}

TEST(Writing, IsWhatCanBeRead) {
    Game game(tower());
    game.dismissDialogs();
    // Shows that the label is found while it is in sight, so that its absence further down means
    // something.
    EXPECT_THAT(inkOf(game, "PIZZA ROMA"), Not(IsEmpty()));

    openOffer(game, 0);
    EXPECT_THAT(inkOf(game, "PIZZA ROMA"), IsEmpty()) << "in the tower, behind the shop's shade";
    EXPECT_THAT(inkOf(game, "INSTALLED"), IsEmpty()) << "under the buy button";
    EXPECT_THAT(inkOf(game, "1,000"), Not(IsEmpty()));

    game.openMenu("menu_pipbuilder");
    // Heights run from minus halfHeight at the bottom of the screen, so the bar's top lies
    // marginBottom above that.
    const float barTop = ZHud::marginBottom - screen().halfHeight;
    // Counted because the checks in the loop would pass unnoticed if no label scrolled.
    int rows = 0;
    for (const Writing& label : game.writing()) {
        if (!label.scrolls) continue;
        ++rows;
        for (const Rect& line : label.lines) EXPECT_GE(line.y, barTop) << label.text;
    }
    EXPECT_GT(rows, 0);
}

// One row of PAGES. The name becomes part of a test's name, so it must be unique and hold only
// letters, digits and underscores. The functions are plain pointers, so the lambdas may not
// capture anything. An online page gets a running Service and has Ann among the player's friends.
struct Page {
    const char* name;
    void (*open)(Game&);
    PlayerSave (*save)() = tower;
    bool online = false;
};

const Page PAGES[] = {
    {"Menu", [](Game& game) { game.tapSprite("hud_menu"); }},
    {"Options", [](Game& game) { game.openMenu("menu_settings"); }},
    {"ZoomOut", [](Game& game) { game.openMenu("menu_architect"); }},
    {"Residents", [](Game& game) { game.openMenu("menu_pipbuilder"); }},
    {"Resident", openResident},
    {"Jobs",
     [](Game& game) {
         openResident(game);
         game.tapSprite("pip_focus_job_button");
     }},
    {"Costumes",
     [](Game& game) {
         openResident(game);
         game.tapSprite("pip_focus_activity_button");
     }},
    {"Characters", [](Game& game) { game.openMenu("menu_homlet"); }},
    {"Feed", openFeed},
    {"Cloud", [](Game& game) { game.openMenu("menu_cloud"); }, tower, true},
    {"ActivatedCloud", [](Game& game) { game.openMenu("menu_cloud"); }, activated},
    {"Friends", openFriends, tower, true},
    {"FriendTower",
     [](Game& game) {
         openFriends(game);
         game.tapLabel("ann");
         // Ann's tower comes from the service, so the tap does not open it at once; the page's
         // name tells when it has arrived.
         game.playUntil([&] { return game.page() == "ZFriendPage" && game.dialog().empty(); });
     },
     tower, true},
    {"ClubInvitation", openClub, tower, true},
    {"Club", joinClub, tower, true},
    {"WorldBoard", [](Game& game) { openBoard(game, "#1 in world"); }, tower, true},
    {"ClubBoard", [](Game& game) { openBoard(game, "#1 in club"); }, tower, true},
    {"ClubPrizes",
     [](Game& game) {
         joinClub(game);
         game.tapSprite("info_button");
     },
     tower, true},
    {"LiftShop", [](Game& game) { openUpgrades(game, 0); }},
    {"RoofShop", [](Game& game) { openUpgrades(game, 1); }},
    {"LobbyShop", [](Game& game) { openUpgrades(game, 2); }},
    {"LiftOffer", [](Game& game) { openOffer(game, 0); }},
    {"RoofOffer", [](Game& game) { openOffer(game, 1); }},
    {"LobbyOffer", [](Game& game) { openOffer(game, 2); }},
    {"StockFloor", [](Game& game) { game.openFloor(PIZZERIA); }},
    {"BusyStockFloor", [](Game& game) { game.openFloor(PIZZERIA); }, busy},
    {"Hiring",
     [](Game& game) {
         game.openFloor(PIZZERIA);
         game.tapLabel("hire");
     },
     busy},
    {"HotelFloor", [](Game& game) { game.openFloor(HOTEL); }},
    {"LobbyFloor", [](Game& game) { game.openFloor(100); }},
    {"FullLobbyFloor", [](Game& game) { game.openFloor(100); }, busy},
    {"MoveFloor",
     [](Game& game) {
         game.openFloor(PIZZERIA);
         game.tapSprite("button_move");
     }},
    {"Slots", [](Game& game) { openGame(game, SLOTS); }},
    {"Poker", [](Game& game) { openGame(game, POKER); }},
    {"Blackjack", [](Game& game) { openGame(game, BLACKJACK); }},
    {"PokerHand",
     [](Game& game) {
         openGame(game, POKER);
         game.tapSprite("pokerdeal");
     }},
    {"BlackjackHand",
     [](Game& game) {
         openGame(game, BLACKJACK);
         game.tapSprite("blackjack_deal");
     }},
    {"FindPropsMission", openMission, [] { return onMission(MissionType::FindProps); }},
    {"FindPipsMission", openMission, [] { return onMission(MissionType::FindPips); }},
    {"AddGuestsMission", openMission, [] { return onMission(MissionType::AddGuests); }},
    {"CompletedMission", openMission, [] { return onMission(MissionType::GiveMoney, true); }},
};

struct Case {
    Page page;
    PixelSize size;

    // For example Menu_320x480.
    std::string name() const { return fmt::format("{}_{}x{}", page.name, size.width, size.height); }
    // Found by GoogleTest through argument lookup; a failure then prints the name instead of the
    // raw bytes of the case.
    friend void PrintTo(const Case& shown, std::ostream* out) { *out << shown.name(); }
};

std::vector<Case> everyPageAtEverySize() {
    std::vector<Case> cases;
    for (const Page& page : PAGES) {
        for (const PixelSize size : SIZES) cases.push_back({page, size});
    }
    return cases;
}

class Layout : public testing::TestWithParam<Case> {};

TEST_P(Layout, KeepsTextClear) {
    const auto& [page, size] = GetParam();
    // Stays empty for an offline page. It is declared before the game and so destroyed after it,
    // which keeps the service running for as long as the game may call it.
    std::optional<Service> service;
    PlayerSave save = page.save();
    // Ann's code exists only once her game has been played, so the service is started here, before
    // the player's game loads the save.
    if (page.online) save.values.friends = {"ann|" + service.emplace().friendCode};
    Game game(save, {.size = size, .network = page.online});
    game.dismissDialogs();
    if (page.online) game.playUntil([] { return !ZPlayer::playerID().empty(); });
    page.open(game);
    // Gives slides and late replies time to finish; a dialog that came up meanwhile is then
    // closed, as it would cover the page to be judged.
    game.play(2s);
    game.dismissDialogs();

    // All collisions go into one message, so a single run shows everything wrong with the page.
    std::string report;
    for (const std::string& collision : collisions(game)) report += "\n  " + collision;
    EXPECT_TRUE(report.empty()) << GetParam().name() << " (" << game.page() << "):" << report;
}

INSTANTIATE_TEST_SUITE_P(Pages, Layout, testing::ValuesIn(everyPageAtEverySize()),
                         [](const auto& info) { return info.param.name(); });

/// The same rules for what the catalogues bring: every floor's name and products, every shop item's name and price.
class CatalogueText : public testing::TestWithParam<PixelSize> {
protected:
    /// Adds the collisions on the screen, each after that name.
    void note(const Game& game, const std::string& name) {
        for (const std::string& collision : collisions(game)) report += "\n  " + name + ": " + collision;
    }

    std::string report;
};

TEST_P(CatalogueText, EveryFloorsPageKeepsTextClear) {
    Game game(busyTower(), {.size = GetParam()});
    game.dismissDialogs();
    for (ZFloor* floor : ZPlayer::floors()) {
        // Such a floor has no page to show.
        if (floor->ftype() == FloorType::None) continue;
        if (floor->ftype() == FloorType::Lobby) {
            // The pages are pushed directly, without a tap on the floor, so no floor has to be
            // scrolled into view. Which class is made depends on the type, and whatever is neither
            // lobby nor hotel is shown as a stock floor.
            ZGame::PushPage(make<ZLobbyFloorInfo>(floor));
        } else if (floor->ftype() == FloorType::Hotel) {
            ZGame::PushPage(make<ZHotelFloorInfo>(floor));
        } else {
            ZGame::PushPage(make<ZStockFloorInfo>(floor));
        }
        game.frames(2);
        note(game, std::string(floor->name()));
        // Without this the pages would pile up.
        ZGame::PopPage();
    }
    EXPECT_TRUE(report.empty()) << report;
}

TEST_P(CatalogueText, EveryShopItemKeepsTextClear) {
    Game game(tower(), {.size = GetParam()});
    game.dismissDialogs();
    // In the order of the tabs, since the tab's number is the index.
    const std::size_t counts[] = {ZElevatorData::info.size(), ZRoofData::info.size(),
                                  ZPlayer::FloorInfosWithType(FloorType::Lobby).size()};
    for (int tab = 0; tab < 3; ++tab) {
        openUpgrades(game, tab);
        for (std::size_t item = 0; item < counts[tab]; ++item) {
            game.frames(2);
            note(game, fmt::format("tab {} item {}", tab, item));
            // Both arrows have the same sprite name. The screen's centre is at x 0, so the
            // condition picks the one on the right. The tap follows the check, so the item on show
            // when the tab opens is judged too, and the number in the report counts the taps made
            // before it.
            game.tapSprite("arrow_button", [](const Rect& arrow) { return arrow.x > 0; });
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CatalogueText, testing::ValuesIn(SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace zorvel
