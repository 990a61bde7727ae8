/*
 * Finds frames by path in two maps, one for registered frames and cuts from sprite sheets, the
 * other for whole textures loaded here; the first is searched first. A path in neither is made on
 * the spot by frame(), or queued by loadAsync() and worked through by update(), which starts the
 * load at the head, polls it and stores its result before calling back. Both routes end in the
 * same maps, so a finished background load is what frame() then finds.
 */
#include "engine/render/image_cache.h"

#include <chrono>
#include <deque>
#include <future>
#include <map>

#include "engine/render/bitmap_ops.h"
#include "engine/render/sprite_sheets.h"
#include "engine/skin/picture.h"
#include "engine/skin/skin.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

using ImageCacheFrames = std::map<std::string, FrameRef, std::less<>>;

struct Load {
    std::string path;
    Callback<bool> onDone;
    bool started = false;
    // Not valid for a skin entry, which is painted when it is first drawn.
    std::future<Bitmap> decoded;
};

FrameRef plainFrame() {
    const Size size(64, 64);
    return wholeFrame(std::make_shared<Texture>(size, false, [size](float) { return plainTile(pixelSize(size, 1)); }),
                      {4, 4, 4, 4});
}

// Paints nothing yet: the texture gets a painter that it can call for the density it needs. The
// painter owns copies of the picture and the path, because the caller's view may be gone by then.
FrameRef loadFrame(std::string_view path) {
    const Picture picture = pictureOf(path);  // Which refuses a path that leaves the resources.
    const bool scalable = !files().exists(path);
    const auto painter = [picture, name = std::string(path)](float density) {
        try {
            return picture.paint(picture.size, density);
        } catch (const Fault& fault) {
            fail("{}: {}", name, fault.what());
        }
    };
    const auto painting = picture.anyThread ? Texture::Painting::AnyThread : Texture::Painting::OnGameThread;
    return wholeFrame(std::make_shared<Texture>(picture.size, scalable, painter, painting), picture.slice);
}

}  // namespace

struct ImageCache::State {
    // Those that others registered, and those that show a whole texture loaded here.
    ImageCacheFrames named;
    ImageCacheFrames loaded;
    FrameRef nothing = std::make_shared<SpriteFrame>();
    std::deque<Load> loads;

    // Leaves `decoded` invalid if the path is already held, lies outside the resources or has no
    // readable file; finish() tells these cases apart.
    void start(Load& load) {
        load.started = true;
        if (named.contains(load.path) || loaded.contains(load.path)) return;
        if (!isContainedPath(load.path)) return;
        if (auto bytes = files().read(load.path)) {
            // The task owns the bytes. What decoding throws is kept in the future and comes out at
            // get() in finish().
            load.decoded = std::async(std::launch::async, [data = std::move(*bytes)] { return decodeImage(data); });
        }
    }

    bool finish(Load& load) {
        if (named.contains(load.path) || loaded.contains(load.path)) return true;
        if (!isContainedPath(load.path)) {
            contain(load.path, [&] { fail("{} lies outside the resources", load.path); });
            return false;
        }
        if (!load.decoded.valid() && !skin().has(load.path)) return false;
        return contain(load.path, [&] {
            loaded.emplace(load.path,
                           load.decoded.valid() ? wholeFrame(Texture::of(load.decoded.get())) : loadFrame(load.path));
        });
    }
};

ImageCache::ImageCache() : _state(std::make_unique<State>()) {}

ImageCache::~ImageCache() = default;

FrameRef ImageCache::frame(std::string_view path) {
    if (path.empty()) return _state->nothing;
    for (const ImageCacheFrames* frames : {&_state->named, &_state->loaded}) {
        if (const auto found = frames->find(path); found != frames->end()) return found->second;
    }
    FrameRef made;
    // A failure is not kept, so that every window that shows the image reports it.
    const bool packed = spriteSheets().sheetOf(path) != nullptr;
    if (!contain("image", [&] { made = packed ? spriteSheets().cut(path) : loadFrame(path); })) return plainFrame();
    (packed ? _state->named : _state->loaded).emplace(path, made);
    return made;
}

// Follows a skin entry whose first layer is an image to that image's path. If a leads to b and b
// is neither loaded, a file, in a sheet nor in the skin, the second hop returns false. A chain
// still unresolved after eight hops, such as a loop, counts as existing.
bool ImageCache::exists(std::string_view path) {
    // A pattern that passes its number on to another path answers only for the numbers that this one has.
    constexpr int kMostHops = 8;
    std::string sought(path);
    for (int hop = 0; hop < kMostHops; ++hop) {
        if (sought.empty() || !isContainedPath(sought)) return false;
        if (isLoaded(sought) || files().exists(sought) || spriteSheets().sheetOf(sought)) return true;
        if (!skin().has(sought)) return false;
        try {
            const SkinLayer base = skin().find(sought)->layers.at(0);
            if (base.kind != SkinLayer::Kind::Image) break;
            sought = base.subject;
        } catch (const Fault&) {
            break;  // Loading it will say what is wrong.
        }
    }
    return true;
}

bool ImageCache::isLoaded(std::string_view path) const {
    return _state->named.contains(path) || _state->loaded.contains(path);
}

void ImageCache::addFrame(std::string name, FrameRef frame) {
    if (!frame) fail("the frame {} is null", name);
    _state->named[std::move(name)] = std::move(frame);
}

void ImageCache::remove(std::string_view path) {
    const std::string key(path);
    _state->named.erase(key);
    _state->loaded.erase(key);
}

int ImageCache::removeUnusedFrames() {
    // A count of one means that only the map still holds the frame.
    return std::erase_if(_state->named, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int ImageCache::removeUnusedTextures() {
    return std::erase_if(_state->loaded, [](const auto& entry) {
        // The texture is counted too, since another frame may share it after this one is let go.
        return entry.second.use_count() == 1 && entry.second->texture.use_count() == 1;
    });
}

void ImageCache::removeAll() {
    _state->named.clear();
    _state->loaded.clear();
}

int ImageCache::textureCount() const {
    return static_cast<int>(_state->loaded.size());
}

void ImageCache::loadAsync(std::string_view path, Callback<bool> onDone) {
    const SpriteSheets::Sheet* sheet = spriteSheets().sheetOf(path);
    // A path within a sheet loads the sheet's whole image, and the callback reports on that image.
    _state->loads.push_back({sheet ? sheet->image : std::string(path), std::move(onDone)});
}

void ImageCache::update() {
    // One file is decoded at a time, and loads report in order. Those that a callback asks for wait a frame.
    for (size_t waiting = _state->loads.size(); waiting > 0 && !_state->loads.empty(); --waiting) {
        Load& next = _state->loads.front();
        if (!next.started) _state->start(next);
        if (next.decoded.valid() && next.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Taken off the queue before the callback runs, so a nested update() cannot report it
        // twice.
        Load load = std::move(next);
        _state->loads.pop_front();
        const bool found = _state->finish(load);
        contain("image load", [&] { load.onDone(found); });
    }
}

ImageCache& images() {
    return service<ImageCache>();
}

}  // namespace cloudstep
