#pragma once

#include "bake/audio/Sound.h"

namespace zorvel::bake::audio {

/// Adds the echo of a carpeted lounge, which makes the sound longer. At an `amount` of 1 it is about as loud as the
/// sound itself.
void addRoom(Sound& sound, double amount);

} // namespace zorvel::bake::audio
