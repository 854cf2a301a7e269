#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

/// A JSON object from the network, or a value inside one. Nothing about it can be taken on trust, so every question
/// has an answer for a member that is missing or of another type.
class Reply {
public:
    /// Has no members.
    Reply();
    /// Has none either when the text is no JSON object, or is nested absurdly deep.
    static Reply parse(std::string_view text);

    bool isObject() const;
    bool has(std::string_view key) const;
    /// Present and not null.
    bool isSet(std::string_view key) const;
    bool succeeded() const { return has("success"); }
    bool says(std::string_view word) const { return text("success") == word; }

    std::optional<std::string> text(std::string_view key) const;
    /// The same, but a null reads as the empty text.
    std::optional<std::string> textOrNull(std::string_view key) const;
    /// A text that the save can hold: one without square brackets.
    std::optional<std::string> storableText(std::string_view key) const;
    /// A text that holds a decimal number.
    std::optional<int> decimal(std::string_view key) const;
    /// A JSON integer.
    std::optional<int> integer(std::string_view key) const;
    /// Either kind of value as a text.
    std::optional<std::string> textOrNumber(std::string_view key) const;

    Reply operator[](std::string_view key) const;
    std::optional<std::vector<Reply>> list(std::string_view key) const;

    std::string dump() const;

private:
    explicit Reply(std::shared_ptr<const nlohmann::json> value) : _value(std::move(value)) {}

    std::shared_ptr<const nlohmann::json> _value; // shares ownership of the whole reply; null for a missing member
};

/// `text` as a JSON string, with its quotes.
std::string jsonString(std::string_view text);

} // namespace zorvel
