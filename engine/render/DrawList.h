#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Transform;

// A frame's drawings in the order they are drawn, each placed by its object's transform. The
// module that knows what the scene shows fills it; the renderer only draws it.
class DrawList {
public:
    struct Entry {
        const Transform* place;
        const Drawable* drawable;
        DrawPass pass;
    };

    // Keeps the room taken, so that a frame like the last one allocates nothing.
    void Clear() { entries_.clear(); }
    void Add(const Transform& place, const Drawable& drawable, const DrawPass& pass) {
        entries_.push_back({&place, &drawable, pass});
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
