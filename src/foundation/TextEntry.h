#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/PXUtils.h"
#include "foundation/ZLabel.h"

namespace zorvel {

/// A one-line white field with a blinking cursor.
class TextEntry : public Node {
public:
    /// The prefix counts.
    static constexpr std::size_t CHARACTER_LIMIT = 32;

    /// The grey `placeholder` stands in for the cursor until there is text. `prefix` cannot be deleted.
    TextEntry(std::optional<std::string_view> placeholder, std::string_view prefix);

    /// In lower case and without the prefix.
    std::string text() const;
    void setText(std::string_view text);
    /// Takes typed characters, backspaces among them. Those that would cut a save text are refused.
    void type(std::string_view typed, PXStringFilterType filter);

protected:
    void HandleAddedToStage() override { blink(); }
    void HandleRemovedFromStage() override { _cursor->stopTweens(); }

private:
    void blink();

    std::string _prefix;
    Ref<Sprite> _field;
    Ref<ZLabel> _label;
    Ref<ZLabel> _cursor;
};

} // namespace zorvel
