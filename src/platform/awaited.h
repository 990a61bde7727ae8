// Work on a thread of its own beside the rest of the start, until whatever needs what it makes first waits for it.
// What the work threw reaches every one that waits, the first and each after it alike, and never a half-done result.
#pragma once

#include <exception>
#include <functional>
#include <future>

namespace cloudstep {

class AwaitedWork {
public:
    void start(std::function<void()> work);
    // At once when no work was started or it has ended; throws what it threw.
    void wait() const;

private:
    mutable std::future<void> _running;
    mutable std::exception_ptr _failure;
};

}  // namespace cloudstep
