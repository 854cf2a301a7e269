/*
 * Wraps one SQLite connection. Opening it creates what the schema lacks; after that, statements go
 * through run, alone or inside transaction, and firstRow is run cut down to one row. Ranks are not
 * stored: the views compute them from entries at each read, so a new score or club shows at once,
 * within the same transaction too.
 */
#include "sync/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace zorvel::service {
namespace {

/// The gift command writes while the service runs.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Player ids are kept in upper case. Of two equal scores, the one that entered the event first ranks higher.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;

    CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, salt TEXT NOT NULL, email TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS accounts(email TEXT PRIMARY KEY, owner TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS activations(
        id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL UNIQUE, email TEXT NOT NULL, code TEXT NOT NULL,
        expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS code_tries(player TEXT PRIMARY KEY, since INTEGER NOT NULL, wrong INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS saves(
        player TEXT PRIMARY KEY, version INTEGER NOT NULL, facts TEXT NOT NULL, data TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS items(
        id INTEGER PRIMARY KEY AUTOINCREMENT, receiver TEXT NOT NULL, sender TEXT NOT NULL, type TEXT NOT NULL,
        item TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS items_by_receiver ON items(receiver);
    CREATE TABLE IF NOT EXISTS rewards(
        player TEXT NOT NULL, event INTEGER NOT NULL, world_rank INTEGER NOT NULL, club_rank INTEGER NOT NULL,
        item TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS rewards_by_player ON rewards(player);

    CREATE TABLE IF NOT EXISTS entries(
        id INTEGER PRIMARY KEY, event INTEGER NOT NULL, player TEXT NOT NULL, club TEXT,
        score INTEGER NOT NULL DEFAULT 0, UNIQUE(event, player));
    CREATE VIEW IF NOT EXISTS members AS
        SELECT event, club, player, score,
               row_number() OVER (PARTITION BY event, club ORDER BY score DESC, id) AS rank
        FROM entries WHERE club IS NOT NULL;
    CREATE VIEW IF NOT EXISTS clubs AS
        SELECT event, club, sum(score) AS score,
               row_number() OVER (PARTITION BY event ORDER BY sum(score) DESC, min(id)) AS rank
        FROM entries WHERE club IS NOT NULL GROUP BY event, club;
)";

} // namespace

Database::Database(const std::filesystem::path& folder)
    : _sqlite(std::make_unique<SQLite::Database>((folder / "sync.db").string(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS)) {
    // Runs at each opening. IF NOT EXISTS leaves a table that is already there as it is, so a
    // changed column in the schema does not reach an older database by itself and needs a step
    // like the one below.
    _sqlite->exec(SCHEMA);
    // An older database counts the guesses left on each code, and would refuse every new code for lack of that count.
    if (_sqlite->execAndGet("SELECT count(*) FROM pragma_table_info('activations') WHERE name = 'guesses_left'")
            .getInt())
        _sqlite->exec("ALTER TABLE activations DROP COLUMN guesses_left");
}

// Defined here because the header only forward-declares SQLite::Database, and unique_ptr needs the
// full type to delete it.
Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so work that
    // reads first cannot find at its first write that another process has written in between. If
    // work throws, commit is not reached and the destructor rolls back.
    SQLite::Transaction transaction(*_sqlite, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::vector<Database::Row> Database::run(const char* sql, Values values) {
    SQLite::Statement statement(*_sqlite, sql);
    int index = 0;
    // Parameters count from 1. A numbered one such as ?3 takes one value, however often the SQL
    // repeats it.
    for (const auto& value : values) std::visit([&](const auto& held) { statement.bind(++index, held); }, value);

    std::vector<Row> rows;
    // Stepping is what executes the statement, so a write that returns no rows needs this loop
    // too.
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(statement.getColumn(column).getString());
    }
    return rows;
}

std::optional<Database::Row> Database::firstRow(const char* sql, Values values) {
    auto rows = run(sql, values);
    if (rows.empty()) return {};
    return std::move(rows.front());
}

} // namespace zorvel::service
