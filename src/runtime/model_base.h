// ModelBase: the base of every feature's state. A model declares its events as members and may keep
// timers; it is a service, so it lives until the application reboots.
#pragma once

#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/event.h"
#include "runtime/timer.h"

namespace cloudstep {

class ModelBase : public Timed<Owner> {
public:
    // Listens to another model for as long as this one lives.
    template <class... Args, class Function>
    ListenerId addModelEvent(Event<Args...>& event, Function function) {
        return event.subscribe(guard(std::move(function)));
    }
};

template <class Model>
Model& model() {
    return service<Model>();
}

}  // namespace cloudstep
