#pragma once

#include <vector>

#include "foundation/ZPage.h"

namespace zorvel {

/// The player's five settings, and the game's version.
class ZOptionsPage : public ZPage {
public:
    ZOptionsPage();

    /// A box follows its setting, whoever changes that.
    void Update() override;

protected:
    bool HandleSingleTouchBegan(const Touch& touch) override;

private:
    struct Row {
        Ref<ZButton> box;
        Ref<ZLabel> caption;
    };

    std::vector<Row> _rows;
};

} // namespace zorvel
