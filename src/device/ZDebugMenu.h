#pragma once

#include <vector>

#include "foundation/ZPage.h"

namespace zorvel {

/// The developers' commands, as one flowing text of labels to touch.
class ZDebugMenu : public ZPage {
public:
    ZDebugMenu();

protected:
    bool HandleSingleTouchBegan(const Touch& touch) override;

private:
    std::vector<Ref<ZLabel>> _labels;
};

} // namespace zorvel
