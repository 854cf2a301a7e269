/*
 * Reads atlases, each a PNG with a JSON description, and finds pictures in them by name. `_loaded`
 * works as a stack that is searched from its newest entry, and it holds one entry per `load`.
 * `_inMemory` holds only weak pointers, so an atlas that is still in use somewhere is shared
 * instead of read again. Every `Element` handed out shares ownership of the texture it draws from.
 */
#include "engine/Atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Host.h"

namespace zorvel {

// Turns points into shares of the texture. If the picture is 64 wide and covers 0.5 to 1, a piece
// at x 16 with width 32 covers 0.625 to 0.875.
TextureArea AtlasElement::piece(float x, float y, float pieceWidth, float pieceHeight) const {
    const float across = (area.right - area.left) / width;
    const float down = (area.bottom - area.top) / height;
    return {area.left + x * across, area.top + y * down, area.left + (x + pieceWidth) * across,
            area.top + (y + pieceHeight) * down};
}

Element makeElement(std::string name, const Image& image) {
    struct Picture {
        std::unique_ptr<Texture> texture;
        AtlasElement element;
    };
    const auto picture = std::make_shared<Picture>();
    picture->texture = host().renderer().createTexture(image);
    picture->element = {std::move(name), float(image.width), float(image.height), {}, picture->texture.get()};
    // Points at the element but owns the whole `Picture`, so the raw texture pointer inside stays
    // valid as long as the result lives.
    return {picture, &picture->element};
}

struct AtlasManager::Atlas {
    std::string path;
    std::unique_ptr<Texture> texture;
    std::vector<AtlasElement> elements; // sorted by name

    const AtlasElement* find(std::string_view name) const {
        // The binary search yields the first name that is not smaller, which may be another name
        // or the end, so both are ruled out.
        const auto found = std::ranges::lower_bound(elements, name, std::less<>(), &AtlasElement::name);
        return found != elements.end() && found->name == name ? &*found : nullptr;
    }
};

std::shared_ptr<const AtlasManager::Atlas> AtlasManager::read(std::string_view path) {
    const std::string base(path);
    const auto image = decodePng(host().readResource(base + ".png").value_or(""));
    if (!image) return nullptr;

    const auto atlas = std::make_shared<Atlas>(Atlas{base, host().renderer().createTexture(*image), {}});
    const auto textureWidth = float(image->width);
    const auto textureHeight = float(image->height);
    try {
        const auto description = nlohmann::json::parse(host().readResource(base + ".json").value_or(""));
        // `nlohmann::json` keeps an object's keys sorted, which the binary search in `find` relies
        // on. A container that kept the file's order would make it miss names.
        for (const auto& [name, entry] : description.at("frames").items()) { // in order of name
            const auto& frame = entry.at("frame");
            const float x = frame.at("x"), y = frame.at("y"), w = frame.at("w"), h = frame.at("h");
            const TextureArea area{x / textureWidth, y / textureHeight, (x + w) / textureWidth,
                                   (y + h) / textureHeight};
            atlas->elements.push_back({name, w, h, area, atlas->texture.get()});
        }
    } catch (const nlohmann::json::exception&) {
        // A missing description ends here as well, since parsing an empty text throws.
        return nullptr;
    }
    return atlas;
}

bool AtlasManager::load(std::string_view path) {
    auto& remembered = _inMemory[std::string(path)];
    auto atlas = remembered.lock();
    // After a failed read the weak pointer stays empty, so the next `load` tries the files again.
    if (!atlas) remembered = atlas = read(path);
    if (!atlas) {
        host().reportMissing(path);
        return false;
    }
    _loaded.push_back(std::move(atlas));
    return true;
}

void AtlasManager::unload(std::string_view path) {
    const auto last = std::find_if(_loaded.rbegin(), _loaded.rend(), [&](auto& atlas) { return atlas->path == path; });
    // `base()` of a reverse iterator points one place past its element; `next` makes up for that,
    // so the entry found is the one erased.
    if (last != _loaded.rend()) _loaded.erase(std::next(last).base());
}

Element AtlasManager::find(std::string_view name) const {
    for (auto atlas = _loaded.rbegin(); atlas != _loaded.rend(); ++atlas) {
        // The result shares ownership of the atlas, which keeps the picture alive after `unload`.
        if (const AtlasElement* element = (*atlas)->find(name)) return {*atlas, element};
    }
    return nullptr;
}

Element AtlasManager::get(std::string_view name) const {
    Element element = find(name);
    if (!element) host().reportMissing(name);
    return element;
}

std::vector<Element> AtlasManager::frames(std::string_view prefix) const {
    std::vector<Element> series;
    for (auto atlas = _loaded.rbegin(); atlas != _loaded.rend(); ++atlas) {
        // The size of the series gives the next number, so 1, 2 and 4 yield two frames. Each atlas
        // starts at 1, because the loop ends once a series has begun.
        while (const AtlasElement* frame = (*atlas)->find(std::string(prefix) + std::to_string(series.size() + 1))) {
            series.emplace_back(*atlas, frame);
        }
        // A still of that name covers an earlier atlas's series, as a series would.
        if (!series.empty() || (*atlas)->find(prefix)) break;
    }
    return series;
}

} // namespace zorvel
