/*
 * Keeps typed key-value settings in memory and mirrors them to one SQLite table. Construction
 * reads the whole table into _values, and from then on reads and edits touch only that map. Each
 * edit that changes something also notes its key in _changed, and commit() writes just those keys.
 * When the store was damaged or could only be read through a copy, _database stays null and the
 * next commit with changes tries to connect again.
 */
#include "platform/storage/SqlitePreferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/FileDescriptor.h"
#include "platform/Log.h"
#include "platform/storage/TemporaryFolder.h"

namespace zorvel {

namespace fs = std::filesystem;

namespace {

constexpr const char* STORE = "preferences.db";
/// The write-ahead log holds the newest commits, so it goes wherever the store goes.
constexpr const char* STORE_FILES[] = {"preferences.db-wal", STORE};

std::unique_ptr<SQLite::Database> connect(const fs::path& folder) {
    const fs::path file = folder / STORE;
    // SQLite would make the file readable by all, and it gives its side files the same rights.
    if (!fs::exists(file)) FileDescriptor(open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));

    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // In WAL mode NORMAL keeps the store whole through a power cut without making each commit wait for the disk.
    database->exec(
        "PRAGMA synchronous = NORMAL;"
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    return database;
}

// The value column is declared without a type, so SQLite keeps the integer, real or text that was
// bound, and the stored type alone picks the alternative. A float comes back exactly after its
// trip through double.
SqlitePreferences::Value valueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt();
    if (column.isFloat()) return float(column.getDouble());
    return column.getString();
}

SqlitePreferences::Values readAll(SQLite::Database& database) {
    SqlitePreferences::Values values;
    // Value has no alternative for NULL, so such a row counts as an absent key.
    SQLite::Statement rows(database, "SELECT key, value FROM preferences WHERE value IS NOT NULL");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
    return values;
}

/// Even reading a store in WAL mode writes beside it, so where that cannot be done a copy is read.
SqlitePreferences::Values readCopy(const fs::path& folder) {
    const TemporaryFolder copy;
    // The "-shm" side file is not copied; SQLite rebuilds it from the log.
    for (const char* name : STORE_FILES) {
        if (fs::exists(folder / name)) fs::copy_file(folder / name, copy.path() / name);
    }
    // The connection is a temporary that closes at the end of this statement, before `copy`
    // removes the folder under it.
    return readAll(*connect(copy.path()));
}

// SQLITE_ERROR counts too: it is what SQLite reports when, say, the table lacks the expected
// columns. A full, locked or read-only store gives other codes and so stays where it is.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void moveAside(const fs::path& folder) {
    fs::path shelter;
    int number = 0;
    // create_directory returns false for a folder that exists, so earlier shelters are kept:
    // beside "damaged-1" and "damaged-2" this makes "damaged-3".
    do {
        shelter = folder / fmt::format("damaged-{}", ++number);
    } while (!fs::create_directory(shelter));

    // The log is listed first, so an interruption between the renames cannot leave an old log
    // beside a new store.
    for (const char* name : STORE_FILES) {
        if (fs::exists(folder / name)) fs::rename(folder / name, shelter / name);
    }
    warn(fmt::format("the preferences are damaged; they are kept in {}", shelter.string()));
}

} // namespace

SqlitePreferences::SqlitePreferences(const fs::path& folder) : _folder(folder) {
    try {
        load();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", (folder / STORE).string(), error.what()));
    }
}

SqlitePreferences::~SqlitePreferences() {
    commit();
}

void SqlitePreferences::load() {
    try {
        // The connection stays local until everything is read. If reading throws, it is closed
        // before the handler moves or copies the files.
        auto database = connect(_folder);
        _values = readAll(*database);
        _database = std::move(database);
    } catch (const SQLite::Exception& error) {
        if (meansDamage(error)) {
            moveAside(_folder);
        } else if (fs::exists(_folder / STORE)) {
            _values = readCopy(_folder);
        } else {
            throw;
        }
    }
}

template <class T>
std::optional<T> SqlitePreferences::get(std::string_view key) const {
    const auto found = _values.find(key);
    // Types are not converted: a key set with setInt gives none from getFloat.
    if (found == _values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<std::string> SqlitePreferences::getString(std::string_view key) const {
    return get<std::string>(key);
}

std::optional<int> SqlitePreferences::getInt(std::string_view key) const {
    return get<int>(key);
}

std::optional<float> SqlitePreferences::getFloat(std::string_view key) const {
    return get<float>(key);
}

void SqlitePreferences::set(std::string_view key, Value value) {
    // Variants compare by type as well as value, so replacing the int 1 with the float 1 is a
    // change. An equal value leaves nothing to commit.
    if (const auto old = _values.find(key); old != _values.end() && old->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void SqlitePreferences::remove(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) _changed.insert(_values.extract(found).key());
}

void SqlitePreferences::clear() {
    // Every key must be noted before the map is emptied, since commit() deletes rows one key at a
    // time.
    for (const auto& [key, value] : _values) _changed.insert(key);
    _values.clear();
}

bool SqlitePreferences::commit() {
    if (_changed.empty()) return true;
    try {
        writeChanges();
        // Reached only after the transaction has gone through. On failure the keys stay, and the
        // next commit tries them all again.
        _changed.clear();
        _failing = false;
    } catch (const std::exception& error) {
        // Warns once for a row of failures; a commit that succeeds arms the warning again.
        if (!_failing) warn(fmt::format("cannot save to {}: {}", (_folder / STORE).string(), error.what()));
        _failing = true;
        // A connection made on a read-only disk would stay read-only.
        _database.reset();
    }
    return !_failing;
}

void SqlitePreferences::writeChanges() {
    if (!_database) _database = connect(_folder);
    // If a statement throws, the transaction rolls back as it is destroyed, so the store gets all
    // the changes or none.
    SQLite::Transaction transaction(*_database);
    for (const std::string& key : _changed) {
        // The map decides what happens to a changed key: present means write its current value,
        // absent means delete. A key both set and removed since the last commit deletes a row that
        // may not exist, which does no harm.
        const auto found = _values.find(key);
        const bool removed = found == _values.end();
        SQLite::Statement change(*_database, removed ? "DELETE FROM preferences WHERE key = ?"
                                                     : "REPLACE INTO preferences (key, value) VALUES (?, ?)");
        change.bind(1, key);
        if (!removed) std::visit([&](const auto& value) { change.bind(2, value); }, found->second);
        change.exec();
    }
    transaction.commit();
}

} // namespace zorvel
