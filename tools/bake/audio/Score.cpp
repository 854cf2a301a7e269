/*
 * Turns the text of the sources into clips in two passes: all patches first, then chords, riffs
 * and clips, file by file in the order in which they are written. ClipReader reads one clip. It
 * lets Notation time the lines of a section, and at the section's end it matches them with the
 * chords and hands the notes to the players. _clip.seconds grows by one section at a time and so
 * says where the next one starts.
 */
#include "bake/audio/Score.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/audio/Notation.h"

namespace zorvel::bake::audio {
namespace {

using Patches = std::map<std::string, Patch>;

/// The words after the keyword. They become a path, which has to stay inside the output folder.
std::string clipName(const Statement& head) {
    std::string name = head.name();
    for (const std::string& word : head.after(2)) name += ' ' + word;
    if (name.starts_with('/') || name.find_first_of(".\\:") != std::string::npos)
        head.fail(fmt::format("'{}' cannot be the name of a clip", name));
    return name;
}

class ClipReader {
public:
    ClipReader(const Patches& patches, const Notation& notation) : _patches(patches), _notation(notation) {}

    Clip read(const Block& block) && {
        // This has to come before readOptions, which writes into the fields of _clip: done later,
        // it would put loudness, room and feel back to their defaults.
        _clip = {.name = clipName(block.head), .source = block.head, .loops = block.head.keyword() == "loop"};
        block.head.readOptions({
            {"step", &_meter.step, 0.005, 10},
            {"tempo", &_meter.tempo, 20, 400},
            {"beats", &_meter.beats, 1, 12},
            {"swing", &_meter.swing, 0.5, 0.75},
            {"loudness", &_clip.loudness, -50, -6},
            {"room", &_clip.room, 0, 1},
            {"feel", &_clip.feel, 0, 3},
        });
        for (const Statement& statement : block.body) readStatement(statement);
        endSection();
        if (_clip.seconds == 0) block.head.fail("the clip has no notes");
        return std::move(_clip);
    }

private:
    void readStatement(const Statement& statement) {
        const std::string& keyword = statement.keyword();
        if (keyword == "mix") {
            Player& mixed = player(statement.name(), statement);
            statement.readOptions({{"level", &mixed.level, -60, 20}, {"pan", &mixed.pan, -1, 1}});
        } else if (keyword == "section") {
            endSection();
            // The new tempo stays for later sections until one names another. Lines above keep
            // their old one, as extend has already fixed their times.
            statement.readOptions({{"tempo", &_meter.tempo, 20, 400}});
        } else if (keyword == "chords") {
            _notation.extend(_changes, statement, _meter);
        } else {
            _notation.extend(_lines[&player(keyword, statement)], statement, _meter);
        }
    }

    Player& player(const std::string& name, const Statement& statement) {
        const auto patch = _patches.find(name);
        if (patch == _patches.end()) statement.fail(fmt::format("there is no patch '{}'", name));
        // A player that exists comes back unchanged, so a mix may stand before or after the lines
        // that it is for.
        return _clip.players.try_emplace(name, Player{.patch = patch->second}).first->second;
    }

    void endSection() {
        double seconds = _changes.empty() ? 0 : _changes.back().end;
        for (const auto& [player, line] : _lines) {
            // This comes before _clip.seconds grows and _changes is cleared, as play needs the one
            // for the section's start and the other for the chords.
            play(*player, line);
            seconds = std::max(seconds, line.back().end);
        }
        _clip.seconds += seconds;
        _lines.clear();
        _changes.clear();
    }

    void play(Player& player, const Line& line) const {
        const int times = timesToFill(line);
        for (int time = 0; time < times; ++time) {
            for (Step step : line) {
                // The step moves to its repeat before its notes are read, so a digit follows the
                // chord of that moment. In the third round of a 2-second line, 0.5 becomes 4.5.
                // Only the finished notes get the section's start added, since _changes counts
                // from 0 in each section.
                step.start += time * line.back().end;
                step.end += time * line.back().end;
                for (Note note : _notation.notesOf(step, _changes)) {
                    note.start += _clip.seconds;
                    player.notes.push_back(note);
                }
            }
        }
    }

    int timesToFill(const Line& line) const {
        if (_changes.empty()) return 1;
        const double times = _changes.back().end / line.back().end;
        if (std::abs(times - std::round(times)) > 1e-6)
            line.back().source->fail("the line that ends here does not fill its section's chords evenly");
        return static_cast<int>(std::lround(times));
    }

    const Patches& _patches;
    const Notation& _notation;
    Clip _clip;
    Meter _meter;
    Line _changes;
    // The keys point into _clip.players, which works because a map keeps its entries in place as
    // others are added.
    std::map<Player*, Line> _lines;
};

void addPatches(Patches& patches, const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
        if (block.head.keyword() == "patch" && !patches.emplace(block.head.name(), Patch::read(block)).second)
            block.head.fail(fmt::format("there is already a patch '{}'", block.head.name()));
    }
}

void addClips(std::vector<Clip>& clips, const std::vector<Block>& blocks, const Patches& patches) {
    Notation notation;
    for (const Block& block : blocks) {
        const std::string& keyword = block.head.keyword();
        if (keyword == "clip" || keyword == "loop") {
            Clip clip = ClipReader(patches, notation).read(block);
            if (std::ranges::count(clips, clip.name, &Clip::name) > 0)
                block.head.fail(fmt::format("there is already a clip '{}'", clip.name));
            clips.push_back(std::move(clip));
        } else if (keyword == "riff") {
            notation.addRiff(block);
        } else if (keyword == "chord") {
            if (!block.body.empty()) block.body.front().fail("a chord takes one line");
            notation.addChord(block.head);
        } else if (keyword != "patch") {
            block.head.fail(fmt::format("expected patch, chord, riff, clip or loop, not '{}'", keyword));
        }
    }
}

} // namespace

std::vector<Clip> readClips(const Sources& sources) {
    // The blocks have to live until all clips are read, as the steps in Notation and ClipReader
    // point to their statements.
    std::vector<std::vector<Block>> files;
    for (const auto& [file, text] : sources) files.push_back(readBlocks(file, text));

    Patches patches;
    for (const auto& blocks : files) addPatches(patches, blocks);
    std::vector<Clip> clips;
    for (const auto& blocks : files) addClips(clips, blocks, patches);
    return clips;
}

} // namespace zorvel::bake::audio
