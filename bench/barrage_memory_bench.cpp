// The real client as a process of its own on its main screen under a busy world: many accounts' roles on the player's
// server each say a world line as often as the world's pace lets them, for three minutes, their lines strewn with
// emoji. The client's resident memory is sampled every 10 s; what it grew from the first sample to the last is the
// figure, which stays small only while what others say waits in bounded queues and only the pictures drawn for it
// lately stay decoded.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "budget.h"
#include "game/social/chat/chat_const.h"
#include "game/stores/role/vip.h"
#include "launch.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/utf8.h"
#include "standin/features/chat.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/registry.h"
#include "standin/server.h"

namespace cloudstep {
namespace {

using namespace std::chrono;

// As many accounts as the stand-in registers besides the developers'.
constexpr int kSpeakers = 100;
constexpr int kSpeakersLevel = 60;
constexpr double kSeconds = 180;
constexpr double kSampleEvery = 10;

// Players' lines carry emoji, and a busy world in time shows every one of the pictographs: a line shows the next
// twenty of them.
std::string emojiOf(int line) {
    constexpr char32_t kFirst = 0x1F300;
    constexpr int kPictographs = 0x1F650 - 0x1F300;
    constexpr int kEachLine = 20;
    std::u32string shown;
    for (int n = 0; n < kEachLine; ++n) shown += static_cast<char32_t>(kFirst + (line * kEachLine + n) % kPictographs);
    return utf8::encode(shown);
}

double residentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1000;
    }
    fail("the client has gone");
}

// Runs the server's work, and the client on its own, until the time is up or `done` says so.
void serveFor(standin::Server& server, pid_t client, double seconds, const std::function<bool()>& done = {}) {
    const auto end = steady_clock::now() + duration<double>(seconds);
    while (steady_clock::now() < end && !(done && done())) {
        server.poll();
        if (waitpid(client, nullptr, WNOHANG) != 0) fail("the client has gone");
        std::this_thread::sleep_for(microseconds(500));
    }
}

void barrageMemory(benchmark::State& state) {
    Services machine;
    service<Clock>();
    const Files scratch;
    standin::Server server({.keepsRequests = false});
    std::vector<standin::Player*> speakers;
    server.run([&] {
        for (int n = 0; n < kSpeakers; ++n) {
            standin::Player& speaker =
                service<standin::GameServer>().role(fmt::format("speaker{}", n), standin::kHomeServerId);
            standin::raiseLevelTo(speaker, kSpeakersLevel);
            speakers.push_back(&speaker);
        }
    });
    const double pace = chatCdOf(kSpeakersLevel, 0);

    scratch.write("busy.script",
                  "wait sys_notice 60\ntap sys_notice/btnKnow\ntype sys_login/editAccount veteran\n"
                  "type sys_login/editPassword secret\ntap sys_login/btnAccessGame\ntap sys_login/btnAccessServe\n"
                  "wait sys_main 120\nwait 3600\n");
    const auto binary = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cloudstep");
    std::vector<std::string> command{
        binary, "--data-dir", scratch.dataDir(), "--script", scratch.dataDir() + "busy.script", "--size", "720x1280"};
    for (const auto& [name, value] : server.clientSettings())
        command.insert(command.end(), {"--set", name + "=" + value});

    for (auto _ : state) {
        const pid_t client = spawnQuietly(command);
        serveFor(server, client, 180, [&] { return server.count(M_Chat::getP2pMsgCache) > 0; });
        if (server.count(M_Chat::getP2pMsgCache) == 0) fail("the client did not enter the game");
        // The rest of its enter-game load, and the main screen.
        serveFor(server, client, 15);

        std::vector<double> samples{residentMegabytes(client)};
        std::vector<double> spoke(speakers.size());
        for (size_t n = 0; n < speakers.size(); ++n) spoke[n] = pace * static_cast<double>(n) / kSpeakers - pace;
        const auto start = steady_clock::now();
        int lines = 0;
        for (double at = 0; at < kSeconds; at = duration<double>(steady_clock::now() - start).count()) {
            for (size_t n = 0; n < speakers.size(); ++n) {
                // A whole second over the pace, as the server counts it in whole seconds.
                if (at - spoke[n] < pace + 1) continue;
                spoke[n] = at;
                server.run([&] {
                    try {
                        standin::speak(*speakers[n], {.messageType = ChatConst::Channel::WORLD,
                                                      .content = fmt::format("第{}句：有哪位道友同去百鬼洞，速来{}",
                                                                             lines, emojiOf(lines))});
                        ++lines;
                    } catch (const standin::Refusal&) {
                    }
                });
            }
            serveFor(server, client, 0.01);
            if (at >= kSampleEvery * static_cast<double>(samples.size())) samples.push_back(residentMegabytes(client));
        }
        samples.push_back(residentMegabytes(client));
        kill(client, SIGTERM);
        waitpid(client, nullptr, 0);

        std::string shown;
        for (const double sample : samples) shown += fmt::format(" {:.0f}", sample);
        fmt::print(stderr, "{} lines of {} players in {:.0f} s; the client's resident MB every {:.0f} s:{}\n", lines,
                   kSpeakers, kSeconds, kSampleEvery, shown);
        reportFigure(state, "busy_world_memory_growth", samples.back() - samples.front(), "MB", 10);
    }
}
BENCHMARK(barrageMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace cloudstep
