#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueTable;

// Persistent player state: 32-bit integers, floats and texts under text keys, one SQLite file
// per store. Each Set is committed before it returns, so it survives the process being killed.
// Never throws and never crashes on a bad file: problems are logged as one error line and the
// store goes on in memory. Main thread only.
class KeyValueStore {
public:
    // The store in the file at `path`, made with its folders if missing. A damaged file is moved
    // aside to "<path>.corrupt-<time>" and a fresh one started; a file that is locked or cannot
    // be written is left untouched and the store keeps its values in memory, starting from what
    // the file holds when it can be read. Never null.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // A store that keeps its values in memory only; Path() is empty. Never null.
    static std::unique_ptr<KeyValueStore> InMemory();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads give `fallback` when the key is absent or holds a value of another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    // NaN cannot be stored: a key set to NaN reads as `fallback`.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Sets replace whatever the key held, of any kind. Texts may hold any bytes.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Whether changes still reach the file; false for memory stores, and from the first write
    // that failed (full disk, file made read-only), after which this run keeps values in memory.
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
    // The stored value of Value's kind, or `fallback`.
    template <typename Value>
    Value Read(std::string_view key, Value fallback) const;
    // Writes the value under the key, replacing whatever it held.
    template <typename Value>
    void Save(std::string_view key, Value value);
    // Applies a change to the table; on the first failure to write the file, goes on in memory.
    template <typename Change>
    void Modify(const std::string& action, Change change);
    // Logs the message unless a failure was logged before.
    void ReportFailure(const std::string& message) const;

    std::string path_;                      // as given to Open
    std::unique_ptr<KeyValueTable> table_;  // owned; replaced by a memory copy on a failed write
    bool persistent_;                       // table_ is the file at path_
    mutable bool failureReported_ = false;  // only the first failure of a run is logged
};

}  // namespace engine
