#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/audio/Clip.h"

namespace zorvel::bake::audio {

/// How steps become seconds.
struct Meter {
    double step = 0; ///< Seconds to each step. 0 counts in bars, which their steps share evenly.
    double tempo = 120;
    double beats = 4;
    double swing = 0.5; ///< The share of a beat that its first half takes.
};

/// A word of a line of music with the time that it takes, holds included.
struct Step {
    std::string word;
    int transpose = 0;
    const Statement* source = nullptr;
    double start = 0;
    double end = 0;
};

/// Steps one after another, from time 0.
using Line = std::vector<Step>;

/// The chords and riffs that a file has named, and the reading of notes with them.
class Notation {
public:
    void addChord(const Statement& statement);
    /// The block must outlive this object and the lines that it reads.
    void addRiff(const Block& block);

    /// Adds the steps that follow the statement's keyword to the end of `line`.
    void extend(Line& line, const Statement& statement, const Meter& meter) const;

    /// The notes of `step`, for which `changes` say what the chord is.
    std::vector<Note> notesOf(const Step& step, const Line& changes) const;

private:
    struct Chord {
        std::vector<int> pitches;
        std::vector<int> voicing; ///< The pitches without the bass.
    };

    void expand(Line& steps, const Statement& statement, size_t skipped) const;
    const Chord& chordOf(const Step& step) const;
    std::vector<int> pitchesOf(const std::string& word, const Step& step, const Line& changes) const;

    std::map<std::string, Chord> _chords;
    std::map<std::string, Line> _riffs;
};

} // namespace zorvel::bake::audio
