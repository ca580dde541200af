/*
 * Carries one SQLite statement from preparing through binding and stepping to reading columns. The
 * first failed prepare or bind is held in failure_: later binds are skipped, and Step returns that
 * code without running the statement. A statement built on a raw handle is finalized at the end,
 * while one built on a SqliteConnection goes back to it for the next use.
 */
#include "engine/storage/internal/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/storage/internal/SqliteConnection.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
    Keep(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_,
                            nullptr));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : statement_(connection.TakePrepared(sql)), keeper_(&connection), sql_(sql) {
    // Nothing was waiting under this text, so it is prepared now; the persistent flag tells SQLite
    // that the statement will be held for long.
    if (!statement_)
        Keep(sqlite3_prepare_v3(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    // A failed prepare leaves no statement to hand back, and finalizing null does nothing.
    if (keeper_ && statement_)
        keeper_->KeepPrepared(sql_, statement_);
    else
        sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (failure_ == SQLITE_OK) Keep(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (failure_ == SQLITE_OK) Keep(sqlite3_bind_double(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (failure_ == SQLITE_OK)
        Keep(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::BindColumnOf(int index, const SqliteStatement& row, int column) {
    if (failure_ == SQLITE_OK)
        Keep(sqlite3_bind_value(statement_, index, sqlite3_column_value(row.statement_, column)));
    return *this;
}

int SqliteStatement::Step() {
    if (failure_ != SQLITE_OK) return failure_;
    return sqlite3_step(statement_);
}

std::int64_t SqliteStatement::ColumnInt(int index) const {
    return sqlite3_column_int64(statement_, index);
}

std::string SqliteStatement::ColumnText(int index) const {
    // The text is asked for before its size, as the call may convert the value and the size must
    // count the converted bytes. NULL gives a null pointer and so an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    const int size = sqlite3_column_bytes(statement_, index);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

sqlite3_value* SqliteStatement::ColumnValue(int index) const {
    return sqlite3_column_value(statement_, index);
}

void SqliteStatement::Keep(int result) {
    if (result != SQLITE_OK) failure_ = result;
}

}  // namespace engine
