// The stand-in server as a program. It prints the settings that point a client at it, one a line, then an empty line,
// and runs until it is ended.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "standin/features/content.h"
#include "standin/server.h"

using namespace cloudstep;

int main(int argc, char** argv) {
    // The program has its own defaults: a fixed HTTP port where Options alone would take any, and
    // no request bodies kept, since the loop below has no end.
    standin::Options options{.httpPort = 8080, .keepsRequests = false};
    CLI::App commandLine("A local stand-in for the game's servers. Run it from the project's folder.");
    commandLine.add_option("--game-port", options.gamePort, "TCP port of the game server (default: any)");
    commandLine.add_option("--http-port", options.httpPort, "port of the HTTP services (default: 8080; 0 takes any)");
    commandLine
        .add_option("--console-accounts", options.consoleAccounts,
                    "the accounts whose console commands run, separated by commas; any other is refused")
        ->delimiter(',')
        ->capture_default_str();
    std::filesystem::path content;
    commandLine.add_option("--content", content, "a folder of patches to serve (see patchmaker)")
        ->check(CLI::ExistingDirectory);
    // The macro returns from main on --help or a bad argument, so no port is opened then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Declared before the server so that it is destroyed after it: the server borrows the
        // Clock and Files of the current scope.
        Services machine;
        standin::Server server(options);
        // Made absolute with a separator at its end: "patches" under /work becomes
        // "/work/patches/".
        if (!content.empty()) server.run([&] { service<standin::Content>().channelFolder = absolute(content) / ""; });
        for (const auto& [name, value] : server.clientSettings()) fmt::print("{}={}\n", name, value);
        fmt::print("\n");
        // Piped output is buffered in full, so without this a reader would wait for settings while
        // the loop runs on.
        std::fflush(stdout);
        for (;;) {
            server.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
