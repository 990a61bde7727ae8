/*
 * Keeps each thread's current scope in a thread-local pointer and finds services by slot number,
 * from a scope outwards. One counter numbers the slots for the whole process, so a type has the
 * same index in every scope's table.
 */
#include "platform/services.h"

#include <atomic>

#include "platform/fault.h"
#include "platform/type_name.h"

namespace cloudstep {
namespace {

thread_local Services* currentScope = nullptr;

}  // namespace

Services::Services() : _outer(currentScope) {
    currentScope = this;
}

Services::Services(Services* outer) : _outer(outer) {}

Services::~Services() {
    {
        // Services retire and are destroyed with this scope current, so a service() call they make
        // meanwhile starts its search here.
        const Use use(*this);
        for (const Owned& owned : _owned) {
            if (owned.owner) owned.owner->retire();
        }
        while (!_owned.empty()) {
            // Taken off the list before its destructor runs: a service provided meanwhile lands at
            // the back and is destroyed by a later turn.
            const Owned last = _owned.back();
            _owned.pop_back();
            last.destroy(last.object);
            // Cleared only now, so that the object can still be found while its own destructor
            // runs.
            std::replace(_slots.begin(), _slots.end(), last.object, static_cast<void*>(nullptr));
        }
    }
    // A scope made beside the current one leaves that one in place.
    if (currentScope == this) currentScope = _outer;
}

Services& Services::current() {
    if (!currentScope) fail("no application is running on this thread");
    return *currentScope;
}

bool Services::hasCurrent() {
    return currentScope != nullptr;
}

Services::Use::Use(Services& services) : _previous(std::exchange(currentScope, &services)) {}

Services::Use::~Use() {
    currentScope = _previous;
}

size_t Services::newSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void Services::failMissing(const std::type_info& type) {
    fail("the service {} has not been provided", typeName(type));
}

void* Services::findSlot(size_t slot) const {
    for (const Services* scope = this; scope; scope = scope->_outer) {
        if (slot < scope->_slots.size() && scope->_slots[slot]) return scope->_slots[slot];
    }
    return nullptr;
}

void Services::set(size_t slot, void* object) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = object;
}

void Services::own(void* object, Owner* owner, void (*destroy)(void*)) {
    _owned.push_back({object, owner, destroy});
}

}  // namespace cloudstep
