// The objects of which a running application has exactly one, reached by type: `service<Timer>()`.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

// A scope that owns services. It is its thread's current scope from construction to destruction, and falls back on
// the scope that was current before it: the machine's services outlive those of the application that way.
class Services {
public:
    Services();
    // A scope beside the current one, which sees only `outer` (may be null) and is entered with Use.
    explicit Services(Services* outer);
    // Retires every service, then destroys them, the latest first.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& current();
    static bool hasCurrent();

    // Makes a scope the current one for a while.
    class Use {
    public:
        explicit Use(Services& services);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Services* _previous;
    };

    // Makes the service T as a `Made`, then calls its `init()` if it has one. By then others can already reach it.
    template <class T, class Made = T, class... Args>
    Made& provide(Args&&... args) {
        Made* made = new Made(std::forward<Args>(args)...);
        Owner* owner = nullptr;
        if constexpr (std::is_convertible_v<Made*, Owner*>) owner = made;
        own(made, owner, [](void* object) { delete static_cast<Made*>(object); });
        lend<T>(*made);
        if constexpr (requires { made->init(); }) made->init();
        return *made;
    }

    // Offers an object that lives elsewhere, and longer than this scope, as the service T.
    template <class T>
    void lend(std::type_identity_t<T>& object) {
        set(slotOf<T>(), &object);
    }

    template <class T>
    T* find() const {
        return static_cast<T*>(findSlot(slotOf<T>()));
    }

    // The service T, made in this scope when neither it nor an outer one has it.
    template <class T>
    T& get() {
        if (T* found = find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return provide<T>();
        } else {
            failMissing(typeid(T));
        }
    }

private:
    struct Owned {
        void* object;
        Owner* owner;
        void (*destroy)(void*);
    };

    template <class T>
    static size_t slotOf() {
        static const size_t slot = newSlot();
        return slot;
    }
    static size_t newSlot();
    [[noreturn]] static void failMissing(const std::type_info& type);
    void* findSlot(size_t slot) const;
    void set(size_t slot, void* object);
    void own(void* object, Owner* owner, void (*destroy)(void*));

    Services* _outer;
    std::vector<void*> _slots;
    std::vector<Owned> _owned;
};

template <class T>
T& service() {
    return Services::current().get<T>();
}

}  // namespace cloudstep
