#include <CLI/CLI.hpp>
#include <filesystem>

#include "patchmaker/patch_maker.h"
#include "platform/files.h"
#include "platform/services.h"

using namespace cloudstep;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path source;
    fs::path target;
    int version = 0;
    bool reboots = false;
    CLI::App commandLine("Packs a folder's files as a patch or, without --version, as a first-run pack.");
    commandLine.add_option("source", source, "The folder that holds res/")->required()->check(CLI::ExistingDirectory);
    commandLine.add_option("target", target, "The channel's content folder, or the package's root")->required();
    commandLine.add_option("--version", version, "The assets version of the patch")->check(CLI::PositiveNumber);
    commandLine.add_flag("--reboot", reboots, "Restart the client before any later patch");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Services services;
        PatchContent content;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            content[fs::relative(entry.path(), source)] = files().read(fs::absolute(entry.path()).string()).value();
        }
        const std::string folder = fs::absolute(target) / "";
        version > 0 ? addPatch(folder, version, content, reboots) : writeFirstRunPack(folder, content);
    } catch (const std::exception& error) {
        fmt::print(stderr, "patchmaker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
