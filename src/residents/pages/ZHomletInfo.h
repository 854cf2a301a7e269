#pragma once

#include "foundation/ZPage.h"
#include "residents/ZHomlet.h"

namespace zorvel {

/// One resident: their dream job and skills, and the buttons that dress, move and evict them.
class ZHomletInfo : public ZPage {
public:
    explicit ZHomletInfo(ZHomlet* pip);

    void Popped() override { showFigure(); }

private:
    void showFigure();
    void addSkillTable();
    Ref<ZButton> addAction(float x, std::string_view element, std::string_view caption);
    void HandleJobButton();
    void HandleEvictButton();

    Ref<ZHomlet> _pip;
    Ref<Sprite> _window;
};

} // namespace zorvel
