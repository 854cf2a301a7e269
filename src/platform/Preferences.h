#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// The key-value store that outlives the process. Changes can be read back at once, and the host commits all those
/// of a frame together at its end. A key that holds another kind of value reads as absent.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool has(std::string_view key) const = 0;
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual std::optional<int> getInt(std::string_view key) const = 0;
    virtual std::optional<float> getFloat(std::string_view key) const = 0;

    virtual void setString(std::string_view key, std::string value) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void clear() = 0;

    /// Writes every change or none. After a failure the changes stay pending for the next commit.
    virtual bool commit() = 0;
};

} // namespace zorvel
