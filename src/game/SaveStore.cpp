/*
 * Loads, stores and backs up the save text: load falls back on the last good copy when the stored
 * text will not parse.
 */
#include "game/SaveStore.h"

#include "platform/Host.h"

namespace zorvel::SaveStore {

Loaded load() {
    const std::string text = prefs().getString(SAVE_KEY).value_or("");
    if (text.empty()) return {};
    if (auto save = PlayerSave::FromBlock(text)) {
        markGood();
        return {.save = std::move(save)};
    }
    // Copied away first, since the next store overwrites SAVE_KEY.
    putAside(DAMAGED_KEY, text);
    return {.save = PlayerSave::FromBlock(prefs().getString(LAST_GOOD_KEY).value_or("")), .wasDamaged = true};
}

void store(std::string text) {
    prefs().setString(SAVE_KEY, std::move(text));
}

void markGood() {
    if (auto text = prefs().getString(SAVE_KEY)) prefs().setString(LAST_GOOD_KEY, std::move(*text));
}

void putAside(std::string_view prefix, const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string key = std::string(prefix) + std::to_string(number);
        if (!prefs().has(key)) prefs().setString(key, text);
        // Equal text ends the search, whether just written or kept earlier, so one damaged save
        // takes one key.
        if (prefs().getString(key) == text) return;
    }
}

} // namespace zorvel::SaveStore
