/*
 * Gives each live target a numbered slot and takes the slot back on release, reusing the most
 * recently freed slot before growing the table. The table starts with one unused entry, so the
 * first target gets index 1.
 */
#include "platform/handle.h"

namespace eng::detail {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t g_live = 0;
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Never destroyed: static Refs in game components may be read during static destruction.
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}

HandleId HandleTable::Acquire(void* target, bool isComponent) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& s = slots[index];
    s.target = target;
    s.isComponent = isComponent;
    ++g_live;
    return {index, s.generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& s = slots[id.index];
    // A stale or repeated release stops here; otherwise the slot would be freed twice and then
    // given to two targets.
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // Wrapping skips 0, the generation of a default HandleId.
    if (++s.generation == 0) s.generation = 1;
    FreeSlots().push_back(id.index);
    --g_live;
}

size_t HandleTable::LiveCount() {
    return g_live;
}

}  // namespace eng::detail
