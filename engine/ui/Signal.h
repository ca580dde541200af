#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added, such as a button's clicks.
// Listeners may add or remove listeners (themselves too) while being called: one removed
// during a call is not called afterwards; one added is called from the next Invoke on.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        entries_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        for (Entry& entry : entries_)
            if (entry.id == id) entry.listener.reset();
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& entry : entries_) entry.listener.reset();
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : entries_) count += entry.listener != nullptr;
        return count;
    }

    void Invoke(Args... args) {
        ++invoking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held here: the list may grow, and the listener may remove itself, while it runs.
            std::shared_ptr<Listener> listener = entries_[i].listener;
            if (listener) (*listener)(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;  // null once removed
    };

    // Removed entries go once no call walks the list.
    void Compact() {
        if (invoking_ == 0)
            std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
