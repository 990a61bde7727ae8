#include "engine/render/paint_workers.h"

namespace cloudstep {

PaintWorkers::PaintWorkers(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { work(); });
}

PaintWorkers::~PaintWorkers() {
    std::deque<std::packaged_task<Painted()>> dropped;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

std::future<Painted> PaintWorkers::submit(std::function<Painted()> paint) {
    std::packaged_task<Painted()> task(std::move(paint));
    std::future<Painted> result = task.get_future();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
    return result;
}

void PaintWorkers::run(std::function<void()> job) {
    submit([job = std::move(job)] {
        job();
        return Painted();
    });
}

void PaintWorkers::work() {
    for (;;) {
        std::packaged_task<Painted()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        task();
    }
}

}  // namespace cloudstep
