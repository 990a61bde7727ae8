#include "engine/render/paint_workers.h"

namespace cloudstep {

PaintWorkers::PaintWorkers(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { work(); });
}

PaintWorkers::~PaintWorkers() {
    std::deque<std::packaged_task<Bitmap()>> dropped;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

std::future<Bitmap> PaintWorkers::submit(std::function<Bitmap()> paint) {
    std::packaged_task<Bitmap()> task(std::move(paint));
    std::future<Bitmap> result = task.get_future();
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
    return result;
}

void PaintWorkers::work() {
    for (;;) {
        std::packaged_task<Bitmap()> task;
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
