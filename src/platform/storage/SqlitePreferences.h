#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/Preferences.h"

namespace SQLite {
class Database;
}

namespace zorvel {

/// Preferences held in memory and kept in "preferences.db", which only the user can read.
///
/// A damaged store is moved to "damaged-N/" before a new one is begun. One on a full or read-only disk is still read,
/// and is written again as soon as that is possible.
class SqlitePreferences final : public Preferences {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws, leaving the store as it is, when it can be neither read nor moved aside.
    explicit SqlitePreferences(const std::filesystem::path& folder);
    /// Commits what is pending.
    ~SqlitePreferences() override;

    bool has(std::string_view key) const override { return _values.contains(key); }
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<int> getInt(std::string_view key) const override;
    std::optional<float> getFloat(std::string_view key) const override;

    void setString(std::string_view key, std::string value) override { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) override { set(key, value); }
    void setFloat(std::string_view key, float value) override { set(key, value); }
    void remove(std::string_view key) override;
    void clear() override;

    bool commit() override;

private:
    template <class T>
    std::optional<T> get(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load();
    void writeChanges();

    std::filesystem::path _folder;
    /// Null while the store cannot be opened for writing.
    std::unique_ptr<SQLite::Database> _database;
    Values _values;
    /// Keys set or removed since the last commit that succeeded.
    std::set<std::string> _changed;
    bool _failing = false;
};

} // namespace zorvel
