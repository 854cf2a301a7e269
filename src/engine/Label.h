#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace zorvel {

/// Text in the scene's font. Each line is aligned by the horizontal anchor.
class Label : public Drawable {
public:
    explicit Label(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }
    /// In the label's own space.
    Rect textRect() const;
    /// In the label's own space, one rectangle a line that shows any sign, tightly around its signs: neighbouring
    /// lines do not meet, as their line boxes do.
    std::vector<Rect> inkLines() const;

protected:
    void draw(QuadBatch& batch, const Placement& placement) const override;

private:
    std::string _text;
};

} // namespace zorvel
