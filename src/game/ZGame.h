#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/ZPage.h"
#include "platform/App.h"
#include "platform/Time.h"

namespace zorvel {

struct PlayerSave;
class Scene;
class ZTowerPage;

/// The running game, and the owner of all its state: the stages, the page stack, the player and the services.
class ZGame : public App, public Listener, public Singleton<ZGame> {
public:
    /// Starts the game on the current host. Throws when its assets are missing.
    ZGame();
    ~ZGame() override;

    void frame(const FrameInput& input) override;
    void draw(Renderer& renderer) override;
    void setPaused(bool paused) override;

    /// Only the top page is drawn and updated. The tower shows behind it while it is the only one.
    static void PushPage(ZPage* page);
    /// Harmless when no page is open.
    static void PopPage();
    /// Pops that page if it is the top one, as it may no longer be when an answer arrives.
    static void closePage(const ZPage* page);
    static void replacePage(ZPage* page);
    static void popAllPages();
    /// Null when no page is open.
    static ZPage* TopPage();

    static void SaveToDisk();
    /// Saves once this frame's handlers have all run.
    static void saveAtEndOfFrame() { instance->_saveIsDue = true; }
    /// Wipes the preferences. Nothing is saved again in this run.
    static void deleteGame();
    /// Adopts a save text from the cloud if it is whole, has been played more and is no smaller a tower.
    static void OnCloudData(const std::string& cdata, int version);

    /// Follows a "lkzorvel://" link.
    static void HandleUrl(std::string_view url);
    /// Asks for a review, once in each version and not within two days of the first call.
    static void CheckReviewRequest();
    /// A message from the maker, with the picture in that PNG file if it can be read.
    static void DisplayCustomLoftkinAd(std::string_view adText, std::string_view noButtonText,
                                       std::string_view yesButtonText, std::string_view iconPngPath);

private:
    struct Services;

    void loadGame();
    void buildTowerPage();
    void goOnline();
    /// Tears down the running tower and its pages, and goes on with that save.
    static void replaceTower(const PlayerSave& save);
    void showTopPage();
    void handleBackKey();

    void leaveGame();
    void returnGame();
    static void CoinsEarnedDlg(std::int64_t coins);
    static void TimeCheck();
    static void HolidayCheck();

    // Everything that holds a node comes after the scene, and so goes before it.
    std::unique_ptr<Scene> _scene;
    Node& _stage;
    Node& _pageStage;
    Node& _hudStage;
    Node& _dlgStage;
    std::unique_ptr<Services> _services;
    Ref<ZTowerPage> _towerPage;
    std::vector<Ref<ZPage>> _pageStack;

    std::int64_t _leaveCoins = 0;
    Ticks _lastReturnTime = 0;
    double _lastMusicCheckTime = 0;
    bool _saveIsDue = false;
    bool _deleteGame = false;
};

} // namespace zorvel
