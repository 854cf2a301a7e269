#include "catalogue/ZRoofData.h"

namespace zorvel {

using namespace colors;

// clang-format off
constinit const std::array<RoofInfo, ZRoofData::NUM_ROOFS> ZRoofData::info{{
    {.id = 0, .name = "Crane", .buxcost = 10000, .fwcolors = {RED}},
    {.id = 1, .name = "Blimp Port", .buxcost = 9000, .fwcolors = {RED}},
    {.id = 2, .name = "Pyramid", .buxcost = 6000, .fwcolors = {YELLOW, BLUE}},
    {.id = 3, .name = "Scream Tower", .buxcost = 9000, .fwcolors = {GREEN}},
    {.id = 4, .name = "Eiffel Tower", .buxcost = 8000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 5, .name = "Pip Rock", .buxcost = 8000, .fwcolors = {YELLOW, BLUE, RED}},
    {.id = 6, .name = "Android", .buxcost = 1000, .fwcolors = {Color::rgb(167, 236, 0), WHITE}, .platform = "android"},
    {.id = 7, .name = "Mapple Cube", .buxcost = 1000, .fwcolors = {WHITE, BLUE}, .platform = "iphoneplayer"},
    {.id = 8, .name = "New York", .buxcost = 8000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 9, .name = "Fun Fair", .buxcost = 5000, .fwcolors = {Color::rgb(255, 86, 182), YELLOW, BLUE}},
    {.id = 10, .name = "Prop Hopper", .buxcost = 6000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 11, .name = "Tin Loco", .buxcost = 6000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 12, .name = "China", .buxcost = 10000, .fwcolors = {RED}},
    {.id = 13, .name = "Europe", .buxcost = 6000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 14, .name = "Russia", .buxcost = 6000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 15, .name = "NASA", .buxcost = 10000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 16, .name = "Farm", .buxcost = 6000, .fwcolors = {RED, GREEN, YELLOW}},
    {.id = 17, .name = "Desert Island", .buxcost = 6000, .fwcolors = {BLUE, GREEN}},
    {.id = 18, .name = "Players Club Gold", .buxcost = 1000, .fwcolors = {RED, GREEN, YELLOW}, .platform = "hidden"},
    {.id = 19, .name = "Groovy Ark", .buxcost = 7000, .fwcolors = {RED, GREEN, YELLOW, BLUE, WHITE}},
    {.id = 20, .name = "Players Club Silver", .buxcost = 1000, .fwcolors = {RED, GREEN, YELLOW}, .platform = "hidden"},
    {.id = 21, .name = "Players Club Bronze", .buxcost = 1000, .fwcolors = {RED, GREEN, YELLOW}, .platform = "hidden"},
    {.id = 22, .name = "UFO", .buxcost = 7000, .fwcolors = {GREEN}},
    {.id = 23, .name = "British", .buxcost = 7000, .fwcolors = {GREEN}},
    {.id = 24, .name = "Arc de Triomphe", .buxcost = 8000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 25, .name = "Roman", .buxcost = 7000, .fwcolors = {RED, YELLOW}},
    {.id = 26, .name = "Taj Mahal", .buxcost = 8000, .fwcolors = {WHITE}},
    {.id = 27, .name = "Spooky", .buxcost = 8000, .fwcolors = {GREEN}},
    {.id = 28, .name = "Neon Sign", .buxcost = 10000, .fwcolors = {Color::rgb(255, 0, 234), Color::rgb(0, 168, 255)}},
    {.id = 29, .name = "Galleon", .buxcost = 10000, .fwcolors = {WHITE}},
    {.id = 30, .name = "Statue", .buxcost = 8000, .fwcolors = {WHITE, GREEN}},
    {.id = 31, .name = "Greek Temple", .buxcost = 6000, .fwcolors = {WHITE, BLUE}},
    {.id = 32, .name = "Jungle Temple", .buxcost = 7000, .fwcolors = {WHITE, BLUE}},
    {.id = 33, .name = "Fantasy Castle", .buxcost = 8000, .fwcolors = {WHITE, BLUE}},
    {.id = 34, .name = "Secret Lab", .buxcost = 6000, .fwcolors = {GREEN}},
    {.id = 35, .name = "Dojo", .buxcost = 5000, .fwcolors = {GREEN}},
    {.id = 36, .name = "Halloween", .buxcost = 10000,
     .fwcolors = {Color::rgb(255, 176, 49), Color::rgb(255, 238, 30)}, .holiday = "Halloween"},
    {.id = 37, .name = "Waterpark", .buxcost = 9000, .fwcolors = {WHITE, BLUE}},
    {.id = 38, .name = "Tree", .buxcost = 7000, .fwcolors = {GREEN, YELLOW}},
    {.id = 39, .name = "Monster", .buxcost = 10000, .fwcolors = {RED, WHITE}},
    {.id = 40, .name = "Snowman Roof", .buxcost = 10000, .fwcolors = {WHITE, WHITE}, .holiday = "The Holidays"},
    {.id = 41, .name = "Snowy Roof", .buxcost = 6000, .fwcolors = {WHITE}},
    {.id = 42, .name = "American Flag Roof", .buxcost = 10000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 43, .name = "Dollhouse roof", .buxcost = 4000, .fwcolors = {RED, WHITE, BLUE}},
    {.id = 44, .name = "Beecraft Roof", .chipcost = 500, .fwcolors = {RED, WHITE, BLUE}},
}};
// clang-format on

} // namespace zorvel
