#pragma once

#include "online/PXGlobalEvent.h"
#include "online/pages/OnlinePage.h"

namespace zorvel {

/// The players club: the invitation to join a club, or the standing of the player and their club.
class ZPlayersClubPage : public OnlinePage {
public:
    ZPlayersClubPage();

    void Start() override;

private:
    void loadDetails();
    /// Gives what stands on the club's sign, with the event's floor and time left when one is live.
    Node& addSign();
    void showPlayerClub(const PXGlobalEventRanks& ranks);
    void showRegisterPage();

    void HandleJoinBtn();
    void HandleJoinDlg(ZDialog* dialog);

    std::optional<std::string> _groupName;
};

/// One leaderboard, with tabs for the two of its kind.
class ZPlayersClubLBPage : public OnlinePage {
public:
    explicit ZPlayersClubLBPage(PXGlobalEventLBType type) : _lbType(type) {}

    void Start() override { displayLB(_lbType); }

private:
    void displayLB(PXGlobalEventLBType type);
    void addRows(Node& sign, const PXGlobalEventLeaderboards& boards) const;
    bool listsClubs() const { return _lbType <= PXGlobalEventLBType::Global_Top; }

    PXGlobalEventLBType _lbType;
};

/// What the clubs can win.
class ZPlayersClubInfoPage : public ZPage {
public:
    ZPlayersClubInfoPage();
};

} // namespace zorvel
