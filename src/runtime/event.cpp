/*
 * Keeps an event's listeners in the order they subscribed and visits them from a copy, so a
 * listener may subscribe or unsubscribe during a firing.
 */
#include "runtime/event.h"

#include <algorithm>

namespace cloudstep {

struct EventBase::Listener {
    ListenerId id;
    CallbackBase callback;
};

EventBase::EventBase() = default;

EventBase::~EventBase() = default;

ListenerId EventBase::add(CallbackBase listener) {
    // Clears callbacks that have gone empty, so repeated subscribing does not pile them up.
    std::erase_if(_listeners, [](const Listener& present) { return !present.callback; });
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
}

void EventBase::unsubscribe(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::visitSnapshot(Visit visit, const void* context) const {
    for (const Listener& listener : std::vector(_listeners)) visit(listener.callback, context);
}

}  // namespace cloudstep
