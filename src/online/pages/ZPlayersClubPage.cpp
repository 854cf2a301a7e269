/*
 * Shows the players club's event: the standing of the club and the player, the leaderboards, and
 * what can be won. The first page shows ranks already at hand or else fetches them, and the reply
 * leads to the standing, to the invitation to join, or to a regret that closes the page. Joining
 * and changing club use the same dialog, and success fetches the details again. The standing's
 * buttons open the leaderboard page, which fetches the boards if there are none and redraws itself
 * for each tab. Each view clears the page before it draws, so pointers to the former view's nodes
 * must not be kept.
 */
#include "online/pages/ZPlayersClubPage.h"

#include <fmt/core.h>

#include "engine/Random.h"
#include "foundation/PriceTag.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "online/ZGlobalEvent.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZMission.h"

namespace zorvel {
namespace {

using Board = PXGlobalEventLBType;

constexpr Vec2 SIGN{0, ZHud::marginBottom / 2};
constexpr Color SCORE_COLOR = Color::rgb(78, 255, 0);
constexpr Color ENGRAVED = Color::rgb(116, 66, 6), ENGRAVED_EDGE = Color::rgb(254, 191, 68);

/// These count from the sign's centre.
constexpr float FLOOR_NAME_Y = 73.5f, TIME_LEFT_Y = 60, CLUB_NAME_Y = 40;
constexpr float CLUB_TOTAL_Y = 2, CLUB_RANK_Y = -20, PLAYER_TOTAL_Y = -58, PLAYER_RANK_Y = -80;
constexpr Vec2 INFO_BUTTON{-55, -95};
constexpr float JOIN_Y = 34, INTRO_Y = -44;
constexpr float BOARD_Y = 4, FIRST_ROW_Y = 70, ROW_STEP = 20, TABS_Y = -88, TAB_X = 30;
constexpr int TEXT_WIDTH = 110;

constexpr float REWARDS_TITLE_Y = 98, FIRST_REWARD_Y = 82, REWARD_STEP = 44;

/// Null when no event is live, or its floor is unknown here.
const FloorInfo* eventFloor() {
    // Reloaded on each call, so that the floor and the end time read after it belong to the same
    // details.
    ZGlobalEvent::reloadFromDetails();
    const int id = ZGlobalEvent::floorID();
    // Id 0 counts as no event. The lower bound also keeps a negative id from becoming a huge index
    // in the cast.
    return id > 0 && id < ZFloorData::NUM_FLOORS ? &ZFloorData::info[std::size_t(id)] : nullptr;
}

// Draws a total on its plate and, below it, a button that opens the matching board. Rank 12 on the
// global board reads "#12 in world"; a rank of 0 or less reads "Update Pending", and the button
// works all the same.
void addStanding(Node& sign, float totalY, std::string_view plate, int total, float rankY, int rank, Board board) {
    sign.addAt<Sprite>({0, totalY}, plate)->add<ZLabel>(withThousands(total), SCORE_COLOR);
    const auto button = sign.addAt<ZButton>({0, rankY}, "mission_collect");
    const std::string place = fmt::format("#{} in {}", withThousands(rank), board == Board::Global ? "world" : "club");
    button->AddLabel(rank > 0 ? place : "Update Pending", SCORE_COLOR)->shrinkToFit(button->width());
    button->SignalRelease.connect([board] { ZGame::PushPage(make<ZPlayersClubLBPage>(board)); });
}

} // namespace

ZPlayersClubPage::ZPlayersClubPage() {
    ZMission::reportVisit(GameScreen::PlayersClub);
}

void ZPlayersClubPage::Start() {
    // Null until ranks have been fetched; when they are there, the page opens without a request.
    const PXGlobalEventRanks* ranks = PXGlobalEvent::eventRanks();
    ranks ? showPlayerClub(*ranks) : loadDetails();
}

void ZPlayersClubPage::loadDetails() {
    removeAllChildren();
    addMenuBackground(true);
    PXGlobalEvent::updateEventDetails(waiting("Loading...", [this](bool success, bool registered) {
        // The ranks are read without a check, so a reply that reports success and a registered
        // player must have left them in place.
        if (success) return registered ? showPlayerClub(*PXGlobalEvent::eventRanks()) : showRegisterPage();
        const auto regret = ZDialog::create("There was an error. Please try again later.");
        // The page stays until the player has answered, since closing it is left to the dialog's
        // signal.
        regret->SignalSelection.connect(this, [this] { ZGame::closePage(this); });
        ZDialogQueue::addDialog(regret);
    }));
}

// Empties the page and gives back the new sign, so callers must add their own parts after this
// call; anything added before it is lost. The sign belongs to the page and lasts until the next
// clearing.
Node& ZPlayersClubPage::addSign() {
    removeAllChildren();
    addMenuBackground(true);
    Node& sign = *addAt<Sprite>(SIGN, "playersclub");
    if (const FloorInfo* floor = eventFloor()) {
        sign.addAt<ZLabel>({0, FLOOR_NAME_Y}, floor->name, ENGRAVED, ENGRAVED_EDGE);
        // Whole seconds; the division drops the rest.
        const std::int64_t seconds = (ZGlobalEvent::endTime() - utcNow()) / TICKS_PER_SECOND;
        sign.addAt<ZLabel>({0, TIME_LEFT_Y}, PXUtils::secondsToString(seconds) + " left", colors::YELLOW,
                           colors::CLEAR);
    }
    return sign;
}

void ZPlayersClubPage::showPlayerClub(const PXGlobalEventRanks& ranks) {
    // Kept for the join dialog, which offers this name as its text and takes the same name as no
    // change.
    _groupName = ranks.group_name;
    const bool available = eventFloor();
    // The end time is looked at only when the event's floor is known. In both cases the player is
    // told why and the page closes, with no sign drawn.
    if (!available || ZGlobalEvent::endTime() < utcNow()) {
        ZDialogQueue::Dlg(available ? "Current event has ended. A new event will begin sortly."
                                    : "Players Clubs is unavilable at this time please try again later.");
        return ZGame::closePage(this);
    }

    Node& sign = addSign();
    const auto name = sign.addAt<ZButton>({0, CLUB_NAME_Y}, "playersclub_name");
    name->AddLabel("#" + ranks.group_name, SCORE_COLOR)->shrinkToFit(name->width() - 24);
    // The club's name doubles as the button for changing club.
    name->SignalRelease.connect(this, &ZPlayersClubPage::HandleJoinBtn);
    addStanding(sign, CLUB_TOTAL_Y, "playersclub_clubtotal", ranks.group_total, CLUB_RANK_Y, ranks.group_rank,
                Board::Global);
    addStanding(sign, PLAYER_TOTAL_Y, "playersclub_playertotal", ranks.player_total, PLAYER_RANK_Y, ranks.player_rank,
                Board::Group);
    addButton(SIGN + INFO_BUTTON, "info_button", [] { ZGame::PushPage(make<ZPlayersClubInfoPage>()); });
}

void ZPlayersClubPage::showRegisterPage() {
    // The label starts empty because the wrapping below supplies its text.
    const auto intro = addSign().addAt<Sprite>({0, INTRO_Y}, "playersclub_text")->add<ZLabel>("");
    PXUtils::WrapTxt(*intro,
                     "Welcome to the players club! Join up with an existing club or create your own and go head to "
                     "head against other clubs for top winnings in a chosen game!",
                     TEXT_WIDTH);
    addButton(SIGN + Vec2{0, JOIN_Y}, "dialog_button", &ZPlayersClubPage::HandleJoinBtn)->AddLabel("join");
}

void ZPlayersClubPage::HandleJoinBtn() {
    const auto question = ZDialog::create("Enter Group Name", "Cancel,Submit");
    question->lblFilter = PXStringFilterType::GroupStr;
    question->AddTextInput(std::nullopt, "#");
    // Offers the present club's name, or a random character's name to a player without one. It
    // goes through the filter set for typing, so the offer holds nothing that the filter would
    // take out of typed text.
    question->setInputText(PXUtils::filterString(
        _groupName.value_or(sharedRandom().pick(ZCharacterTable::instance->characters).name), question->lblFilter));
    question->SignalSelection.connect(this, &ZPlayersClubPage::HandleJoinDlg);
    ZDialogQueue::addDialog(question);
}

// Cancel is checked first, so it raises no complaint about an empty field. An unchanged name ends
// here without a request; before the first joining `_groupName` is empty and equals no name.
void ZPlayersClubPage::HandleJoinDlg(ZDialog* dialog) {
    const std::string name = dialog->inputText();
    if (dialog->buttonIdx != 1) return;
    if (name.empty()) return ZDialogQueue::Dlg("Please enter group name.");
    if (name == _groupName) return;

    // The boards at hand list the former club's members, and `displayLB` would go on showing them,
    // as it fetches only when there are none.
    PXGlobalEvent::clearLBCache();
    PXGlobalEvent::updateGroup(name, waiting("Loading", [this](bool success) {
                                   // Not `Start`, which would be content with ranks already at
                                   // hand.
                                   if (success) return loadDetails();
                                   ZDialogQueue::Dlg("There was an error registering. Please try again later.");
                               }));
}

// Records the type first, because the reply to a request draws by `_lbType`. After a fetch it
// calls itself again and this time finds the boards. They hold each type, so a change of tab needs
// no new request while they last.
void ZPlayersClubLBPage::displayLB(Board type) {
    _lbType = type;
    removeAllChildren();
    addMenuBackground(true);
    const PXGlobalEventLeaderboards* boards = PXGlobalEvent::eventLeaderboards();
    if (!boards) {
        PXGlobalEvent::updateEventLeaderboards(waiting("Loading...", [this](bool success) {
            if (success) return displayLB(_lbType);
            ZDialogQueue::Dlg("Leaderboards not available at this time.");
            ZGame::closePage(this);
        }));
        return;
    }

    addRows(*addAt<Sprite>(SIGN, "playersclub"), *boards);
    const auto addTab = [this](float x, std::string_view caption, Board board) {
        const auto tab = addButton(SIGN + Vec2{x, TABS_Y}, "dialog_button", [this, board] { displayLB(board); });
        tab->AddLabel(caption);
        // Grey marks the tab that is being shown.
        if (board == _lbType) tab->setColor(colors::GREY);
    };
    // The tabs stay within one kind, clubs or players. `listsClubs` compares enum values, so the
    // club boards must come up to `Global_Top` and the player boards after it.
    addTab(-TAB_X, listsClubs() ? "Our Club" : "My Rank", listsClubs() ? Board::Global : Board::Group);
    addTab(TAB_X, listsClubs() ? "Top Clubs" : "Top Ranks", listsClubs() ? Board::Global_Top : Board::Group_Top);
}

void ZPlayersClubLBPage::addRows(Node& sign, const PXGlobalEventLeaderboards& boards) const {
    // Half the list's width less a margin of 4: a list 120 wide gives 56, and texts run from -56
    // to 56.
    const float edge = sign.addAt<Sprite>({0, BOARD_Y}, "playersclub_list")->width() / 2 - 4;
    const auto& rows = boards.leaderboardWithType(_lbType);
    if (rows.empty()) sign.addAt<ZLabel>({0, BOARD_Y}, "Update Pending.");

    // Each row takes 20 units: the first has its name at 70 and its score at 60, the second at 50
    // and 40.
    for (float y = FIRST_ROW_Y; const PXGlobalEventLBItem& row : rows) {
        const bool own = row.name == (listsClubs() ? boards.group_name : ZPlayer::playerID());
        // Another club's name is shown only if it is whitelisted; otherwise the row keeps its rank
        // and score with the name left blank. On player boards the row's name is a player's code,
        // which is turned into a friend's name.
        const std::string name =
            listsClubs() ? (own || row.whitelist ? "#" + row.name : "") : (own ? "me" : ZPlayer::friendName(row.name));
        const Color color = own ? colors::GREEN : colors::WHITE;
        sign.addAt<ZLabel>({-edge, y}, withThousands(row.rank) + ". " + name, anchors::LEFT, color)
            ->shrinkToFit(2 * edge);
        sign.addAt<ZLabel>({edge, y - ROW_STEP / 2}, withThousands(row.score), anchors::RIGHT, color);
        y -= ROW_STEP;
    }
}

ZPlayersClubInfoPage::ZPlayersClubInfoPage() {
    // Plain texts, tied to no rule here. The rank bounds and the 30 members repeat `CLUB_ROOFS`
    // and `RewardLimit` of `ZSyncItems`, so a change there needs one here.
    constexpr std::pair<std::string_view, std::string_view> REWARDS[] = {
        {"Club #1\n (top 30 members)", "50 + Special Roof"},
        {"Clubs #2-#10\n (top 30 members)", "25 + Special Roof"},
        {"Clubs #11-#100\n (top 30 members)", "10 + Special Roof"},
        {"All Participants", "5"},
    };
    addMenuBackground(false);
    addAt<ZLabel>({0, REWARDS_TITLE_Y}, "Players Club Rewards:", colors::YELLOW);
    for (float y = FIRST_REWARD_Y; const auto& [who, prize] : REWARDS) {
        const auto label = addAt<ZLabel>({0, y}, who, anchors::TOP);
        // Set 6 below the caption's measured height, so the tag moves down for captions of two
        // lines.
        addAt<PriceTag>({0, y - label->textRect().height - 6})->show("chip", prize);
        y -= REWARD_STEP;
    }
}

} // namespace zorvel
