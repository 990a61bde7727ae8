/*
 * Keeps values of mixed types behind one interface in a flat list, searched by exact type.
 */
#include "engine/scene/attachments.h"

namespace cloudstep {

Attachments::Attachments(const Attachments& other) {
    for (const auto& slot : other._slots) {
        // copy() gives null for a type that has no copy constructor, and the new list then goes
        // without that value.
        if (Slot* copy = slot->copy()) keep(copy);
    }
}

void Attachments::erase(const std::type_info& type) {
    std::erase_if(_slots, [&](const auto& slot) { return slot->type() == type; });
}

Attachments::Slot* Attachments::findSlot(const std::type_info& type) const {
    for (const auto& slot : _slots) {
        if (slot->type() == type) return slot.get();
    }
    return nullptr;
}

Attachments::Slot& Attachments::keep(Slot* slot) {
    return *_slots.emplace_back(slot);
}

}  // namespace cloudstep
