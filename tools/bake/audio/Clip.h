#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/audio/Patch.h"
#include "bake/audio/Sound.h"

namespace zorvel::bake::audio {

struct Note {
    double start = 0; ///< Seconds.
    double seconds = 0;
    int pitch = 0;
    double gain = 1;
};

/// A patch's place in a clip, and all that it plays there.
struct Player {
    Patch patch;
    double level = 0; ///< Decibels.
    double pan = 0;   ///< From -1, left, to 1.
    std::vector<Note> notes;
};

/// An effect, a loop or a piece of music, ready to be played.
struct Clip {
    std::string name;
    Statement source;
    std::map<std::string, Player> players;
    double seconds = 0; ///< As written, without what rings on.
    bool loops = false;
    double loudness = -21;
    double room = 0;
    double feel = 0; ///< 0 plays like a machine, 1 like a band.

    /// Mixes the notes and brings the mix to `loudness`. Throws a `SourceError` if that would clip.
    Sound render() const;
};

} // namespace zorvel::bake::audio
