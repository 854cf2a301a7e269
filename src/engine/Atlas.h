#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Renderer.h"

namespace zorvel {

/// A rectangle of a texture in 0..1, counted from the top left corner.
struct TextureArea {
    float left = 0, top = 0, right = 1, bottom = 1;
};

/// One named picture of an atlas.
struct AtlasElement {
    std::string name;
    /// In points, which are the art's pixels.
    float width = 0, height = 0;
    TextureArea area;
    const Texture* texture = nullptr;

    /// A piece of the picture, given in points from its top left corner.
    TextureArea piece(float x, float y, float pieceWidth, float pieceHeight) const;
};

/// Keeps its atlas alive. Null stands for a picture that was not found, and draws nothing.
using Element = std::shared_ptr<const AtlasElement>;

/// A picture that belongs to no atlas, such as one that was downloaded.
Element makeElement(std::string name, const Image& image);

/// Finds pictures by name in the loaded atlases. Where several hold a name, the last loaded wins.
class AtlasManager {
public:
    /// Loads a resource such as "Atlases/game". False, and recorded as missing, when it cannot be read.
    bool load(std::string_view path);
    /// Undoes one `load`. Only the names go: whatever shows one of the pictures goes on showing it.
    void unload(std::string_view path);

    /// Null when there is no such picture.
    Element find(std::string_view name) const;
    /// As `find`, but a picture that is not there is recorded as missing.
    Element get(std::string_view name) const;
    /// The pictures `prefix`1, `prefix`2 ... up to the first gap, all from one atlas.
    std::vector<Element> frames(std::string_view prefix) const;

private:
    struct Atlas;

    std::shared_ptr<const Atlas> read(std::string_view path);

    std::vector<std::shared_ptr<const Atlas>> _loaded;
    std::map<std::string, std::weak_ptr<const Atlas>, std::less<>> _inMemory;
};

/// The running game's atlases.
AtlasManager& atlases();

/// Has an atlas loaded for as long as it lives. It must not outlive the scene.
class AtlasLease {
public:
    explicit AtlasLease(std::string path) : _path(std::move(path)) { atlases().load(_path); }
    AtlasLease(const AtlasLease&) = delete;
    AtlasLease& operator=(const AtlasLease&) = delete;
    ~AtlasLease() { atlases().unload(_path); }

private:
    std::string _path;
};

} // namespace zorvel
