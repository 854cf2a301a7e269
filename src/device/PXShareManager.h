#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace zorvel {

/// Shares a text by the clipboard, and a picture as "share.png" in the data folder.
class PXShareManager : public Singleton<PXShareManager> {
public:
    PXShareManager() : Singleton(this) {}

    static void Share(std::string msg);
    /// With a part of the screen as it looks at the end of this frame: `rct` is in pixels from the bottom left corner.
    /// `onComplete` runs after the capture, whether or not that could be written.
    static void Share(std::string msg, Rect rct, std::function<void()> onComplete = {});
    static Rect wholeScreen();

    /// For the end of each frame.
    static void captureIfAsked();

private:
    struct Request {
        std::string message;
        Rect area;
        std::function<void()> onComplete;
    };

    std::vector<Request> _requests;
};

} // namespace zorvel
