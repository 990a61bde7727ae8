/*
 * Runs coroutines: each started Task gets a TaskRun, whose resume() loop steps through the chain
 * of Tasks that await one another. An await does not resume the other Task itself but leaves its
 * handle with continueWith() for the loop to take next. A Join parks a coroutine until its tickets
 * are redeemed, and all() uses one to wait for child runs, which stop with their parent. A run's
 * frames are destroyed only when _busy shows that no step is using them.
 */
#include "platform/task.h"

#include <algorithm>

#include "platform/fault.h"

namespace cloudstep {
namespace detail {

// One started Task with the chain of Tasks it awaits. Every step is taken from resume()'s loop, so
// the stack stays flat and each step first checks for a cancel.
class TaskRun : public std::enable_shared_from_this<TaskRun> {
public:
    TaskRun(Task root, LifeToken owner, std::weak_ptr<TaskRun> parent, Callback<> onEnd)
        : _root(std::move(root)), _owner(owner), _parent(std::move(parent)), _onEnd(std::move(onEnd)) {}

    void begin() {
        if (!_root._handle) fail("a Task was started twice");
        _root._handle.promise().run = this;
        resume(_root._handle);
    }

    void resume(Task::Handle handle) {
        // A branch of all() may refer to its ancestors' frames, which must outlast the step.
        const auto self = shared_from_this();
        // Counting the ancestors as busy delays their clean-up: if the step cancels one, its frame
        // goes in the release() below.
        std::vector<std::shared_ptr<TaskRun>> ancestors;
        for (auto run = _parent.lock(); run; run = run->_parent.lock()) ancestors.push_back(run);
        for (const auto& run : ancestors) ++run->_busy;
        ++_busy;
        _next = handle;
        while (_next && !isStopped()) {
            // Emptied first, so that a handle found afterwards was left by this step. If the step
            // waits for something outside, none is left and the loop ends until the next resume().
            const Task::Handle step = std::exchange(_next, {});
            step.resume();
            if (step.done()) _next = step.promise().awaiting;
        }
        release();
        for (const auto& run : ancestors) run->release();
    }

    void continueWith(Task::Handle handle) { _next = handle; }

    void cancel() {
        _cancelled = true;
        // Raising and dropping the count lets release() clean up at once when the run is idle, or
        // else when the running step ends.
        ++_busy;
        release();
    }

    bool isOver() const { return !_root._handle || isStopped(); }

private:
    bool isStopped() const {
        const auto parent = _parent.lock();
        return _cancelled || !_owner.alive() || (parent && parent->isStopped());
    }

    void release() {
        if (--_busy > 0 || !_root._handle) return;
        // A root that is neither done nor stopped is only waiting, and keeps its frame.
        if (!_root._handle.done() && !isStopped()) return;
        {
            // With _root emptied first, a nested release() returns early. The block destroys the
            // frame and its locals before _onEnd runs.
            const Task ended = std::move(_root);
            contain("coroutine", [&ended] { ended.await_resume(); });
        }
        // Asked again, since destroying the frame may have stopped the run; a stopped run ends
        // without its callback.
        if (!isStopped()) contain("coroutine", _onEnd);
    }

    Task _root;
    LifeToken _owner;
    std::weak_ptr<TaskRun> _parent;
    Callback<> _onEnd;
    Task::Handle _next;
    int _busy = 0;
    bool _cancelled = false;
};

}  // namespace detail

namespace {

// The tasks that all() runs side by side, each stopping with the Task that awaits them.
struct Branches {
    ~Branches() {
        for (const auto& run : runs) run->cancel();
    }

    std::vector<std::shared_ptr<detail::TaskRun>> runs;
};

// Awaited to learn which run the coroutine belongs to.
struct FindRun {
    detail::TaskRun** found;

    bool await_ready() const { return false; }
    // Only await_suspend() is given the handle, so await_ready() must say false; returning false
    // here then continues the coroutine at once.
    bool await_suspend(Task::Handle handle) const {
        *found = handle.promise().run;
        return false;
    }
    void await_resume() const {}
};

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    // The former handle passes to the other Task, whose destructor destroys it.
    std::swap(_handle, other._handle);
    return *this;
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

void Task::await_suspend(Handle awaiting) {
    if (!_handle || _handle.promise().run) fail("a Task was awaited twice");
    _handle.promise().run = awaiting.promise().run;
    _handle.promise().awaiting = awaiting;
    awaiting.promise().run->continueWith(_handle);
}

void Task::await_resume() const {
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Tasks::start(Task task, Callback<> onEnd) {
    std::erase_if(_runs, [](const auto& run) { return run->isOver(); });
    const auto run = std::make_shared<detail::TaskRun>(std::move(task), _owner.token(),
                                                       std::weak_ptr<detail::TaskRun>(), std::move(onEnd));
    // Listed before it begins, so that a cancel() during its first step reaches it.
    _runs.push_back(run);
    run->begin();
}

void Tasks::cancel() {
    // The list is emptied first, as destroying frames may run code that comes back to this object.
    for (const auto& run : std::exchange(_runs, {})) run->cancel();
}

bool Tasks::isIdle() const {
    return std::all_of(_runs.begin(), _runs.end(), [](const auto& run) { return run->isOver(); });
}

int Join::issue() {
    _open.push_back(++_lastTicket);
    return _lastTicket;
}

void Join::redeem(int ticket) {
    std::erase(_open, ticket);
    // With tickets 1 and 2 open, redeeming 2 only leaves 1. If the last goes before anyone waits,
    // wait() finds none open and continues directly.
    if (!_open.empty() || !_waiting) return;
    const Task::Handle waiting = std::exchange(_waiting, {});
    waiting.promise().run->resume(waiting);  // May destroy this Join.
}

void Join::wait(Task::Handle waiting) {
    if (_open.empty()) {
        waiting.promise().run->continueWith(waiting);
    } else {
        _waiting = waiting;
    }
}

Task all(std::vector<Task> tasks) {
    detail::TaskRun* parent = nullptr;
    const FindRun findRun{&parent};
    co_await findRun;

    // Declared before the branches, so that it is destroyed after they are cancelled.
    Join join;
    Branches branches;
    for (Task& task : tasks) {
        const auto run =
            std::make_shared<detail::TaskRun>(std::move(task), join.token(), parent->weak_from_this(), join.add());
        branches.runs.push_back(run);
        run->begin();
    }
    co_await join;
}

}  // namespace cloudstep
