// The real client as a process of its own, from its start until it has drawn the login screen and quit.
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

// Every start is a first one, with an empty data folder.
double millisecondsToLogin(standin::Server& server) {
    const Files scratch;
    scratch.write("login.script", "wait sys_login\nquit\n");
    const auto client = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cloudstep");
    std::vector<std::string> command{
        client, "--data-dir", scratch.dataDir(), "--script", scratch.dataDir() + "login.script", "--size", "720x1280"};
    for (const auto& [name, value] : server.clientSettings())
        command.insert(command.end(), {"--set", name + "=" + value});

    const auto start = steady_clock::now();
    const pid_t child = spawnQuietly(command, /*keepErrors=*/true);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        server.poll();
        std::this_thread::sleep_for(microseconds(500));
    }
    if (status != 0) fail("the client did not reach the login screen");
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

// By the wall clock, since the start also waits for the version service.
void startToLogin(benchmark::State& state) {
    Services machine;
    service<Clock>();
    files();
    standin::Server server;
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(millisecondsToLogin(server));
    reportFigure(state, "start_to_login", percentile(samples, 50), "ms", 500);
}
BENCHMARK(startToLogin)->Iterations(5);

}  // namespace
}  // namespace cloudstep
