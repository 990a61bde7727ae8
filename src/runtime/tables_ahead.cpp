#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <typeindex>

#include "platform/files.h"
#include "runtime/config.h"

namespace cloudstep {

namespace {

enum class State { waiting, reading, ready, taken };

struct Job {
    std::type_index row;
    std::string name;
    std::shared_ptr<void> (*build)(std::string_view name, std::vector<Json> source);
    // As the rows name them, and where they are. Set before the thread starts, and not changed after.
    std::vector<std::pair<std::string, std::string>> files;
    State state = State::waiting;
    // Once ready; null when the table could not be read.
    std::shared_ptr<void> table;
};

}  // namespace

struct TablesAhead::Shared {
    // Guards each job's `state` and `table`, and `stopping`. Nothing else changes once the thread has started.
    std::mutex lock;
    std::condition_variable done;
    std::vector<Job> jobs;
    bool stopping = false;
    std::thread thread;
};

namespace {

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (length < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!file.seekg(0).read(bytes.data(), length)) return std::nullopt;
    return bytes;
}

// Null for any fault, which the first use then meets again on the game thread.
std::shared_ptr<void> readJob(const Job& job) {
    try {
        std::vector<Json> rows;
        for (const auto& [named, path] : job.files) {
            const std::optional<std::string> text = readWhole(path);
            if (!text) return nullptr;
            const Json list = Json::parse(*text, named);
            if (!list.isArray()) return nullptr;
            rows.insert(rows.end(), list.begin(), list.end());
        }
        return job.build(job.name, std::move(rows));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void TablesAhead::readAll(Shared& shared) {
    for (Job& job : shared.jobs) {
        {
            const std::lock_guard held(shared.lock);
            if (shared.stopping) return;
            if (job.state != State::waiting) continue;
            job.state = State::reading;
        }
        std::shared_ptr<void> table = readJob(job);
        {
            const std::lock_guard held(shared.lock);
            job.table = std::move(table);
            job.state = State::ready;
        }
        shared.done.notify_all();
    }
}

TablesAhead::TablesAhead() : _shared(std::make_unique<Shared>()) {}

TablesAhead::~TablesAhead() {
    {
        const std::lock_guard held(_shared->lock);
        _shared->stopping = true;
    }
    if (_shared->thread.joinable()) _shared->thread.join();
}

void TablesAhead::add(const std::type_info& row, std::string_view name, Build build) {
    const std::lock_guard held(_shared->lock);
    if (_shared->thread.joinable()) return;
    for (const Job& job : _shared->jobs) {
        if (job.row == row) return;
    }
    _shared->jobs.push_back({.row = row, .name = std::string(name), .build = build});
}

void TablesAhead::start() {
    if (_shared->thread.joinable()) return;
    for (Job& job : _shared->jobs) {
        if (job.state != State::waiting) continue;
        if (!dbMgr().isReplaced(job.name)) {
            for (const std::string& named : DbMgr::tableFiles(job.name)) {
                const std::optional<std::string> path = files().resolve(named);
                if (!path) {
                    job.files.clear();
                    break;
                }
                job.files.emplace_back(named, *path);
            }
        }
        if (job.files.empty()) job.state = State::taken;
    }
    _shared->thread = std::thread([&shared = *_shared] { readAll(shared); });
}

std::shared_ptr<void> TablesAhead::take(const std::type_info& row) {
    std::unique_lock held(_shared->lock);
    const auto job =
        std::find_if(_shared->jobs.begin(), _shared->jobs.end(), [&row](const Job& named) { return named.row == row; });
    if (job == _shared->jobs.end() || job->state == State::taken) return nullptr;
    // Not reached yet: reading it here is no slower than waiting for it.
    if (job->state == State::waiting) {
        job->state = State::taken;
        return nullptr;
    }
    _shared->done.wait(held, [&job] { return job->state == State::ready; });
    job->state = State::taken;
    std::shared_ptr<void> table = std::move(job->table);
    held.unlock();
    // A test may have put other rows in its place since.
    return dbMgr().isReplaced(job->name) ? nullptr : table;
}

}  // namespace cloudstep
