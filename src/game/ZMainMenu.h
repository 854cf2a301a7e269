#pragma once

#include "foundation/ZPage.h"

namespace zorvel {

/// A grid of icons that lead everywhere else.
class ZMainMenu : public ZPage {
public:
    ZMainMenu();

protected:
    bool HandleSingleTouchBegan(const Touch& touch) override;

private:
    Ref<ZLabel> _chatLink;
};

} // namespace zorvel
