#include "engine/render/paint_workers.h"

#include <utility>

#include "platform/heap.h"

namespace cloudstep {

PaintWorkers::PaintWorkers(int threads) {
    // Pictures painted here go back to whichever heap they came from.
    shareHeaps();
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { work(); });
}

PaintWorkers::~PaintWorkers() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

std::future<Painted> PaintWorkers::submit(std::function<Painted()> paint, std::weak_ptr<PendingPaint> wantedBy) {
    return add({.paint = std::move(paint), .wantedBy = std::move(wantedBy)});
}

void PaintWorkers::run(std::function<void()> job) {
    add({.paint = [job = std::move(job)] {
        job();
        return Painted();
    }});
}

bool PaintWorkers::busy() {
    const std::lock_guard lock(_mutex);
    return _running > 0 || !_queue.empty();
}

std::vector<std::weak_ptr<PendingPaint>> PaintWorkers::takeDone() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_done, {});
}

std::future<Painted> PaintWorkers::add(Job job) {
    std::future<Painted> result = job.result.get_future();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
    return result;
}

void PaintWorkers::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            // A picture that has gone while it waited, with the screen that showed it, is not painted.
            if (job.wantedBy && job.wantedBy->expired()) continue;
            ++_running;
        }
        Painted painted;
        std::exception_ptr failure;
        try {
            painted = job.paint();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            // Before the result is out, so that whoever sees it also sees the threads idle, and a painting is never
            // out of both counts.
            const std::lock_guard lock(_mutex);
            --_running;
            if (job.wantedBy) _done.push_back(*job.wantedBy);
        }
        if (failure) {
            job.result.set_exception(failure);
        } else {
            job.result.set_value(std::move(painted));
        }
    }
}

}  // namespace cloudstep
