/*
 * Parses network text into one read-only JSON tree and answers typed questions about its members.
 * operator[] and list return parts that point into that tree and share its ownership, so a part
 * can outlive the reply it came from without a copy. A member that is missing or of the wrong type
 * comes back empty, not as an error.
 */
#include "online/Reply.h"

#include <nlohmann/json.hpp>

#include "foundation/Text.h"

namespace zorvel {
namespace {

using Json = nlohmann::json;

/// Writing a value back recurses, so a deeper one could exhaust the stack.
constexpr int DEEPEST = 32;

} // namespace

Reply::Reply() = default;

Reply Reply::parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false only drops the deep value and parsing goes on, so tooDeep records it to
    // reject the whole text.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > DEEPEST); };
    // The last argument turns exceptions off; malformed text gives a discarded value, which is no
    // object.
    Json value = Json::parse(text, watchDepth, false);
    return value.is_object() && !tooDeep ? Reply(std::make_shared<const Json>(std::move(value))) : Reply();
}

Reply Reply::operator[](std::string_view key) const {
    return has(key) ? Reply({_value, &_value->at(std::string(key))}) : Reply();
}

bool Reply::isObject() const {
    return _value && _value->is_object();
}

bool Reply::has(std::string_view key) const {
    return isObject() && _value->contains(std::string(key));
}

bool Reply::isSet(std::string_view key) const {
    return has(key) && !(*this)[key]._value->is_null();
}

std::optional<std::string> Reply::text(std::string_view key) const {
    const auto member = (*this)[key]._value;
    return member && member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
}

std::optional<std::string> Reply::textOrNull(std::string_view key) const {
    // Null gives "", while a missing member or a number gives none.
    return has(key) && !isSet(key) ? "" : text(key);
}

std::optional<std::string> Reply::storableText(std::string_view key) const {
    const auto value = text(key);
    return value && value->find_first_of("[]") == value->npos ? value : std::nullopt;
}

std::optional<int> Reply::decimal(std::string_view key) const {
    return parseInt(text(key).value_or(""));
}

std::optional<int> Reply::integer(std::string_view key) const {
    const auto member = (*this)[key]._value;
    // 1.0 is no integer to the library and gives none.
    return member && member->is_number_integer() ? parseInt(member->dump()) : std::nullopt;
}

std::optional<std::string> Reply::textOrNumber(std::string_view key) const {
    const auto member = (*this)[key]._value;
    return member && member->is_number() ? member->dump() : text(key);
}

std::optional<std::vector<Reply>> Reply::list(std::string_view key) const {
    const auto member = (*this)[key]._value;
    if (!member || !member->is_array()) return std::nullopt;
    std::vector<Reply> elements;
    for (const Json& element : *member) elements.push_back(Reply({_value, &element}));
    return elements;
}

std::string Reply::dump() const {
    return _value ? _value->dump() : "null";
}

std::string jsonString(std::string_view text) {
    // Invalid UTF-8 is replaced, where the default would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zorvel
