#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "foundation/ZButton.h"

namespace zorvel {

/// What stays over the tower and every page: the balances, the income, the mission button, and the menu or close
/// button.
class ZHud : public Node, public Singleton<ZHud> {
public:
    /// The height of the bar along the bottom, above which pages keep their content.
    static constexpr float marginBottom = 16;

    ZHud();

    /// Shows the buttons that suit the page stack and the lift ride.
    void RefreshClose();
    /// Where the close button lies, in points of the screen; a page keeps its own buttons out of it.
    Rect closeArea() const;
    /// The shown coins a minute count towards this.
    void SetCPM(int cpm) { _realCPM = cpm; }
    /// Steps the shown amounts towards the true ones, or with `instant` sets the balances at once.
    void UpdateLbls(bool instant);

    /// Slides in the mission button with that special character on it.
    void ShowMission(std::string_view charId);
    void HideMission();
    /// Makes the button say whether the mission is done, and how many things are left.
    void UpdateMissionBadge();
    /// The same, with a fanfare.
    void ShowMissionComplete();
    /// Who is on the button; none when it is hidden.
    const std::optional<std::string>& missionCharId() const { return _missionCharId; }

protected:
    void HandleUpdate() override { UpdateLbls(false); }

private:
    struct Counter {
        Ref<Sprite> icon;
        Ref<ZLabel> label;
        /// How far the number tucks under the icon's blank edge.
        float overlap = 0;
        std::int64_t shown = 0;
    };

    Counter addCounter(std::string_view icon, float overlap);
    Ref<ZButton> addCornerButton(std::string_view element);
    void addMissionButton();
    void layOutCounters();
    void HandleMissionButton();

    Counter _coins, _bux, _chips;
    Ref<Node> _income;
    Ref<ZLabel> _cpmAmt;
    std::int64_t _dispCPM = 0;
    int _realCPM = 0;
    double _lastUpdate = 0;

    Ref<ZButton> _closeButton, _menuButton;
    Ref<Node> _missionCont;
    Ref<ZButton> _missionBtn, _missionDoneBtn;
    Ref<Sprite> _missionBadge;
    Ref<ZLabel> _missionBadgeLbl;
    Ref<Node> _missionChar;
    std::optional<std::string> _missionCharId;
};

} // namespace zorvel
