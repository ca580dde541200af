/*
 * Keeps values by key in an SQLite file, or in a table in memory while the file cannot be used.
 * Reads go to table_, whichever of the two it is then, and changes go through Modify, which moves
 * the store to a copy in memory when a write to the file fails. While persistent_ is false, a
 * non-null pending_ collects what changed, and TryWriteBack carries that to the file and makes it
 * table_ again. With persistent_ false and pending_ null the values stay in memory until the store
 * is destroyed.
 */
#include "engine/storage/KeyValueStore.h"

#include <utility>

#include "engine/platform/FileKind.h"
#include "engine/platform/Log.h"
#include "engine/storage/internal/DamagedFile.h"
#include "engine/storage/internal/KeyValueTable.h"
#include "engine/storage/internal/PendingChanges.h"
#include "engine/storage/internal/StoreSync.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "KeyValueStore: ";
constexpr std::string_view kMemoryOnly = "; keeping values in memory only for this run";
constexpr std::string_view kUntilWritable =
    "; keeping values in memory until the file can be written again";

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

void LogError(const std::string& message) {
    Log::Error(std::string(kPrefix) + message);
}

std::string CouldNot(const std::string& action, const std::string& problem) {
    return "could not " + action + " (" + problem + ")";
}

// "the deletion of every key and 'best', 'gold'": what the changes touched.
std::string ChangedKeys(const PendingChanges& changes) {
    std::string keys;
    for (const auto& entry : changes.keys) keys += (keys.empty() ? "" : ", ") + Quoted(entry.first);
    if (!changes.erasedAll) return keys;
    return "the deletion of every key" + (keys.empty() ? "" : " and " + keys);
}

// The problem with the store file or one of SQLite's files beside it, if any is not a file.
std::string NotAStoreFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = path + suffix;
        if (std::string kind = NonFileKind(file); !kind.empty())
            return Quoted(file) + " is " + kind + ", not a regular file";
    }
    return {};
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path, std::unique_ptr<KeyValueTable> table,
                             bool persistent)
    : path_(std::move(path)), table_(std::move(table)), persistent_(persistent) {}

// The last chance for what changed while the file could not be written; what even that does
// not write is named, since the player loses it.
KeyValueStore::~KeyValueStore() {
    if (!pending_ || pending_->Empty()) return;
    // TryWriteBack resets pending_ only when it succeeds, so after a failure the keys are still
    // there to be named.
    if (std::optional<SqliteError> failure = TryWriteBack(LockPatience::Short))
        LogError(CouldNot("write " + ChangedKeys(*pending_) + " to " + Quoted(path_) + " at exit",
                          failure->message) +
                 "; those changes of this run are lost");
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    // Comes before OpenFile so that a folder at the path is reported here and never reaches
    // StartOverAfterDamage, which moves what it finds aside.
    if (std::string problem = NotAStoreFile(path); !problem.empty()) {
        LogError("cannot use " + Quoted(path) + " (" + problem + ")" + std::string(kMemoryOnly));
        return MemoryStandIn(path);
    }
    SqliteError failure;
    if (auto table = KeyValueTable::OpenFile(path, failure, LockPatience::Retrying))
        return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, std::move(table), true));
    if (failure.IsDamage()) return StartOverAfterDamage(path, failure.message);
    // Whatever the player has in the file stays in sight for the run.
    std::unique_ptr<KeyValueTable> copy = KeyValueTable::CopyOfFile(path);
    // A lock ends: the file is opened again at a later change, as after a failed write.
    const bool writeBack = copy && failure.IsBusy();
    LogError("cannot use " + Quoted(path) + " (" + failure.message + ")" +
             std::string(writeBack ? kUntilWritable : kMemoryOnly) +
             (copy ? ", starting from what the file holds" : ""));
    if (!copy) return MemoryStandIn(path);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, std::move(copy), false));
    // An empty record rather than null makes the next change try the file; file_ is still null, so
    // TryWriteBack opens it first.
    if (writeBack) store->pending_ = std::make_unique<PendingChanges>();
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return MemoryStandIn({});
}

// A fresh file at the path rather than memory alone: progress made from now on is kept across
// runs, and the damaged bytes stay next to it for recovery.
std::unique_ptr<KeyValueStore> KeyValueStore::StartOverAfterDamage(const std::string& path,
                                                                   const std::string& damage) {
    std::string report = Quoted(path) + " is damaged (" + damage + ")";
    std::string moveFailure;
    const std::string aside = DamagedFile::MoveAside(path, moveFailure);
    if (aside.empty()) {
        LogError(report + " and cannot be moved aside (" + moveFailure + ")" +
                 std::string(kMemoryOnly));
        return MemoryStandIn(path);
    }
    report += "; moved it to " + Quoted(aside);
    SqliteError failure;
    if (auto table = KeyValueTable::OpenFile(path, failure, LockPatience::Retrying)) {
        LogError(report + " and started an empty store in its place");
        return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, std::move(table), true));
    }
    LogError(report + ", but cannot start a new one there (" + failure.message + ")" +
             std::string(kMemoryOnly));
    return MemoryStandIn(path);
}

std::unique_ptr<KeyValueStore> KeyValueStore::MemoryStandIn(const std::string& path) {
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(path, KeyValueTable::InMemory(), false));
}

template <typename Value>
Value KeyValueStore::Read(std::string_view key, Value fallback, bool* failed) const {
    // The fallback goes in as the value to fill, so it comes back when the table sets nothing. The
    // alternative it holds is the kind asked for; std::get throws if the table leaves another one
    // there.
    StoredValue value = std::move(fallback);
    std::optional<std::string> unreadable;
    const std::optional<SqliteError> failure = table_->Read(key, value, unreadable);
    if (failed) *failed = failure.has_value();
    if (failure) ReportFailure(CouldNot("read " + Quoted(key), failure->message));
    if (unreadable) WarnUnreadable(key, *unreadable, KindName(value));
    return std::get<Value>(std::move(value));
}

// ofKey, not an empty key, marks an action on the whole store, so an empty key is still quoted in
// the message: saving 'gold' gives "save 'gold'", DeleteAll gives "delete all keys".
std::string KeyValueStore::Action::Text() const {
    return ofKey ? std::string(verb) + " " + Quoted(key) : std::string(verb);
}

template <typename Value>
void KeyValueStore::Save(std::string_view key, Value value) {
    Unkeep(key);
    const StoredView stored = value;
    Modify(
        {"save", key}, [&](KeyValueTable& table) { return table.Write(key, stored); },
        [&] { pending_->Note(key, PendingChanges::Change::Replaced); });
}

// After a failed write the file keeps what it had, and the store works on a copy in memory:
// reads see every change, and the file is never left with some later changes but not the
// failed one. Each later change tries the file again (opening it first if it was locked at
// start), without waiting for a lock so as not to stall a frame.
template <typename Change>
void KeyValueStore::Modify(Action action, Change change, const std::function<void()>& note) {
    std::optional<SqliteError> failure = change(*table_);
    if (failure && persistent_) {
        ReportFailure(CouldNot(action.Text() + " in " + Quoted(path_), failure->message) +
                      std::string(kUntilWritable));
        std::unique_ptr<KeyValueTable> copy = table_->CopyToMemory();
        // The file's table stays open in file_ for TryWriteBack. The change is run again below, on
        // the copy, because the file refused it.
        file_ = std::exchange(table_, std::move(copy));
        pending_ = std::make_unique<PendingChanges>();
        persistent_ = false;
        failure = change(*table_);
        // Only noted here: the file has just failed, so writing back waits for the next change or
        // the destructor.
        if (!failure) return note();
    }
    // A change that failed in memory too is not noted, so pending_ names only changes that table_
    // took.
    if (failure) return ReportFailure(CouldNot(action.Text(), failure->message));
    if (persistent_) return SyncStoreFile();
    if (!pending_) return;
    // Noted before the attempt so that this change is written back with the others. A failure is
    // not logged here, and pending_ stays for the next change.
    note();
    TryWriteBack(LockPatience::None);
}

// On failure table_, pending_ and persistent_ are left as they were, so reads go on from memory
// and a later call can try again, without reopening a file_ that did open.
std::optional<SqliteError> KeyValueStore::TryWriteBack(LockPatience patience) {
    if (!file_) {
        SqliteError failure;
        file_ = KeyValueTable::OpenFile(path_, failure, patience);
        if (!file_) return failure;
    }
    file_->WaitForLocks(patience != LockPatience::None);
    if (std::optional<SqliteError> failure = file_->WriteBack(*table_, *pending_)) return failure;
    // A LockPatience::None attempt turned waiting off; it must be on again before the file serves
    // as table_.
    file_->WaitForLocks(true);
    // Frees the copy in memory, so it must come after WriteBack has succeeded: until then the copy
    // alone holds the pending changes.
    table_ = std::move(file_);
    pending_.reset();
    persistent_ = true;
    failureReported_ = false;
    SyncStoreFile();
    Log::Info(std::string(kPrefix) + Quoted(path_) +
              " can be written again; wrote back what changed meanwhile");
    return std::nullopt;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Read(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

std::string KeyValueStore::GetKeptString(std::string_view key, std::string_view fallback) const {
    auto kept = kept_.find(key);
    // The kept text may be the fallback itself, so it counts only for the same fallback: a missing
    // key read with "a" and then "b" must give "b".
    if (kept != kept_.end() && kept->second.fallback == fallback) return kept->second.text;
    bool failed = false;
    std::string text = Read(key, std::string(fallback), &failed);
    // A read that failed is tried again next time.
    if (failed) return text;
    if (kept == kept_.end())
        kept = kept_.emplace(std::string(key), KeptText{std::string(fallback), {}}).first;
    kept->second.fallback = fallback;
    kept->second.text = std::move(text);
    return kept->second.text;
}

// Each change to a key calls this first, or GetKeptString would go on returning the old text
// without asking the table.
void KeyValueStore::Unkeep(std::string_view key) {
    if (auto kept = kept_.find(key); kept != kept_.end()) kept_.erase(kept);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Save(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Save(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Save(key, value);
}

// Noted as Raised, not Replaced, so that WriteBack can tell a raise from a plain save. The result
// is read back from the table, with value standing in if there is nothing to read.
std::int32_t KeyValueStore::RaiseInt(std::string_view key, std::int32_t value) {
    Unkeep(key);
    Modify(
        {"save", key}, [&](KeyValueTable& table) { return table.Raise(key, value); },
        [&] { pending_->Note(key, PendingChanges::Change::Raised); });
    return GetInt(key, value);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    bool found = false;
    if (auto failure = table_->Contains(key, found))
        ReportFailure(CouldNot("look up " + Quoted(key), failure->message));
    return found;
}

// Counts as Replaced, like a save: only the key is noted, and WriteBack is also given table_,
// where the key is gone.
void KeyValueStore::DeleteKey(std::string_view key) {
    Unkeep(key);
    Modify(
        {"delete", key}, [&](KeyValueTable& table) { return table.Erase(key); },
        [&] { pending_->Note(key, PendingChanges::Change::Replaced); });
}

void KeyValueStore::DeleteAll() {
    kept_.clear();
    Modify(
        {"delete all keys", {}, false}, [](KeyValueTable& table) { return table.EraseAll(); },
        [&] { pending_->NoteEraseAll(); });
}

// Logs the first failure and drops the rest until TryWriteBack succeeds and clears the flag, so
// storage that fails at each access does not fill the log.
void KeyValueStore::ReportFailure(const std::string& message) const {
    if (failureReported_) return;
    failureReported_ = true;
    LogError(message);
}

void KeyValueStore::WarnUnreadable(std::string_view key, const std::string& stored,
                                   const char* kind) const {
    // The insertion succeeds only for a key not warned of before, so a value read over and over
    // gives one line.
    if (!unreadableKeys_.emplace(key).second) return;
    Log::Warning(std::string(kPrefix) + Quoted(key) + " in " + Quoted(path_) + " holds " + stored +
                 ", which is not " + kind + "; reading the default instead");
}

}  // namespace engine
