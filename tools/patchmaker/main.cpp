/*
 * Runs one of three jobs per call: it makes a signing key pair, writes a patch, or writes a
 * first-run pack. For the last two it reads the whole source folder into memory as a map of
 * relative path to bytes and hands that to the patch maker. A positive version chooses the patch.
 * An exception from any step ends as a message on stderr and a failure exit code.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "patchmaker/patch_maker.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/signature.h"

using namespace cloudstep;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path source;
    fs::path target;
    int version = 0;
    bool reboots = false;
    std::string keyFile;
    std::string newKeyFile;
    CLI::App commandLine("Packs a folder's files as a patch or, without --version, as a first-run pack.");
    commandLine.add_option("--make-key", newKeyFile,
                           "Write a new private key to this file, print its public half for RELEASE_KEY, and stop");
    commandLine.add_option("source", source, "The folder that holds res/")->check(CLI::ExistingDirectory);
    commandLine.add_option("target", target, "The channel's content folder, or the package's root");
    commandLine.add_option("--sign", keyFile, "Sign the patch with the release key, a PEM file")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--version", version, "The assets version of the patch")->check(CLI::PositiveNumber);
    commandLine.add_flag("--reboot", reboots, "Restart the client before any later patch");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Services services;
        // Comes before the check for source and target, which is why CLI11 is not told that those
        // two are required.
        if (!newKeyFile.empty()) {
            const SigningKey key = makeSigningKey();
            if (!files().write(fs::absolute(newKeyFile).string(), key.privatePem)) fail("cannot write {}", newKeyFile);
            fmt::print("RELEASE_KEY={}\n", key.publicHex);
            return EXIT_SUCCESS;
        }
        if (source.empty() || target.empty()) fail("a source folder and a target are needed");
        const std::string signingKey =
            keyFile.empty() ? std::string() : files().read(fs::absolute(keyFile).string()).value();
        PatchContent content;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            // The key is relative to the source folder, so source/res/a.json is entered as
            // res/a.json.
            content[fs::relative(entry.path(), source)] = files().read(fs::absolute(entry.path()).string()).value();
        }
        // Joining an empty path leaves exactly one separator at the end, which the callees need
        // because they append file names as plain text.
        const std::string folder = fs::absolute(target) / "";
        // Zero can only mean that the option was not given, since PositiveNumber refuses it.
        if (!signingKey.empty() && version == 0) fail("only a patch is signed");
        version > 0 ? addPatch(folder, version, content, reboots, signingKey) : writeFirstRunPack(folder, content);
    } catch (const std::exception& error) {
        fmt::print(stderr, "patchmaker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
