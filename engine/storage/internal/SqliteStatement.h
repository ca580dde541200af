#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace engine {

class SqliteConnection;

// One prepared SQLite statement, finalized on destruction. Internal to the engine.
// A failure to prepare or bind is kept and returned by the next Step(), so callers check once.
class SqliteStatement {
public:
    // `database` must outlive the statement.
    SqliteStatement(sqlite3* database, std::string_view sql);
    // A statement the connection keeps prepared from one use to the next, `sql` being a constant
    // (see SqliteConnection::TakePrepared); handed back to it, reset, on destruction.
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in "?1". Texts are copied.
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    // The value in a column of another statement's current row, of whatever type it has.
    SqliteStatement& BindColumnOf(int index, const SqliteStatement& row, int column);

    // An SQLite result code: SQLITE_ROW while rows come, SQLITE_DONE at the end, else an error.
    int Step();

    // Columns of the current row, numbered from 0.
    std::int64_t ColumnInt(int index) const;
    std::string ColumnText(int index) const;
    // Valid until the next Step or the statement's end.
    sqlite3_value* ColumnValue(int index) const;

private:
    void Keep(int result);

    sqlite3_stmt* statement_ = nullptr;
    int failure_ = 0;
    // The connection that keeps the statement, and its name there; null for one of its own.
    SqliteConnection* keeper_ = nullptr;
    std::string_view sql_;
};

}  // namespace engine
