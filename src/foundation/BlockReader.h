#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/Block.h"
#include "foundation/Text.h"
#include "platform/Time.h"

namespace zorvel {

/// Reads one record of a save text and remembers whether all that it met made sense. Each `read` leaves its field as
/// it was when the key is absent.
class BlockReader {
public:
    struct Key {
        Key(const char* keyName, int keyNumber = Block::NO_NUMBER) : name(keyName), number(keyNumber) {}

        std::string_view name;
        int number;
    };

    explicit BlockReader(std::string_view text) : _text(text) {}

    /// False once a required key was absent or a value was unreadable or impossible.
    bool isSound() const { return _sound; }
    void expect(bool condition) { _sound = _sound && condition; }

    std::optional<std::string_view> find(Key key) const { return Block::GetBlock(_text, key.name, key.number); }
    bool has(Key key) const { return find(key).has_value(); }
    void require(Key key) { expect(has(key)); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void read(Key key, T& field, std::type_identity_t<T> low = std::numeric_limits<T>::lowest(),
              std::type_identity_t<T> high = std::numeric_limits<T>::max()) {
        const auto text = find(key);
        if (!text) return;
        const std::optional<T> value = parse<T>(*text);
        expect(value && *value >= low && *value <= high);
        if (_sound) field = *value;
    }

    void readTime(Key key, Ticks& field) { read(key, field, 0, MAX_TICKS); }

    /// A text with a square bracket is refused: written back, it could cut the next save.
    template <class Text>
    void readText(Key key, Text& field) {
        const auto text = find(key);
        if (!text) return;
        expect(text->find_first_of("[]") == text->npos);
        field = std::string(*text);
    }

private:
    template <class T>
    static std::optional<T> parse(std::string_view text) {
        if constexpr (std::same_as<T, bool>) {
            return parseBool(text);
        } else if constexpr (std::same_as<T, float>) {
            return parseFloat(text);
        } else {
            return parseInt<T>(text);
        }
    }

    std::string_view _text;
    bool _sound = true;
};

/// Finds the rows of a repeated record. They are written in order, so each is first looked for behind the one before
/// it.
class RowFinder {
public:
    RowFinder(std::string_view block, std::string_view key) : _block(block), _rest(block), _key(key) {}

    std::optional<std::string_view> find(int number) {
        auto row = Block::GetBlock(_rest, _key, number);
        if (!row) row = Block::GetBlock(_block, _key, number);
        if (row) _rest = {row->end(), _block.end()};
        return row;
    }

private:
    std::string_view _block, _rest, _key;
};

} // namespace zorvel
