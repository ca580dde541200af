#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class KeyValueTable;
struct PendingChanges;
struct SqliteError;
enum class LockPatience;

// Persistent player state: 32-bit integers, floats and texts under text keys, one SQLite file
// per store. Each Set is committed before it returns, so it survives the process being killed.
// Never throws and never crashes on a bad file: problems are logged as one error line and the
// store goes on in memory. Main thread only. Two processes may share a file; each Set is then
// the value of whichever wrote last, except for RaiseInt.
class KeyValueStore {
public:
    // The store in the file at `path`, made with its folders if missing. A damaged file is moved
    // aside to "<path>.corrupt-<time>" and a fresh one started; a file that is locked or cannot
    // be written is left untouched and the store keeps its values in memory, starting from what
    // the file holds when it can be read. A file locked by another process for longer than the
    // open waits is opened again at a later change once it can be, as after a failed write. Only a
    // regular file (or a missing one) is opened: a folder, FIFO or device at the path, or at one of
    // SQLite's companion files beside it, is left alone and the store works in memory. Never null.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // A store that keeps its values in memory only; Path() is empty. Never null.
    static std::unique_ptr<KeyValueStore> InMemory();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads give `fallback` when the key is absent. A value stored under another kind (by
    // another tool, or an older game) is read where it is one of the read's kind exactly: 5000.0
    // and '5000' are the integer 5000, an integer and '0.5' are floats, any text is a text. One
    // that is not (5000.5 or an integer beyond 32 bits for GetInt, a number for GetString)
    // gives `fallback`, with one warning per key.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    // NaN cannot be stored: a key set to NaN reads as `fallback`.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // GetString kept in memory after its first read, for settings read often: later reads of
    // the key come from memory, and this store's own changes to it are seen at once; changes
    // another process makes to it meanwhile are not. Not for values processes race on.
    std::string GetKeptString(std::string_view key, std::string_view fallback = {}) const;

    // Sets replace whatever the key held, of any kind. Texts may hold any bytes.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Stores `value` unless the key holds a higher integer, or a value GetInt cannot read, and
    // returns what GetInt(key, value) then gives: with another process writing the same key,
    // the higher value wins whichever writes last, and what cannot be read is never lost.
    std::int32_t RaiseInt(std::string_view key, std::int32_t value);

    // Whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Whether changes reach the file; false for memory stores, and after a write that failed
    // (full disk, file locked or made read-only). The store then works in memory and tries the
    // file again at each later change and when it is destroyed, writing back every key changed
    // meanwhile once the file takes it again (one error line for the failure, one information
    // line for the recovery, and at exit one error line naming the keys it never took).
    bool IsPersistent() const { return persistent_; }
    // The file asked for in Open, even when the store fell back to memory; empty for InMemory().
    const std::string& Path() const { return path_; }

private:
    KeyValueStore(std::string path, std::unique_ptr<KeyValueTable> table, bool persistent);
    // Sets the damaged file aside and starts over at its path, or in memory if that fails.
    static std::unique_ptr<KeyValueStore> StartOverAfterDamage(const std::string& path,
                                                               const std::string& damage);
    // An empty store in memory, keeping `path` for Path().
    static std::unique_ptr<KeyValueStore> MemoryStandIn(const std::string& path);
    // The stored value of Value's kind, or `fallback`; `failed` tells whether the file failed.
    template <typename Value>
    Value Read(std::string_view key, Value fallback, bool* failed = nullptr) const;
    // What a change does, for the line that reports its failure: "save 'key'".
    struct Action {
        std::string_view verb;
        std::string_view key;
        bool ofKey = true;
        std::string Text() const;
    };
    // Writes the value under the key, replacing whatever it held.
    template <typename Value>
    void Save(std::string_view key, Value value);
    // Applies a change to the table; on a failure to write the file, goes on in memory.
    template <typename Change>
    void Modify(Action action, Change change, const std::function<void()>& note);
    // Writes back to the file what changed while it failed (opening it if needed), and uses the
    // file again if it can; the failure otherwise.
    std::optional<SqliteError> TryWriteBack(LockPatience patience);
    // Logs the message unless a failure was logged since the file was last in use.
    void ReportFailure(const std::string& message) const;
    // `stored` describes the value, `kind` names what the read wanted.
    void WarnUnreadable(std::string_view key, const std::string& stored, const char* kind) const;
    // Forgets the kept read of the key, which a change of it outdates.
    void Unkeep(std::string_view key);

    std::string path_;                      // as given to Open
    std::unique_ptr<KeyValueTable> table_;  // owned; replaced by a memory copy on a failed write
    bool persistent_;                       // table_ is the file at path_
    // The file while table_ stands in for it after a failed write (null while it cannot be
    // opened), and what changed since; pending_ is null when nothing is to be written back.
    std::unique_ptr<KeyValueTable> file_;
    std::unique_ptr<PendingChanges> pending_;
    mutable bool failureReported_ = false;  // one failure line for each time the file fails
    mutable std::set<std::string, std::less<>> unreadableKeys_;  // warned about
    // GetKeptString's reads: the fallback each was read with, and what it gave.
    struct KeptText {
        std::string fallback;
        std::string text;
    };
    mutable std::map<std::string, KeptText, std::less<>> kept_;
};

}  // namespace engine
