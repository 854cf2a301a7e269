/*
 * Puts texts on the clipboard and writes cut-outs of the screen to a file. Picture requests wait
 * in a queue until `captureIfAsked` draws the scene once and serves them all from that capture.
 */
#include "device/PXShareManager.h"

#include "engine/Scene.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace zorvel {
namespace {

/// Whatever of `area` lies on the screen.
Image cutOut(const Image& whole, Rect area) {
    const int left = std::clamp(int(area.x), 0, whole.width);
    // `left` is the lower limit here, so the width is never negative. On a screen 320 wide, an
    // area from 300 with width 50 keeps 300 to 320.
    const int right = std::clamp(int(area.x) + int(area.width), left, whole.width);
    const int bottom = std::clamp(int(area.y), 0, whole.height);
    const int top = std::clamp(int(area.y) + int(area.height), bottom, whole.height);

    Image part{right - left, top - bottom, {}};
    // Rows are stored from the top, but `area` counts from the bottom: in a picture 240 high, 10
    // to 50 means rows 190 to 229.
    for (int row = whole.height - top; row < whole.height - bottom; ++row) {
        const auto start = whole.pixels.begin() + row * whole.width;
        part.pixels.insert(part.pixels.end(), start + left, start + right);
    }
    return part;
}

} // namespace

void PXShareManager::Share(std::string msg) {
    host().setClipboard(msg);
}

void PXShareManager::Share(std::string msg, Rect rct, std::function<void()> onComplete) {
    instance->_requests.push_back({std::move(msg), rct, std::move(onComplete)});
}

Rect PXShareManager::wholeScreen() {
    return {0, 0, float(screen().pixels.width), float(screen().pixels.height)};
}

void PXShareManager::captureIfAsked() {
    if (instance->_requests.empty()) return;
    scene().draw(host().renderer());
    const Image picture = host().renderer().capture();

    // The queue is emptied first, so a request made by `onComplete` waits for the next capture and
    // leaves this loop's list alone.
    for (Request& request : std::exchange(instance->_requests, {})) {
        const Image part = cutOut(picture, request.area);
        if (part.pixels.empty() || !writePng(part, host().dataFolder() / "share.png")) warn("cannot write share.png");
        if (request.onComplete) request.onComplete();
        Share(std::move(request.message));
    }
}

} // namespace zorvel
