#pragma once

#include "game/ListPage.h"

namespace zorvel {

class ZFloor;
class ZHomlet;

/// The businesses that have room for one resident. A hire also closes the two pages that led here.
class ZJobsList : public ListPage {
public:
    explicit ZJobsList(ZHomlet* applicant);

private:
    void addResidentBar();
    void addFloor(ZFloor* floor);

    Ref<ZHomlet> _pip;
};

} // namespace zorvel
