#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace zorvel::service {

/// All that the service remembers. Values reach SQL only as bound parameters, and come back as texts, which is how
/// the protocol sends numbers too. Failures are thrown. For one thread at a time.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string>>;
    using Row = std::vector<std::string>;

    /// Opens the database in that folder, which must exist.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    /// When this returns, all that `work` changed is on the disk; when it throws, none is.
    void transaction(const std::function<void()>& work);
    std::vector<Row> run(const char* sql, Values values = {});
    std::optional<Row> firstRow(const char* sql, Values values = {});

private:
    std::unique_ptr<SQLite::Database> _sqlite;
};

} // namespace zorvel::service
