// Threads that paint pictures while the game goes on drawing frames.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"
#include "platform/bitmap.h"

namespace cloudstep {

class PaintWorkers;

// Pixels painted on another thread, made ready there for the atlas.
struct Painted {
    Bitmap pixels;
    // With the edge pixels repeated all round, as a shared page takes them.
    bool extruded = false;
    // Of an extruded picture: its opaque block, without the border.
    Rect core;
    // Of an extruded picture, border and all.
    ShownCells shown;
};

// A texture's painting under way on another thread.
struct PendingPaint {
    float density = 0;
    // No longer valid once given up.
    std::future<Painted> pixels;
    // Lapses when the threads go, and with them what they had not begun.
    std::weak_ptr<const PaintWorkers> painters;
    // The last frame that asked for it.
    int frame = 0;
    // Whether a frame has waited for it already, as for a mask that it cannot draw without.
    bool waitedFor = false;
    // Whether a frame has drawn it as a plain tile, having given up waiting for it.
    bool tiled = false;
};

class PaintWorkers {
public:
    explicit PaintWorkers(int threads);
    // Waits for the paintings under way; those not begun are dropped.
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    // In the order given, unless `wantedBy` has gone before its turn comes. What `paint` throws comes out of the
    // future.
    std::future<Painted> submit(std::function<Painted()> paint, std::weak_ptr<PendingPaint> wantedBy);
    // Work whose end nobody waits for, among the paintings.
    void run(std::function<void()> job);
    // Whether anything is begun or waiting, even what nobody wants any more.
    bool busy();
    // The paintings finished since the last call, whose results are out or about to be.
    std::vector<std::weak_ptr<PendingPaint>> takeDone();

private:
    struct Job {
        std::function<Painted()> paint;
        std::promise<Painted> result;
        // Nothing for work that is done whatever happens.
        std::optional<std::weak_ptr<PendingPaint>> wantedBy;
    };

    std::future<Painted> add(Job job);
    void work();

    // Guards the queue, the count of jobs under way, those done and the stop.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _queue;
    int _running = 0;
    std::vector<std::weak_ptr<PendingPaint>> _done;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace cloudstep
