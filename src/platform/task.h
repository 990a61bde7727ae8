// Coroutines for scripted sequences. A Task runs only inside a Tasks member of its owner, and never
// takes another step once that is cancelled or the owner has gone.
//
//     Task Stage::play() {
//         Join join;
//         _unit->play("attack", join.add());   // each callback may come at once, late or never
//         timerAfter(0.5, join.add());
//         co_await join;                       // both have come; the Join can be used again
//         co_await walkBack();                 // another Task
//     }
//     _tasks.start(play());                    // Tasks _tasks{*this};
//
// A coroutine outlives its caller's statement: take parameters by value, and do not write one as a
// capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

namespace detail {
class TaskRun;
}

// A coroutine that has not begun. Await it, or hand it to Tasks::start. An exception that leaves it
// reaches the awaiting Task, and at the top is reported as a fault.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        detail::TaskRun* run = nullptr;
        Handle awaiting;
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const { return false; }
    void await_suspend(Handle awaiting);
    void await_resume() const;

private:
    friend class detail::TaskRun;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// The running coroutines of one owner.
class Tasks {
public:
    explicit Tasks(Owner& owner) : _owner(owner) {}
    ~Tasks() { cancel(); }
    Tasks(const Tasks&) = delete;
    Tasks& operator=(const Tasks&) = delete;

    // Runs the task up to its first wait. `onEnd` follows its end, also by a fault, but not a cancel.
    void start(Task task, Callback<> onEnd = {});
    // Destroys them all. One that is executing goes on to its next co_await and ends there.
    void cancel();
    bool isIdle() const;

private:
    Owner& _owner;
    std::vector<std::shared_ptr<detail::TaskRun>> _runs;
};

// Waits for any number of callbacks. It is a local variable of the coroutine that awaits it.
class Join : public Owner {
public:
    // One more callback to wait for. Only its first call counts, and its arguments are ignored.
    template <class... Args>
    Callback<Args...> add() {
        return guard([this, ticket = issue()] { redeem(ticket); });
    }

    // A handle to the Join, since the compiler may copy what it awaits.
    struct Awaiter {
        Join* join;
        bool await_ready() const { return false; }
        void await_suspend(Task::Handle waiting) const { join->wait(waiting); }
        void await_resume() const {}
    };
    Awaiter operator co_await() { return {this}; }

protected:
    int issue();
    void redeem(int ticket);
    void wait(Task::Handle waiting);

private:
    std::vector<int> _open;
    int _lastTicket = 0;
    Task::Handle _waiting;
};

// Waits for a callback's value: `Awaited<int> choice; ask(choice.callback()); co_await choice; use(*choice);`
template <class T>
class Awaited : public Join {
public:
    template <class Arg = const T&>
    Callback<Arg> callback() {
        _value.reset();
        return guard([this, ticket = issue()](const T& value) {
            if (!_value) _value = value;
            redeem(ticket);
        });
    }

    const T& operator*() const { return _value.value(); }
    const T* operator->() const { return &_value.value(); }

private:
    std::optional<T> _value;
};

// Runs the tasks side by side and ends with the last. A fault in one is reported and ends only that one.
Task all(std::vector<Task> tasks);

template <class... More>
Task all(Task first, More... more) {
    std::vector<Task> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return all(std::move(tasks));
}

}  // namespace cloudstep
