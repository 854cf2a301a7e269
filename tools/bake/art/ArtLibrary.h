#pragma once

#include <deque>
#include <map>
#include <set>

#include "bake/art/Font.h"
#include "bake/art/Painter.h"

namespace zorvel::bake {

/// Every picture under an art folder, each drawn when first wanted. A broken file spoils only what needs it.
class ArtLibrary {
public:
    static constexpr const char* GAME_ATLAS = "game";

    struct Element {
        const Picture* picture;
        int frame;
    };
    using Elements = std::map<std::string, Element>;

    /// A file that could not be read, or a name that it defines again.
    struct Problem {
        std::filesystem::path file;
        std::string text;
    };

    explicit ArtLibrary(const std::filesystem::path& folder);
    ArtLibrary(const ArtLibrary&) = delete;

    /// In the order of their files' paths, then of their lines.
    const std::deque<Picture>& pictures() const { return _pictures; }
    const std::map<std::string, Elements>& atlases() const { return _atlases; }
    const std::vector<Problem>& problems() const { return _problems; }

    /// Looks in the user's own file, then in common/, then in its atlas and the game's; nullptr if it is nowhere.
    const Picture* stampable(const std::string& name, const Picture& user) const;
    bool isBeingDrawn(const Picture& picture) const { return _underway.contains(&picture); }

    /// These throw `SourceError`.
    const Drawing& drawing(const Picture& picture);
    const Image& image(Element element) { return drawing(*element.picture).frames[element.frame]; }
    /// The frames that the game will find for a placement.
    std::vector<Element> animation(const Placement& placement, const Picture& owner) const;
    const Font& font();

    /// Draws the pictures and checks their placements; then throws all `mistakes` and new ones, a line each, if any.
    void requireSound(const std::vector<const Picture*>& pictures, std::vector<std::string> mistakes);

private:
    void read(const std::filesystem::path& file);
    void add(const Picture& picture);
    void reportTwice(const std::string& name, const Picture& first, const Picture& second);

    std::filesystem::path _folder;
    std::deque<Picture> _pictures;
    std::map<std::pair<std::string, std::string>, const Picture*> _byScope; ///< the scope is a file or an atlas
    std::map<std::string, Elements> _atlases;
    std::vector<Problem> _problems;
    std::map<const Picture*, Drawing> _drawings;
    std::set<const Picture*> _underway;
    std::optional<Font> _font;
};

} // namespace zorvel::bake
