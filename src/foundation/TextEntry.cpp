/*
 * Keeps the entered text in a label, behind a fixed prefix, and rebuilds the layout whenever it
 * changes. `type` edits a copy one character at a time and passes it through the filter to
 * `setText`, which places the cursor and widens the field. The label is the only store of the
 * text; `text` reads it back from there.
 */
#include "foundation/TextEntry.h"

#include "engine/Tween.h"
#include "foundation/Text.h"

namespace zorvel {
namespace {

constexpr float FIELD_WIDTH = 75;
/// A dialog has room for this much.
constexpr float WIDEST_TEXT = 118;
constexpr float FIELD_HEIGHT = 10;
constexpr float BLINK_SECONDS = 0.3f;
constexpr std::string_view CURSOR = "|";
constexpr std::string_view REFUSED = "[]|,";

} // namespace

TextEntry::TextEntry(std::optional<std::string_view> placeholder, std::string_view prefix)
    : _prefix(prefix), _field(makeRectangle(FIELD_WIDTH, FIELD_HEIGHT, colors::WHITE.withAlpha(0.9f))) {
    addChild(_field);
    _label = add<ZLabel>("", colors::BLACK, colors::CLEAR);
    _cursor = add<ZLabel>(placeholder.value_or(CURSOR), placeholder ? colors::GREY : colors::BLACK, colors::CLEAR);
    // Places the cursor after the prefix. A prefix that is not empty also replaces the placeholder
    // at once.
    setText("");
}

std::string TextEntry::text() const {
    return lowerCase(_label->text()).substr(_prefix.size());
}

void TextEntry::setText(std::string_view text) {
    _label->setText(_prefix + std::string(text));
    // This goes one way: deleting all the text later does not bring the placeholder back.
    if (!_label->text().empty()) {
        _cursor->setText(CURSOR);
        _cursor->setColor(colors::BLACK);
    }
    _label->shrinkToFit(WIDEST_TEXT);
    const float width = _label->textWidth() * _label->scale();
    _cursor->setX(width / 2);
    // The field only grows; shorter text leaves it wide.
    if (width > _field->width()) _field->setWidth(width + 2);
}

void TextEntry::type(std::string_view typed, PXStringFilterType filter) {
    for (const char c : typed) {
        // Read anew for each character, as the filter may have dropped the one before.
        std::string entered = text();
        if (c == '\b') {
            if (!entered.empty()) entered.pop_back();
        } else if (c >= ' ' && c <= '~' && REFUSED.find(c) == REFUSED.npos && _label->text().size() < CHARACTER_LIMIT) {
            entered += c;
        } else {
            continue;
        }
        setText(PXUtils::filterString(entered, filter));
    }
}

// Each fade starts the next, so a full blink takes 0.6 seconds and goes on until `stopTweens` ends
// the chain on removal.
void TextEntry::blink() {
    _cursor->tween(BLINK_SECONDS).alpha(0).then([this] {
        _cursor->tween(BLINK_SECONDS).alpha(1).then([this] { blink(); });
    });
}

} // namespace zorvel
