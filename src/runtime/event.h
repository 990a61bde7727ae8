// Event: something that happens, with its listeners. A model declares its events as members:
//
//     Event<BagChange> EVENT_BAG_INFO_CHANGED;
//
// Listeners run in the order they subscribed and end with their owners. A firing reaches those that
// were subscribed when it began. What a listener throws ends the firing and reaches whoever fired.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

// Counts from 1 for each event.
using ListenerId = int;

class EventBase {
public:
    EventBase();
    ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void unsubscribe(ListenerId id);

protected:
    using Visit = void (*)(const CallbackBase& listener, const void* context);

    ListenerId add(CallbackBase listener);
    void visitSnapshot(Visit visit, const void* context) const;

private:
    struct Listener;

    std::vector<Listener> _listeners;
    ListenerId _lastId = 0;
};

template <class... Args>
class Event : public EventBase {
public:
    ListenerId subscribe(Callback<Args...> listener) { return add(static_cast<CallbackBase&&>(listener)); }

    void fire(const Args&... args) const {
        const auto call = [&](const CallbackBase& listener) {
            Callback<Args...> typed;
            static_cast<CallbackBase&>(typed) = listener;
            typed(args...);
        };
        using Call = decltype(call);
        visitSnapshot(
            [](const CallbackBase& listener, const void* context) { (*static_cast<Call*>(context))(listener); }, &call);
    }
};

}  // namespace cloudstep
