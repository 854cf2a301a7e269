#pragma once

#include "engine/Sprite.h"

namespace zorvel {

/// The border of a sliced picture, in points.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
};

/// A picture cut into nine: the corners keep their size, and the edges and the middle fill the rest. Its size is its
/// own and does not touch its scale.
class SlicedSprite : public Sprite {
public:
    /// `Repeat` keeps a pattern, such as a row of bulbs, at its true size.
    enum class Fill { Stretch, Repeat };

    SlicedSprite(std::string_view elementName, float width, float height, Insets insets, Fill fill = Fill::Stretch);

    Rect textureRect() const override { return Rect::anchored(anchor(), _width, _height); }
    float width() const override { return _width; }
    float height() const override { return _height; }
    void setWidth(float width) override { _width = width; }
    void setHeight(float height) override { _height = height; }

protected:
    void draw(QuadBatch& batch, const Placement& placement) const override;

private:
    float _width, _height;
    Insets _insets;
    Fill _fill;
};

} // namespace zorvel
