#include "engine/core/Object.h"

#include <vector>

#include "engine/core/shared/SceneVersion.h"

namespace engine {
namespace {

// Generation per slot; odd while a live object holds the slot, even while it is free.
struct SlotTable {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;

    ObjectId Take() {
        std::uint32_t slot;
        if (!free.empty()) {
            slot = free.back();
            free.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(generations.size());
            generations.push_back(0);
        }
        return {slot, ++generations[slot]};
    }

    void Give(ObjectId id) {
        ++generations[id.slot];
        free.push_back(id.slot);
    }
};

SlotTable& Slots() {
    static SlotTable* table = new SlotTable;  // outlives every object, even at exit
    return *table;
}

}  // namespace

Object::Object() : id_(Slots().Take()) {}

Object::~Object() {
    Slots().Give(id_);
    SceneVersion::Advance();
}

bool Object::IsAlive(ObjectId id) {
    const SlotTable& table = Slots();
    return id.slot != 0 && id.slot < table.generations.size() &&
           table.generations[id.slot] == id.generation;
}

}  // namespace engine
