#pragma once

#include "tower/pages/FloorPage.h"

namespace zorvel {

/// A hotel's page: its three beds. Opening it checks out whoever is due.
class ZHotelFloorInfo : public FloorPage {
public:
    explicit ZHotelFloorInfo(ZFloor* floor);

    /// Follows guests who come and go while the page is open.
    void Update() override;

private:
    void CreateButtons() override;
    void handleGuestButton(int bed);

    std::array<Ref<ZHomlet>, ZFloor::HotelRoomSize> _shownGuests;
};

} // namespace zorvel
