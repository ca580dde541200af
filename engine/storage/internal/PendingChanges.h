#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The keys changed while a store's file could not be written, to be written back once it can.
// Only which keys changed and how is kept: the values are those the store holds by then.
// Internal to the engine.
struct PendingChanges {
    // A key only ever raised is raised in the file too, so that a higher value written there
    // meanwhile by another process stays.
    enum class Change { Raised, Replaced };

    bool erasedAll = false;
    std::map<std::string, Change, std::less<>> keys;

    void Note(std::string_view key, Change change) {
        auto [it, added] = keys.try_emplace(std::string(key), change);
        if (!added && change == Change::Replaced) it->second = Change::Replaced;
    }
    void NoteEraseAll() {
        keys.clear();
        erasedAll = true;
    }
    bool Empty() const { return keys.empty() && !erasedAll; }
};

}  // namespace engine
