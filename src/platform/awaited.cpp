/*
 * Runs work through std::async and keeps its failure for later waits.
 */
#include "platform/awaited.h"

namespace cloudstep {

void AwaitedWork::start(std::function<void()> work) {
    _failure = nullptr;
    _running = std::async(std::launch::async, std::move(work));
}

void AwaitedWork::wait() const {
    if (_running.valid()) {
        try {
            // get() empties the future, so _failure must outlast it.
            _running.get();
        } catch (...) {
            _failure = std::current_exception();
        }
    }
    if (_failure) std::rethrow_exception(_failure);
}

}  // namespace cloudstep
