#pragma once

#include <vector>

#include "foundation/ZPage.h"

/// Pages that each show one building block alone. No menu leads to them: a developer pushes the one that is wanted.
namespace zorvel {

class ZFloor;
class ZHomlet;

class ZDebugAnimsPage : public ZPage {
public:
    ZDebugAnimsPage();
};

class ZDebugHomletPage : public ZPage {
public:
    ZDebugHomletPage();

    void Update() override;

private:
    std::vector<Ref<ZHomlet>> _walkers;
};

class ZDebugDialogPage : public ZPage {
public:
    ZDebugDialogPage();
};

/// A touch builds the floor again.
class ZDebugFloorPage : public ZPage {
public:
    ZDebugFloorPage() { build(); }

    void Update() override;

private:
    bool HandleSingleTouchBegan(const Touch&) override;
    void build();

    Ref<ZFloor> _floor;
};

class ZDebugFontPage : public ZPage {
public:
    ZDebugFontPage();
};

} // namespace zorvel
