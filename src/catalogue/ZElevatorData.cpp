#include "catalogue/ZElevatorData.h"

namespace zorvel {

// clang-format off
constinit const std::array<LiftInfo, ZElevatorData::NUM_ELEVATORS> ZElevatorData::info{{
    {.id = 0, .name = "Trusty Rusty", .buxcost = 1, .yoffset = -12},
    {.id = 1, .name = "Steel Series SE", .buxcost = 1000, .yoffset = -12},
    {.id = 2, .name = "Pullman Prestige", .buxcost = 2000, .yoffset = -12},
    {.id = 3, .name = "Litestripe 3000", .buxcost = 3000, .yoffset = -12},
    {.id = 4, .name = "Disco Lift", .buxcost = 5000, .yoffset = -12},
    {.id = 5, .name = "Egyptian Lift", .buxcost = 4000, .yoffset = -12},
    {.id = 6, .name = "PX200 Commercial Lift", .buxcost = 500, .yoffset = -12},
    {.id = 7, .name = "Insta-Lift 200 SE", .buxcost = 1000, .yoffset = -12},
    {.id = 8, .name = "Ultra-Lift 3000 Extreme", .buxcost = 5000, .yoffset = -12},
    {.id = 9, .name = "Infini-lift lightspeed", .buxcost = 5000, .yoffset = -12},
    {.id = 10, .name = "Glass Lift", .buxcost = 5000, .yoffset = -12},
    {.id = 11, .name = "Police Box", .buxcost = 5000, .yoffset = -12},
    {.id = 12, .name = "Metal Cage", .buxcost = 500, .yoffset = -12},
    {.id = 13, .name = "Halloween Lift", .buxcost = 9000, .yoffset = -12, .holiday = "Halloween"},
    {.id = 14, .name = "Holiday Lift", .buxcost = 9000, .yoffset = -12, .holiday = "The Holidays"},
    {.id = 15, .name = "Marble Lift", .buxcost = 5000, .yoffset = -12},
    {.id = 16, .name = "Hydro Lift", .buxcost = 8000, .yoffset = -256},
    {.id = 17, .name = "Tree Lift", .buxcost = 5000, .yoffset = -12},
    {.id = 18, .name = "Easter Lift", .buxcost = 10000, .yoffset = -6},
    {.id = 19, .name = "USA Lift", .buxcost = 10000, .yoffset = -11},
    {.id = 20, .name = "Monster Creep Elevator", .chipcost = 500, .yoffset = -5, .xDoorOffset = -7, .yDoorOffset = -7},
    {.id = 21, .name = "Diamond Mine Elevator", .chipcost = 500, .yoffset = -5, .xDoorOffset = -7, .yDoorOffset = -7},
}};
// clang-format on

} // namespace zorvel
