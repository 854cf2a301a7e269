#pragma once

#include <vector>

#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZPage.h"
#include "platform/App.h"

namespace zorvel {

/// The running game, and the owner of all its state.
class ZGame : public App, public Listener, public Singleton<ZGame> {
public:
    /// Starts the game on the current host.
    ZGame();

    void frame(const FrameInput& input) override;
    void draw(Renderer& renderer) override { _scene.draw(renderer); }
    void setPaused(bool paused) override;

    static void PushPage(ZPage* page);
    static void PopPage();
    /// Null when no page is open.
    static ZPage* TopPage();

private:
    // Everything that holds a node comes after the scene, and so goes before it.
    Scene _scene;
    PXSoundManager _sound;
    Node& _stage = _scene.addStage();
    Node& _pageStage = _scene.addStage();
    Node& _hudStage = _scene.addStage();
    Node& _dlgStage = _scene.addStage();
    std::vector<Ref<ZPage>> _pageStack;
};

} // namespace zorvel
