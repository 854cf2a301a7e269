#pragma once

#include "foundation/ZPage.h"

namespace zorvel {

/// Shows the whole tower, which can still be scrolled, with a button to share it. Making it closes every other page.
class ZZoomOutPage : public ZPage {
public:
    ZZoomOutPage();

protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

private:
    void HandleShareButton();

    Ref<ZButton> _shareBtn;
};

} // namespace zorvel
