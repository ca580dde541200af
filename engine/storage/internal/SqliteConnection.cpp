#include "engine/storage/internal/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "engine/storage/internal/SqliteStatement.h"
#include "engine/storage/internal/StoreSync.h"

namespace engine {
namespace {

// Long enough to ride out another connection's short write; short enough not to stall a frame
// for long when the file is held for good.
constexpr int kBusyTimeoutMilliseconds = 300;

// How many pages the -wal may gather before they are folded into the file, and SQLite's size
// of a page.
constexpr int kJournalPages = 4;
constexpr int kPageBytes = 4096;

// The path as an SQLite URI, with every byte that could be read as URI syntax
// percent-encoded: a path is always a path, even one that starts with "file:". An absolute path
// gets an empty authority, so that one starting with "//" is not taken for a host.
std::string FileUri(const std::string& path) {
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            uri += static_cast<char>(c);
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 0xF]};
        }
    }
    return uri;
}

}  // namespace

bool SqliteError::IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool SqliteError::IsBusy() const {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

SqliteConnection::~SqliteConnection() {
    for (const Prepared& kept : prepared_) sqlite3_finalize(kept.statement);
    sqlite3_close(handle_);
}

sqlite3_stmt* SqliteConnection::TakePrepared(std::string_view sql) {
    const auto kept = std::find_if(prepared_.begin(), prepared_.end(),
                                   [&](const Prepared& each) { return each.sql == sql.data(); });
    if (kept == prepared_.end()) return nullptr;
    sqlite3_stmt* statement = kept->statement;
    prepared_.erase(kept);
    return statement;
}

void SqliteConnection::KeepPrepared(std::string_view sql, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    prepared_.push_back({sql.data(), statement});
}

std::unique_ptr<SqliteConnection> SqliteConnection::OpenFile(const std::string& path,
                                                             SqliteError& failure,
                                                             bool waitForLocks) {
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(FileUri(path).c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(handle));
    if (result != SQLITE_OK) {
        failure = connection->LastError();
        return nullptr;
    }
    // Closing checkpoints the -wal into the file; a file we turn down must keep its bytes.
    connection->SetCheckpointOnClose(false);
    if (auto problem = connection->PrepareFileForStore(waitForLocks)) {
        failure = *problem;
        return nullptr;
    }
    connection->SetCheckpointOnClose(true);
    return connection;
}

std::unique_ptr<SqliteConnection> SqliteConnection::OpenMemory() {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(handle));
}

std::unique_ptr<SqliteConnection> SqliteConnection::CopyToMemory() const {
    std::unique_ptr<SqliteConnection> copy = OpenMemory();
    CopyInto(*copy);
    return copy;
}

// A reader of a WAL file needs its -shm, which a folder that cannot be written cannot get; the
// file alone, taken as unchanging, then still gives all but what a killed run left in its -wal.
std::unique_ptr<SqliteConnection> SqliteConnection::ReadFileIntoMemory(const std::string& path) {
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* handle = nullptr;
        sqlite3_open_v2((FileUri(path) + options).c_str(), &handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const SqliteConnection file(handle);
        std::unique_ptr<SqliteConnection> copy = OpenMemory();
        if (file.CopyInto(*copy) && !copy->Require("PRAGMA quick_check(1)", "ok", SQLITE_CORRUPT))
            return copy;
    }
    return nullptr;
}

bool SqliteConnection::CopyInto(SqliteConnection& target) const {
    sqlite3_backup* backup = sqlite3_backup_init(target.handle_, "main", handle_, "main");
    if (!backup) return false;
    const int stepped = sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
}

std::optional<SqliteError> SqliteConnection::Execute(const char* sql) {
    if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return LastError();
    return std::nullopt;
}

void SqliteConnection::WaitForLocks(bool wait) {
    sqlite3_busy_timeout(handle_, wait ? kBusyTimeoutMilliseconds : 0);
}

void SqliteConnection::SetCheckpointOnClose(bool checkpoint) {
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

SqliteError SqliteConnection::LastError() const {
    return {sqlite3_errcode(handle_), sqlite3_errmsg(handle_)};
}

// The journal mode is the platform's (see StoreJournalMode).
// synchronous=NORMAL skips the fsync of every commit: only an operating system crash or power
// loss can drop the last few commits (never corrupt the file), which we accept for player state
// rather than stall the main thread on each Set.
std::optional<SqliteError> SqliteConnection::PrepareFileForStore(bool waitForLocks) {
    if (sqlite3_db_readonly(handle_, "main") == 1)
        return SqliteError{SQLITE_READONLY, "the file is read-only"};
    WaitForLocks(waitForLocks);
    const std::string mode = StoreJournalMode();
    if (auto problem = Require(("PRAGMA journal_mode = " + mode).c_str(), mode, SQLITE_CANTOPEN))
        return problem;
    if (auto problem = Execute("PRAGMA synchronous = NORMAL")) return problem;
    if (auto problem = KeepJournalSmall()) return problem;
    // Damage found now can still be set aside; found later it would only fail writes.
    return Require("PRAGMA quick_check(1)", "ok", SQLITE_CORRUPT);
}

// SQLite folds its -wal into the file only once the log holds 1000 pages (4 MB), and then
// keeps the file that large for reuse: one game's saves alone would grow it so, and fill a
// small disk. Folded every few pages and cut back after each fold, the log stays a few pages.
std::optional<SqliteError> SqliteConnection::KeepJournalSmall() {
    const std::string pages = std::to_string(kJournalPages);
    const std::string bytes = std::to_string(kJournalPages * kPageBytes);
    if (auto problem = Execute(("PRAGMA wal_autocheckpoint = " + pages).c_str())) return problem;
    return Execute(("PRAGMA journal_size_limit = " + bytes).c_str());
}

std::optional<SqliteError> SqliteConnection::Require(const char* sql, const std::string& expected,
                                                     int mismatchCode) {
    SqliteStatement statement(handle_, sql);
    if (statement.Step() != SQLITE_ROW) return LastError();
    std::string answer = statement.ColumnText(0);
    if (answer == expected) return std::nullopt;
    std::replace(answer.begin(), answer.end(), '\n', ' ');  // it goes into a single log line
    return SqliteError{mismatchCode, std::string(sql) + " gave '" + answer + "'"};
}

}  // namespace engine
