// The real client as a process of its own, from its start until it has drawn the login screen and quit, set against a
// bare window that only opens, clears, shows and quits: the start's figure is how many such windows it costs, which
// holds on a faster or a busier machine as milliseconds would not.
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

// The milliseconds from spawning `command` until it has ended well, serving `server` meanwhile if there is one.
double millisecondsToEnd(std::vector<std::string> command, standin::Server* server) {
    const std::string program = command.front();
    const auto start = steady_clock::now();
    const pid_t child = spawnQuietly(std::move(command), /*keepErrors=*/true);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (server) server->poll();
        std::this_thread::sleep_for(microseconds(500));
    }
    if (status != 0) fail("{} did not end well", program);
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

// Every start is a first one, with an empty data folder.
double millisecondsToLogin(standin::Server& server) {
    const Files scratch;
    scratch.write("login.script", "wait sys_login\nquit\n");
    std::vector<std::string> command{besideThisProgram("cloudstep"),     "--data-dir", scratch.dataDir(), "--script",
                                     scratch.dataDir() + "login.script", "--size",     "720x1280"};
    for (const auto& [name, value] : server.clientSettings())
        command.insert(command.end(), {"--set", name + "=" + value});
    return millisecondsToEnd(std::move(command), &server);
}

// By the wall clock, since the start also waits for the version service. The two kinds of start take turns, so that
// a machine busy for a while weighs on both alike.
void startToLogin(benchmark::State& state) {
    Services machine;
    service<Clock>();
    files();
    standin::Server server;
    std::vector<double> bare;
    std::vector<double> client;
    for (auto _ : state) {
        bare.push_back(millisecondsToEnd({besideThisProgram("bare_window")}, nullptr));
        client.push_back(millisecondsToLogin(server));
    }
    const double bareMs = percentile(bare, 50);
    const double clientMs = percentile(client, 50);
    reportFigure(state, "start_to_login", clientMs, "ms", 500);
    reportFigure(state, "start_bare_window", bareMs, "ms", 500);
    reportFigure(state, "start_to_login_in_bare_windows", clientMs / bareMs, "x", 2.9);
}
BENCHMARK(startToLogin)->Iterations(11);

}  // namespace
}  // namespace cloudstep
