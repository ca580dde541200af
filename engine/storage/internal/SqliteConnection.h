#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Why an SQLite call failed: its primary result code and message.
struct SqliteError {
    int code = 0;
    std::string message;

    // The file is not a database or its content is damaged (not: busy, read-only, missing).
    bool IsDamage() const;
    // Another connection holds the lock that the call needed.
    bool IsBusy() const;
};

// One open SQLite database, closed on destruction. Internal to the engine; main thread only.
class SqliteConnection {
public:
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A file opened for writing, in the platform's journal mode (WAL on desktops) and checked
    // for damage; nullptr and `failure` set when it cannot be used. Waits a short while for
    // another process's lock before failing, unless `waitForLocks` is false.
    static std::unique_ptr<SqliteConnection> OpenFile(const std::string& path, SqliteError& failure,
                                                      bool waitForLocks = true);
    // A private database in memory; fails only when memory runs out.
    static std::unique_ptr<SqliteConnection> OpenMemory();
    // A database in memory holding what this one holds now; empty if this one cannot be read.
    std::unique_ptr<SqliteConnection> CopyToMemory() const;
    // A database in memory holding what the file holds, read without writing to the file;
    // nullptr when the file cannot be read whole and undamaged.
    static std::unique_ptr<SqliteConnection> ReadFileIntoMemory(const std::string& path);

    // Runs one or more statements that return no rows.
    std::optional<SqliteError> Execute(const char* sql);
    // Whether a call waits a short while for another connection's lock (the default for files)
    // or fails at once.
    void WaitForLocks(bool wait);
    // The error of the last call that failed on this connection.
    SqliteError LastError() const;
    // Owned by this connection; valid while it lives.
    sqlite3* Handle() const { return handle_; }
    // The statement for `sql` prepared before and handed back, if one waits, else null; `sql`
    // must stay where it is for the connection's life (a constant), as it is the statement's
    // name. Statements the store runs at every change are prepared once.
    sqlite3_stmt* TakePrepared(std::string_view sql);
    // A statement done with, reset, kept for the next TakePrepared of the same `sql`.
    void KeepPrepared(std::string_view sql, sqlite3_stmt* statement);

private:
    explicit SqliteConnection(sqlite3* handle) : handle_(handle) {}
    // Copies the whole of this database over `target`'s; false if it could not be read.
    bool CopyInto(SqliteConnection& target) const;
    void SetCheckpointOnClose(bool checkpoint);
    std::optional<SqliteError> PrepareFileForStore(bool waitForLocks);
    std::optional<SqliteError> KeepJournalSmall();
    // Runs a statement that gives one text, failing with `mismatchCode` when it is not `expected`.
    std::optional<SqliteError> Require(const char* sql, const std::string& expected,
                                       int mismatchCode);

    struct Prepared {
        const char* sql;
        sqlite3_stmt* statement;
    };

    sqlite3* handle_;
    std::vector<Prepared> prepared_;
};

}  // namespace engine
