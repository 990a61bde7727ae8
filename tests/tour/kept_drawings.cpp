/*
 * Keeps drawings as files in one folder that several processes share, so that one can read what
 * another has made. A lookup goes to the file named after the key's hash and accepts it if the
 * whole key stored inside matches. For a sampled share of the keys, find sets the drawing aside
 * under the lock and answers with nothing, so that a drawing made anew reaches keep, which
 * compares the two and counts.
 */
#include "tour/kept_drawings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include <fmt/format.h>

namespace cloudstep {
namespace {

// Of the keys, those whose drawings are made anew in every walk and held against what the folder keeps.
constexpr std::size_t kCheckedOneIn = 32;

// Starts each file, before the key's bytes and the pixels. It is written as it lies in memory, so
// reader and writer must share one layout.
struct DrawingHead {
    std::uint64_t keySize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// One read may bring fewer bytes than asked, so it goes on until all have come; a file that ends
// early counts as a failure.
bool readAll(int file, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t read = ::read(file, at, size);
        if (read <= 0) return false;
        at += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

bool writeAll(int file, const void* from, std::size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t written = ::write(file, at, size);
        if (written <= 0) return false;
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The drawing kept under the key, if the file holds that key: two keys may share a file's name.
std::optional<Bitmap> readDrawing(const std::string& path, std::string_view key) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<Bitmap> drawing;
    DrawingHead head;
    std::string stored(key.size(), '\0');
    // The tests follow the order of the file, and the key's length is compared before its bytes
    // are read, as stored has room for just that many.
    if (readAll(file, &head, sizeof head) && head.keySize == key.size() && readAll(file, stored.data(), key.size()) &&
        stored == key && head.width >= 0 && head.height >= 0) {
        Bitmap pixels(head.width, head.height);
        if (readAll(file, pixels.pixels.data(), sizeof(Pixel) * pixels.pixels.size())) drawing = std::move(pixels);
    }
    ::close(file);
    return drawing;
}

// A hash of 64 leaves no remainder and is checked, 65 is not. The choice follows from the key
// alone, so find and keep agree on it.
bool checkedKey(std::string_view key) {
    return std::hash<std::string_view>()(key) % kCheckedOneIn == 0;
}

}  // namespace

std::string KeptDrawings::pathOf(std::string_view key) const {
    return fmt::format("{}/{:016x}", _folder, std::hash<std::string_view>()(key));
}

std::optional<Bitmap> KeptDrawings::find(std::string_view key) {
    std::optional<Bitmap> drawing = readDrawing(pathOf(key), key);
    if (!drawing || !checkedKey(key)) return drawing;
    const std::scoped_lock locked(_lock);
    _underCheck.insert_or_assign(std::string(key), std::move(*drawing));
    return std::nullopt;
}

void KeptDrawings::keep(std::string_view key, const Bitmap& drawing) {
    if (checkedKey(key)) {
        const std::scoped_lock locked(_lock);
        const auto kept = _underCheck.find(key);
        if (kept != _underCheck.end()) {
            ++_checked;
            const Bitmap& before = kept->second;
            if (before.width != drawing.width || before.height != drawing.height || before.pixels != drawing.pixels) {
                ++_unlike;
            }
            // Erased after the comparison, since before refers into this entry. A later find of
            // the same key begins another check.
            _underCheck.erase(kept);
            return;
        }
    }
    // Written whole under a name of its own, then given the key's name unless another walk gave it first.
    const std::string path = pathOf(key);
    const std::string written = fmt::format("{}.{}.{}", path, ::getpid(), ::gettid());
    const int file = ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return;
    const DrawingHead head{key.size(), drawing.width, drawing.height};
    const bool whole = writeAll(file, &head, sizeof head) && writeAll(file, key.data(), key.size()) &&
                       writeAll(file, drawing.pixels.data(), sizeof(Pixel) * drawing.pixels.size());
    ::close(file);
    // link fails where the name already exists, so the first drawing stays, and a reader never
    // meets a half-written file under the key's name.
    if (whole) ::link(written.c_str(), path.c_str());
    ::unlink(written.c_str());
}

}  // namespace cloudstep
