// Owners, weak handles and callbacks that go quiet when their owner goes. All of it belongs to one thread.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace cloudstep {

// Tells whether an Owner is still there.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other);
    LifeToken& operator=(const LifeToken& other);
    ~LifeToken();

    bool alive() const { return _state && _state->alive; }

private:
    friend class Owner;
    struct State {
        int references = 1;
        bool alive = true;
    };

    State* _state = nullptr;
};

// A function together with its owner, on the way to becoming a Callback.
template <class Function>
struct Guarded {
    LifeToken owner;
    Function function;
};

// The base of everything that callbacks refer to: nodes, windows, controllers, models.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    bool alive() const { return !_retired; }
    // Silences this owner's callbacks and empties its weak handles, ahead of its destruction.
    void retire();
    // Silences the callbacks and empties the handles made so far; the owner itself goes on.
    void renew();
    LifeToken token() const;

    template <class Function>
    Guarded<Function> guard(Function function) const {
        return {token(), static_cast<Function&&>(function)};
    }

private:
    mutable LifeToken _token;
    bool _retired = false;
};

[[noreturn]] void failGone(const std::type_info& type);

// A pointer to an Owner that reads as null once the owner is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : _target(&target), _token(target.token()) {}
    Weak(T* target) : _target(target) {
        if (target) _token = target->token();
    }
    Weak(std::nullptr_t) {}

    T* get() const { return _token.alive() ? _target : nullptr; }
    explicit operator bool() const { return _token.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_token.alive()) failGone(typeid(T*));
        return *_target;
    }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Weak(); }

private:
    T* _target = nullptr;
    LifeToken _token;
};

// What all callbacks share, kept out of the template so that each lambda costs the compiler little.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other);
    CallbackBase(CallbackBase&& other) noexcept;
    CallbackBase& operator=(CallbackBase other) noexcept;
    ~CallbackBase();

    // Whether calling it would run anything.
    explicit operator bool() const;

protected:
    using AnyCall = void (*)();
    using Destroy = void (*)(void*);

    CallbackBase(const LifeToken* owner, void* function, AnyCall call, Destroy destroy);
    void* function() const;
    AnyCall call() const;

    template <class Function>
    static void destroy(void* function) {
        delete static_cast<Function*>(function);
    }

private:
    struct Body;
    Body* _body = nullptr;
};

// A function to call later. It is made from `owner.guard(lambda)` or from a lambda that captures nothing, so a
// callback without an owner does not compile. The lambda takes either all the arguments or none.
template <class... Args>
class Callback : public CallbackBase {
    template <class Function>
    static constexpr bool fits = std::is_invocable_v<Function&, const Args&...> || std::is_invocable_v<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires fits<Function> Callback(Guarded<Function> guarded)
        : Callback(&guarded.owner, new Function(static_cast<Function&&>(guarded.function))) {}

    template <class Function>
    requires std::is_empty_v<Function> && fits<Function> Callback(Function function)
        : Callback(nullptr, new Function(function)) {}

    // Does nothing when the callback is empty or its owner is gone.
    void operator()(const Args&... args) const {
        if (!*this) return;
        const CallbackBase running = *this;  // The function may replace the callback that holds it.
        reinterpret_cast<void (*)(void*, const Args&...)>(call())(function(), args...);
    }

private:
    template <class Function>
    Callback(const LifeToken* owner, Function* function)
        : CallbackBase(owner, function, reinterpret_cast<AnyCall>(&invoke<Function>), &destroy<Function>) {}

    template <class Function>
    static void invoke(void* function, [[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            (*static_cast<Function*>(function))(args...);
        } else {
            (*static_cast<Function*>(function))();
        }
    }
};

}  // namespace cloudstep
