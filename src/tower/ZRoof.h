#pragma once

#include "catalogue/ZRoofData.h"
#include "tower/Scenery.h"

namespace zorvel {

/// What crowns a tower; the origin is its bottom left corner. It keeps its own atlas in memory for as long as it lives.
class ZRoof : public Node {
public:
    explicit ZRoof(int fid) : _info(ZRoofData::info[std::size_t(fid)]) {
        const AtlasLease art(_info.atlas());
        _scenery = add<Scenery>(_info.background(), _info.anims());
    }

    int roofId() const { return _info.id; }
    std::string_view name() const { return _info.name; }
    /// At scale 1.
    float width() const { return _scenery->background->width(); }
    float height() const { return _scenery->background->height(); }

private:
    const RoofInfo& _info;
    Ref<Scenery> _scenery;
};

} // namespace zorvel
