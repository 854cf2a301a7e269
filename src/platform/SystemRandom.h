#pragma once

#include <cstdint>

namespace zorvel {

/// 32 bits that nobody can foresee, from the kernel.
std::uint32_t systemRandom();

} // namespace zorvel
