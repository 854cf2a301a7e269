#pragma once

#include <array>

#include "foundation/ZPage.h"

namespace zorvel {

/// The lift, roof and lobby shops under three tabs.
class ZUpgradesMenu : public ZPage {
public:
    static constexpr int pageElevators = 0, pageRoofs = 1, pageLobbies = 2;

    explicit ZUpgradesMenu(int page = pageElevators);

    void Update() override { _curPage->Update(); }

private:
    void showTab(int page);

    std::array<Ref<ZButton>, 3> _tabs;
    Ref<ZPage> _curPage;
};

} // namespace zorvel
