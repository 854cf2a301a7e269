/*
 * Reads words of music in two stages: first they get their times, later their pitches. addChord
 * and addRiff store what is named; extend replaces riffs by their steps, cuts the result at bar
 * lines and times each bar. notesOf then turns one timed step into notes and, where a word depends
 * on the harmony, finds the chord in a second timed line. A riff has to be added before the line
 * that uses it, since extend copies its steps at once.
 */
#include "bake/audio/Notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace zorvel::bake::audio {
namespace {

constexpr std::string_view BAR_LINE = "|", HOLD = "-", REST = ".", HIT = "o", WHOLE_CHORD = "x";
constexpr int HIT_PITCH = 69;
constexpr double ACCENT_GAIN = 1.45, GHOST_GAIN = 0.55;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads "c4", "f#5" or "bb2". Middle C is c4, pitch 60.
std::optional<int> pitchNamed(std::string_view name) {
    // The place of a letter is its distance from c in semitones, with spaces for the black keys: d
    // is 2, f 5 and a 9. So a4 gives 12 * 5 + 9 = 69.
    constexpr std::string_view LETTERS = "c d ef g a b";
    if (name.size() < 2 || name.size() > 3 || !isDigit(name.back())) return {};
    const size_t letter = LETTERS.find(name.front());
    if (letter == std::string_view::npos) return {};
    const int natural = 12 * (name.back() - '0' + 1) + static_cast<int>(letter);
    if (name.size() == 2) return natural;
    if (name[1] == '#') return natural + 1;
    if (name[1] == 'b') return natural - 1;
    return {};
}

/// The seconds from the start of a bar of `count` steps to the end of the first `done` of them.
double timeAfter(size_t done, size_t count, const Meter& meter) {
    if (meter.step > 0) return static_cast<double>(done) * meter.step;
    double beats = meter.beats * static_cast<double>(done) / static_cast<double>(count);
    // With two steps to a beat, only the odd boundaries move, so the beats stay in place. At 4
    // beats, 8 steps, tempo 120 and swing 0.6, the first step ends at 0.3 seconds and the second
    // still at 0.5.
    if (static_cast<double>(count) == 2 * meter.beats && done % 2 == 1) beats += meter.swing - 0.5;
    return beats * 60 / meter.tempo;
}

void addBar(Line& line, std::span<const Step> bar, const Meter& meter) {
    const auto beats = static_cast<size_t>(meter.beats);
    // The steps have to divide the beats or the other way round: 4 beats take 1, 2, 4, 8 or 12
    // steps, but not 3 or 6.
    if (meter.step == 0 && bar.size() % beats != 0 && beats % bar.size() != 0)
        bar.front().source->fail(fmt::format("{} steps do not fit a bar of {} beats", bar.size(), beats));

    const double barStart = line.empty() ? 0 : line.back().end;
    for (size_t i = 0; i < bar.size(); ++i) {
        // A hold adds no step but moves the end of the last one, even across a bar line; after a
        // rest it lengthens the rest.
        if (bar[i].word != HOLD) {
            line.push_back(bar[i]);
            line.back().start = barStart + timeAfter(i, bar.size(), meter);
        } else if (line.empty()) {
            bar[i].source->fail("there is nothing to hold");
        }
        line.back().end = barStart + timeAfter(i + 1, bar.size(), meter);
    }
}

} // namespace

void Notation::addChord(const Statement& statement) {
    statement.readOptions({});
    const std::string& name = statement.name();
    if (name.front() < 'A' || name.front() > 'G') statement.fail("a chord's name starts with a capital from A to G");

    Chord chord;
    for (const std::string& word : statement.after(2)) {
        if (word == "/") {
            // What came before the slash stays in `pitches` but leaves the voicing. From "a2 / c4
            // e4", 1 picks a2 and x plays c4 and e4.
            chord.voicing.clear();
            continue;
        }
        const auto pitch = pitchNamed(word);
        if (!pitch) statement.fail(fmt::format("'{}' is not a note", word));
        chord.pitches.push_back(*pitch);
        chord.voicing.push_back(*pitch);
    }
    if (!_chords.emplace(name, chord).second) statement.fail(fmt::format("there is already a chord '{}'", name));
}

void Notation::addRiff(const Block& block) {
    const std::string& name = block.head.name();
    // expand looks for riffs before anything else, so such a name would hide the note, or a
    // one-letter word such as x.
    if (name.size() < 2 || pitchNamed(name)) block.head.fail(fmt::format("'{}' would be taken for a note", name));

    Line steps;
    expand(steps, block.head, 2);
    for (const Statement& statement : block.body) expand(steps, statement, 0);
    if (!_riffs.emplace(name, steps).second) block.head.fail(fmt::format("there is already a riff '{}'", name));
}

void Notation::expand(Line& steps, const Statement& statement, size_t skipped) const {
    statement.readOptions({});
    for (const std::string& word : statement.after(skipped)) {
        const size_t caret = word.find('^');
        const auto riff = _riffs.find(word.substr(0, caret));
        if (riff == _riffs.end()) {
            steps.push_back({.word = word, .source = &statement});
            continue;
        }
        const double shift = caret == std::string::npos ? 0 : statement.number(word.substr(caret + 1), -48, 48);
        for (Step step : riff->second) {
            // Shifts add up through nested riffs: if one holds another with ^12 and is played with
            // ^-5, the inner steps move by 7.
            step.transpose += static_cast<int>(shift);
            steps.push_back(step);
        }
    }
    // Each statement ends its bar, and so does each line of a riff wherever it is used. extend
    // relies on this last bar line: without it, barLine + 1 would step past the end.
    steps.push_back({.word = std::string(BAR_LINE), .source = &statement});
}

void Notation::extend(Line& line, const Statement& statement, const Meter& meter) const {
    Line steps;
    expand(steps, statement, 1);
    for (auto bar = steps.begin(); bar != steps.end();) {
        const auto barLine = std::ranges::find(bar, steps.end(), BAR_LINE, &Step::word);
        if (barLine != bar) addBar(line, {bar, barLine}, meter);
        bar = barLine + 1;
    }
    if (line.empty()) statement.fail(fmt::format("'{}' has no steps", statement.keyword()));
}

std::vector<Note> Notation::notesOf(const Step& step, const Line& changes) const {
    if (step.word == REST) return {};
    std::string words = step.word;
    const double gain = words.ends_with('!') ? ACCENT_GAIN : words.ends_with('?') ? GHOST_GAIN : 1;
    if (gain != 1) words.pop_back();

    std::vector<Note> notes;
    std::istringstream together(words);
    for (std::string word; std::getline(together, word, '+');) {
        for (int pitch : pitchesOf(word, step, changes))
            notes.push_back({step.start, step.end - step.start, pitch + step.transpose, gain});
    }
    return notes;
}

const Notation::Chord& Notation::chordOf(const Step& step) const {
    const auto chord = _chords.find(step.word);
    if (chord == _chords.end()) step.source->fail(fmt::format("there is no chord '{}'", step.word));
    return chord->second;
}

std::vector<int> Notation::pitchesOf(const std::string& word, const Step& step, const Line& changes) const {
    if (word == HIT) return {HIT_PITCH};
    if (const auto pitch = pitchNamed(word)) return {*pitch};
    if (const auto named = _chords.find(word); named != _chords.end()) return named->second.voicing;
    if (word != WHOLE_CHORD && !(word.size() == 1 && isDigit(word.front())))
        step.source->fail(fmt::format("'{}' is not a note, a chord or a riff", word));

    // The middle of the step decides, so a chord that is struck early and held belongs to the bar that it leads into.
    const double middle = (step.start + step.end) / 2;
    // The first change that ends after the middle covers it. With changes ending at 2 and 4, a
    // step from 1.9 to 2.5 has its middle at 2.2 and takes the second.
    const auto change = std::ranges::upper_bound(changes, middle, {}, &Step::end);
    if (change == changes.end()) step.source->fail(fmt::format("'{}' needs a line of chords", word));
    const Chord& chord = chordOf(*change);
    if (word == WHOLE_CHORD) return chord.voicing;

    // A 0 wraps round to the largest size_t, so it fails the test below like the digits that are
    // too high.
    const auto index = static_cast<size_t>(word.front() - '1');
    if (index >= chord.pitches.size()) step.source->fail(fmt::format("{} has no note {}", change->word, word));
    return {chord.pitches[index]};
}

} // namespace zorvel::bake::audio
