/*
 * Indexes the pictures of an art folder by name and draws them on demand. The constructor reads
 * the files in path order, and `add` enters each picture under the scopes that may stamp it and,
 * if emitted, its frames in their atlas. Mistakes in reading are kept as problems, not thrown.
 * `drawing` caches its results, on which `font` and `requireSound` build.
 */
#include "bake/art/ArtLibrary.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/SourceError.h"

namespace zorvel::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* COMMON = "";
constexpr const char* FONT_FILE = "common/font.art";

/// "Roofs/roof7.art" and everything in "Roofs/roof7/" belong to "Roofs/roof7".
std::string atlasOf(const fs::path& relative) {
    // A file directly in the folder has a path of one part, so it must be dealt with before
    // `std::next` looks for a second: "menu.art" belongs to "menu".
    const fs::path top = *relative.begin();
    if (top == "common") return COMMON;
    if (top == ArtLibrary::GAME_ATLAS || top == relative) return top.stem().string();
    return (top / std::next(relative.begin())->stem()).generic_string();
}

} // namespace

ArtLibrary::ArtLibrary(const fs::path& folder) : _folder(folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".art" || entry.path().extension() == ".png") files.insert(entry.path());
    for (const auto& file : files) read(file);
}

void ArtLibrary::read(const fs::path& file) {
    try {
        const std::string atlas = atlasOf(file.lexically_relative(_folder));
        for (auto& picture : readArtSource(file)) {
            picture.atlas = atlas;
            picture.emitted &= atlas != COMMON;
            // A deque does not move its elements as it grows at the end, so the pointers in the
            // indexes stay valid. `add` needs the atlas already set.
            add(_pictures.emplace_back(std::move(picture)));
        }
    } catch (const SourceError& error) {
        _problems.push_back({file, error.what()});
    }
}

void ArtLibrary::add(const Picture& picture) {
    std::vector<std::string> scopes{picture.file.string()};
    // Outside common/, a picture that is not emitted can be stamped only from its own file.
    if (picture.emitted || picture.atlas == COMMON) scopes.push_back(picture.atlas);
    for (const auto& scope : scopes) {
        const auto [entry, isNew] = _byScope.try_emplace({scope, picture.name}, &picture);
        // A still may share its name with a series of frames, since their elements differ.
        if (!isNew && (!picture.emitted || !entry->second->emitted))
            return reportTwice(picture.name, *entry->second, picture);
    }
    for (int frame = 0; picture.emitted && frame < picture.imageCount(); ++frame) {
        const auto [entry, isNew] =
            _atlases[picture.atlas].try_emplace(picture.elementName(frame), Element{&picture, frame});
        if (!isNew) return reportTwice(entry->first, *entry->second.picture, picture);
    }
}

void ArtLibrary::reportTwice(const std::string& name, const Picture& first, const Picture& second) {
    // Each side gets a problem that points at the other, so a search by file finds the clash from
    // either one.
    for (const auto& [here, there] : {std::pair{&second, &first}, std::pair{&first, &second}}) {
        const auto reason = fmt::format("'{}' is also defined at {}:{}", name, there->file.string(), there->line);
        _problems.push_back({here->file, SourceError(here->file, here->line, reason).what()});
    }
}

const Picture* ArtLibrary::stampable(const std::string& name, const Picture& user) const {
    for (const std::string& scope : {user.file.string(), std::string(COMMON), user.atlas, std::string(GAME_ATLAS)})
        if (const auto found = _byScope.find({scope, name}); found != _byScope.end()) return found->second;
    return nullptr;
}

const Drawing& ArtLibrary::drawing(const Picture& picture) {
    if (const auto found = _drawings.find(&picture); found != _drawings.end()) return found->second;
    // `Painter::draw` gets this library and can come back here for another picture. Meeting one
    // still underway means a circle, such as A needing B and B needing A, which would otherwise
    // recurse without end.
    if (!_underway.insert(&picture).second) throw SourceError(picture.file, picture.line, "the picture needs itself");
    try {
        // The right side is evaluated first, so a drawing that throws leaves no empty entry in the
        // cache.
        _drawings[&picture] = Painter::draw(*this, picture);
    } catch (...) {
        // Otherwise the next request would blame a circle instead of repeating the real mistake.
        _underway.erase(&picture);
        throw;
    }
    _underway.erase(&picture);
    return _drawings[&picture];
}

// For "walk" it collects "walk1", "walk2" and so on up to the first gap; a plain "walk" counts
// only without a "walk1". Each name is looked up by itself, in the owner's atlas before the
// game's.
std::vector<ArtLibrary::Element> ArtLibrary::animation(const Placement& placement, const Picture& owner) const {
    const auto find = [&](const std::string& name) -> const Element* {
        for (const std::string& atlas : {owner.atlas, std::string(GAME_ATLAS)})
            if (_atlases.contains(atlas) && _atlases.at(atlas).contains(name)) return &_atlases.at(atlas).at(name);
        return nullptr;
    };
    std::vector<Element> frames;
    while (const Element* next = find(placement.element + std::to_string(frames.size() + 1))) frames.push_back(*next);
    if (const Element* still = find(placement.element); still && frames.empty()) frames.push_back(*still);

    if (frames.empty())
        throw SourceError(owner.file, placement.line,
                          fmt::format("there is no 'pic {}' in this atlas or the game's", placement.element));
    if (placement.start.value_or(1) > std::ssize(frames))
        throw SourceError(owner.file, placement.line,
                          fmt::format("'{}' has only {} frames", placement.element, frames.size()));
    return frames;
}

const Font& ArtLibrary::font() {
    if (_font) return *_font;
    const fs::path file = _folder / FONT_FILE;
    // The signs follow the order of the file's pictures, and of the frames within each.
    std::vector<Image> signs;
    for (const auto& picture : _pictures)
        if (picture.file == file) std::ranges::copy(drawing(picture).frames, std::back_inserter(signs));
    if (signs.size() != Font::DRAWN_SIGNS)
        throw SourceError(file, 1, fmt::format("the font has {} signs instead of {}", signs.size(), Font::DRAWN_SIGNS));
    return _font.emplace(signs);
}

void ArtLibrary::requireSound(const std::vector<const Picture*>& pictures, std::vector<std::string> mistakes) {
    for (const Picture* picture : pictures) {
        try {
            for (const auto& placement : drawing(*picture).placements) animation(placement, *picture);
        } catch (const SourceError& error) {
            // Several pictures may need the same broken one and fail with the same text, which is
            // listed once.
            if (!std::ranges::count(mistakes, error.what())) mistakes.emplace_back(error.what());
        }
    }
    std::string report;
    for (const auto& mistake : mistakes) report += (report.empty() ? "" : "\n") + mistake;
    if (!report.empty()) throw std::runtime_error(report);
}

} // namespace zorvel::bake
