#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Loaded assets of one kind by path. The cache holds a share of each, so an asset stays
// loaded until it is released while nothing else holds it. Paths whose file could not be made
// into an asset are remembered too, so that a broken file is read and reported once.
template <class T>
class AssetCache {
public:
    std::shared_ptr<T> Find(std::string_view path) const {
        auto it = entries_.find(path);
        return it == entries_.end() ? nullptr : it->second;
    }
    void Put(std::string_view path, std::shared_ptr<T> asset) {
        entries_.insert_or_assign(std::string(path), std::move(asset));
    }
    bool IsBroken(std::string_view path) const { return broken_.contains(path); }
    void MarkBroken(std::string_view path) { broken_.emplace(path); }
    // Forgets the assets only the cache holds, and which files were broken; how many assets.
    std::size_t ReleaseUnused() {
        broken_.clear();
        return std::erase_if(entries_,
                             [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    void Clear() {
        entries_.clear();
        broken_.clear();
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
    std::set<std::string, std::less<>> broken_;
};

}  // namespace engine
