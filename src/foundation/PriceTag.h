#pragma once

#include <string_view>

#include "foundation/ZLabel.h"

namespace zorvel {

/// A currency's icon and a text after it, together centred on the origin.
class PriceTag : public Node {
public:
    /// An empty `icon` leaves the text alone.
    void show(std::string_view icon, std::string_view text) {
        _icon->setElement(icon.empty() ? nullptr : atlases().get(icon));
        _label->setText(text);
        _icon->setX(-width() / 2);
        _label->setX(_icon->x() + _icon->width());
    }

    float width() const { return _icon->width() + _label->textWidth(); }

private:
    Ref<Sprite> _icon = add<Sprite>(Element(), anchors::LEFT);
    Ref<ZLabel> _label = add<ZLabel>("", anchors::LEFT);
};

} // namespace zorvel
