/*
 * Draws one picture at a free size by cutting each axis into a head, a middle and a tail and
 * adding a quad for every pairing. The column pass runs inside the row pass, so stretching gives
 * at most nine quads, while repeating gives as many as the tiles need.
 */
#include "engine/SlicedSprite.h"

#include "engine/QuadBatch.h"

namespace zorvel {
namespace {

/// A stretch of one axis: where it lies in the picture, and where it is shown.
struct Slice {
    float source, sourceLength;
    float shown, shownLength;
};

/// Cuts one axis, counted from the edge that `head` lies on.
void forEachSlice(float source, float shown, float head, float tail, SlicedSprite::Fill fill, const auto& visit) {
    // Borders that do not fit are cut back together.
    const float fit = head + tail > shown ? shown / (head + tail) : 1;
    // With a head and a tail of 10 each and only 10 shown, fit is 0.5 and both start and end are
    // 5, so the borders meet and no middle is left.
    const float start = head * fit;
    const float end = shown - tail * fit;
    const float middle = source - head - tail;

    if (start > 0) visit(Slice{0, start, 0, start});
    if (fill == SlicedSprite::Fill::Repeat && middle > 0) {
        // With a middle of 10 between 5 and 28, tiles start at 5, 15 and 25, and the last is
        // cropped to 3. The step must be above zero or the loop would not end, hence the test on
        // the middle.
        for (float at = start; at < end; at += middle) {
            const float length = std::min(middle, end - at);
            visit(Slice{head, length, at, length});
        }
    } else if (end > start) {
        visit(Slice{head, middle, start, end - start});
    }
    // The tail is counted back from the picture's far edge, so a border that was cut back loses
    // its inner part and keeps its outer rim unsquashed.
    if (shown > end) visit(Slice{source - (shown - end), shown - end, end, shown - end});
}

} // namespace

SlicedSprite::SlicedSprite(std::string_view elementName, float width, float height, Insets insets, Fill fill)
    : Sprite(elementName), _width(width), _height(height), _insets(insets), _fill(fill) {}

void SlicedSprite::draw(QuadBatch& batch, const Placement& placement) const {
    const AtlasElement* picture = element().get();
    if (!picture || _width <= 0 || _height <= 0) return;

    const Rect whole = textureRect();
    const Rgba color = tint(placement);
    batch.use(*picture->texture, blend());
    forEachSlice(picture->height, _height, _insets.top, _insets.bottom, _fill, [&](Slice row) {
        forEachSlice(picture->width, _width, _insets.left, _insets.right, _fill, [&](Slice column) {
            // Rows count downwards but y goes up, so the rectangle's lower edge is the top less
            // the row's offset and its length.
            const Rect rect{whole.x + column.shown, whole.top() - row.shown - row.shownLength, column.shownLength,
                            row.shownLength};
            batch.add(placement.transform, rect,
                      picture->piece(column.source, row.source, column.sourceLength, row.sourceLength), color);
        });
    });
}

} // namespace zorvel
