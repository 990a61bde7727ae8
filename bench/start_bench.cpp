// The real client as a process of its own, from its start until it has drawn the login screen and quit, set against a
// bare window that only opens, clears, shows and quits: the start's figure is how many such windows its work costs,
// which holds on a faster or a busier machine as milliseconds would not. The work is the processor time of all its
// threads. By the wall clock the start also waits a tenth of a second before it asks for the version, which lasts as
// long on any machine, and does most of its work meanwhile: counted in, that wait made a fast machine's figure the
// larger, and counted out, a busy machine's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "budget.h"
#include "launch.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "standin/server.h"

namespace cloudstep {
namespace {

using namespace std::chrono;

std::string besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

struct Run {
    double wallMs = 0;
    double workMs = 0;  // Of all its threads.
};

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// From spawning `command` until it has ended well, serving `server` meanwhile if there is one.
Run runToEnd(std::vector<std::string> command, standin::Server* server) {
    const std::string program = command.front();
    const auto start = steady_clock::now();
    const pid_t child = spawnQuietly(std::move(command), /*keepErrors=*/true);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (server) server->poll();
        std::this_thread::sleep_for(microseconds(500));
    }
    if (status != 0) fail("{} did not end well", program);
    return {.wallMs = duration<double, std::milli>(steady_clock::now() - start).count(),
            .workMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

// Every start is a first one, with an empty data folder.
Run runToLogin(standin::Server& server) {
    const Files scratch;
    scratch.write("login.script", "wait sys_login\nquit\n");
    std::vector<std::string> command{besideThisProgram("cloudstep"),     "--data-dir", scratch.dataDir(), "--script",
                                     scratch.dataDir() + "login.script", "--size",     "720x1280"};
    for (const auto& [name, value] : server.clientSettings())
        command.insert(command.end(), {"--set", name + "=" + value});
    return runToEnd(std::move(command), &server);
}

// The two kinds of start take turns, so that a machine busy for a while weighs on both alike.
void startToLogin(benchmark::State& state) {
    Services machine;
    service<Clock>();
    files();
    standin::Server server;
    std::vector<Run> bare;
    std::vector<Run> client;
    for (auto _ : state) {
        bare.push_back(runToEnd({besideThisProgram("bare_window")}, nullptr));
        client.push_back(runToLogin(server));
    }
    const auto median = [](const std::vector<Run>& runs, double Run::*part) {
        std::vector<double> samples;
        for (const Run& run : runs) samples.push_back(run.*part);
        return percentile(samples, 50);
    };
    reportFigure(state, "start_to_login", median(client, &Run::wallMs), "ms", 500);
    reportFigure(state, "start_bare_window", median(bare, &Run::wallMs), "ms", 500);
    // Above what the start takes however busy the machine, idle cores or busy ones beside it or on its own, by a
    // little more than the runs differ.
    reportFigure(state, "start_work_in_bare_windows", median(client, &Run::workMs) / median(bare, &Run::workMs), "x",
                 3.0);
}
BENCHMARK(startToLogin)->Iterations(11);

}  // namespace
}  // namespace cloudstep
