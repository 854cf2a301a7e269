#include "game/ZGame.h"

#include "foundation/SharedArt.h"
#include "foundation/ZDialogQueue.h"
#include "platform/Host.h"

namespace zorvel {

ZGame::ZGame() : Singleton(this), _scene(displayScaleFor(host().screenSize())), _sound([] { return std::nullopt; }) {
    loadSharedArt();
    _dlgStage.add<ZDialogQueue>();
}

void ZGame::frame(const FrameInput& input) {
    _scene.beginFrame(input);
    if (ZPage* page = TopPage()) page->Update();
    _scene.endFrame();
}

void ZGame::setPaused(bool paused) {
    if (paused) _scene.cancelTouch();
}

void ZGame::PushPage(ZPage* page) {
    if (ZPage* covered = TopPage()) covered->Pushed();
    instance->_pageStage.removeAllChildren();
    instance->_pageStack.emplace_back(page);
    instance->_pageStage.addChild(page);
    page->Start();
}

void ZGame::PopPage() {
    ZPage* page = TopPage();
    if (!page) return;
    page->RemovedFromStack();
    std::erase(instance->_pageStack, page);
    instance->_pageStage.removeAllChildren();
    if (ZPage* uncovered = TopPage()) {
        instance->_pageStage.addChild(uncovered);
        uncovered->Popped();
    }
}

ZPage* ZGame::TopPage() {
    return instance->_pageStack.empty() ? nullptr : instance->_pageStack.back().get();
}

} // namespace zorvel
