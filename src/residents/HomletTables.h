#pragma once

#include <span>
#include <string_view>

#include "engine/Color.h"

/// What a resident's seed picks from. Saves hold only the seed, so adding, removing or moving an entry
/// changes the residents of every stored tower.
namespace zorvel::homletTables {

std::span<const Color> skinColors();
/// Shoes take their colour from this table too.
std::span<const Color> hairColors();

std::span<const std::string_view> maleNames();
std::span<const std::string_view> femaleNames();
std::span<const std::string_view> lastNames();
std::span<const std::string_view> cities();

} // namespace zorvel::homletTables
