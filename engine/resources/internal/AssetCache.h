#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loaded assets of one kind by path. The cache holds a share of each, so an asset stays
// loaded until it is released while nothing else holds it.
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
    // Forgets the assets only the cache holds; how many.
    std::size_t ReleaseUnused() {
        return std::erase_if(entries_,
                             [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    void Clear() { entries_.clear(); }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
};

}  // namespace engine
