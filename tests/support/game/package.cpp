/*
 * Mirrors the working directory's `res` into a new temporary folder and provides a Files service
 * rooted there.
 */
#include "support/game/package.h"

#include <stdlib.h>

#include <filesystem>

#include "platform/fault.h"
#include "platform/files.h"

namespace cloudstep {
namespace {

namespace fs = std::filesystem;

// Provided before the files, it is removed after them.
struct TemporaryFolder {
    explicit TemporaryFolder(std::string path) : path(std::move(path)) {}
    ~TemporaryFolder() {
        // The overload with an error code keeps the destructor from throwing; links are removed,
        // not the files they point to.
        std::error_code error;
        fs::remove_all(path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string path;
};

}  // namespace

void provideWritablePackage(Services& machine) {
    std::string pattern = (fs::temp_directory_path() / "cloudstep-package-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail("cannot make a folder for the package");
    const fs::path root = machine.provide<TemporaryFolder>(pattern).path;
    // Absolute, because a relative link target would be resolved from the link's own folder.
    const fs::path resources = fs::absolute("res");
    fs::create_directories(root / "package/res");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
        const fs::path copy = root / "package/res" / fs::relative(entry.path(), resources);
        if (entry.is_directory()) {
            // A real folder, so that files added to it stay out of the repository.
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    machine.provide<Files>((root / "package").string(), (root / "data").string());
}

}  // namespace cloudstep
