/*
 * Preloads images and skeleton data by name and releases them again in timed steps. Names of
 * windows and skeletons are turned into image names through the lists that init() reads, so it has
 * to run before they are asked for. preloadImages() starts the loads and queues a request, which
 * imageLoaded() finishes when its last image is in. _allLoaded links both directions: loading adds
 * names to it, and releasing takes them out so that they can be loaded again. Skeleton data goes
 * through the delegate, which has to be set first.
 */
#include "ui/resource_cache.h"

#include <algorithm>

#include "engine/render/image_cache.h"
#include "engine/render/sprite_sheets.h"
#include "platform/fault.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

using ResourceCacheNames = ResourceCache::Names;

constexpr double kImageReleaseInterval = 0.3;
constexpr double kAtlasReleaseInterval = 0.1;

// Repeats are kept when two lists share an image; preloadImages() and getImagesRealPath() pass
// over them later.
void appendList(ResourceCacheNames& all, const std::map<std::string, ResourceCacheNames>& lists,
                const std::string& key) {
    if (const auto list = lists.find(key); list != lists.end()) {
        all.insert(all.end(), list->second.begin(), list->second.end());
    }
}

}  // namespace

ResourceCache& resourceCache() {
    return service<ResourceCache>();
}

void ResourceCache::init() {
    const Json map = dbMgr().readLocalTable("res/db/resMapConfig", false).value_or(Json());
    const auto read = [](const Json& section, ImageLists& lists) {
        contain("resource map", [&] { lists = section.isNull() ? ImageLists() : decode<ImageLists>(section); });
    };
    read(map["csb"], _layouts);
    read(map["spine"]["effect"], _effects);
    read(map["spine"]["model"], _models);
    read(map["spine"]["heti"], _hetis);
}

std::optional<ResourceCache::RealPath> ResourceCache::getImgRealPath(const std::string& image) const {
    // Sheets are asked first: an image packed in an atlas resolves to the atlas's image, so
    // several names can share one real path.
    if (const SpriteSheets::Sheet* sheet = spriteSheets().sheetOf(image)) return RealPath{sheet->image, sheet->file};
    if (images().exists(image)) return RealPath{image, {}};
    return std::nullopt;
}

ResourceCacheNames ResourceCache::getImagesRealPath(const ResourceCacheNames& imagePaths) const {
    ResourceCacheNames paths;
    for (const std::string& image : imagePaths) {
        const std::optional<RealPath> real = getImgRealPath(image);
        if (real && std::ranges::find(paths, real->image) == paths.end()) paths.push_back(real->image);
    }
    return paths;
}

ResourceCacheNames ResourceCache::windowImages(const ResourceCacheNames& windows) const {
    ResourceCacheNames all;
    for (const std::string& window : windows) {
        if (const WindowRow* row = viewConf().find(window)) {
            // The lists are keyed by the layout's whole path: a row whose file is "shop" is looked
            // up as "res/layout/shop.xml". Unknown windows and layouts without a list add nothing.
            appendList(all, _layouts, fmt::format("res/layout/{}.xml", row->file));
        }
    }
    return all;
}

// An id goes to the first kind that lists it, in the order effect, model, heti, and one that none
// of them lists is dropped.
ResourceCache::SplitIds ResourceCache::split(const ResourceCacheNames& ids) const {
    SplitIds kinds;
    for (const std::string& id : ids) {
        if (_effects.contains(id)) {
            kinds.effect.push_back(id);
        } else if (_models.contains(id)) {
            kinds.model.push_back(id);
        } else if (_hetis.contains(id)) {
            kinds.heti.push_back(id);
        }
    }
    return kinds;
}

ResourceCacheNames ResourceCache::spineImages(const ResourceCacheNames& ids) const {
    const SplitIds kinds = split(ids);
    ResourceCacheNames all;
    for (const std::string& id : kinds.effect) appendList(all, _effects, id);
    for (const std::string& id : kinds.model) appendList(all, _models, id);
    // For the id "7" the lists "7", "7_bg" and "7_tx" are joined, and a missing one adds nothing.
    // split() knows the id only by its bare form, so the other two count only when a list "7"
    // exists.
    for (const std::string& id : kinds.heti) {
        for (const char* part : {"", "_bg", "_tx"}) appendList(all, _hetis, id + part);
    }
    return all;
}

void ResourceCache::preLoadRes(Kind kind, const ResourceCacheNames& names, Callback<> onDone) {
    // Answers as though all were loaded, so that whoever waits for onDone goes on.
    if (device().lowMemPhone) return onDone();
    switch (kind) {
        case Kind::Images: return preloadImages(names, onDone);
        case Kind::Csb: return preloadImages(windowImages(names), onDone);
        case Kind::SpineImg: return preloadImages(spineImages(names), onDone);
        case Kind::SpineBone: return _spineDelegate.preLoadSpineBone(split(names), onDone);
        case Kind::Spine:
            // The callback copies `names`, since the caller's list may be gone by the time the
            // images are in.
            return preloadImages(spineImages(names),
                                 guard([this, names, onDone] { preLoadRes(Kind::SpineBone, names, onDone); }));
    }
}

// Given A, B and C, where A was asked for before and C resolves to no image, only B is loaded and
// waited for. With nothing to wait for, onDone runs before this returns.
void ResourceCache::preloadImages(const ResourceCacheNames& imagePaths, Callback<> onDone) {
    std::set<std::string> pending;
    for (const std::string& image : imagePaths) {
        if (_allLoaded.contains(image)) continue;
        const std::optional<RealPath> real = getImgRealPath(image);
        if (!real) continue;
        // Marked when the load starts, so a second request in the meantime does not start it
        // again. The mark is on the name as given, not on the real path.
        _allLoaded.insert(image);
        pending.insert(image);
        images().loadAsync(real->image, guard([this, image] { imageLoaded(image); }));
    }
    if (pending.empty()) return onDone();
    // Queued only after the loads have begun, so this relies on loadAsync() not calling back
    // before it returns.
    _preLoadCbks.push_back({std::move(pending), std::move(onDone)});
}

void ResourceCache::imageLoaded(const std::string& image) {
    // The finished callbacks are gathered and their requests removed before one of them runs,
    // since a callback may ask for another preload and so change the list.
    std::vector<Callback<>> finished;
    for (Request& request : _preLoadCbks) {
        request.pending.erase(image);
        if (request.pending.empty()) finished.push_back(request.onDone);
    }
    _preLoadCbks.remove_if([](const Request& request) { return request.pending.empty(); });
    for (const Callback<>& onDone : finished) contain("preload", onDone);
}

void ResourceCache::releaseRes(Kind kind, const ResourceCacheNames& names) {
    // Kind::Spine meets this condition and the next, so its data is released before its images,
    // the reverse of loading.
    if (kind == Kind::Spine || kind == Kind::SpineBone) _spineDelegate.releaseSpineBone(split(names));
    if (kind == Kind::Spine || kind == Kind::SpineImg) releaseImages(spineImages(names));
    if (kind == Kind::Images) releaseImages(names);
    if (kind == Kind::Csb) releaseImages(windowImages(names));
}

void ResourceCache::releaseImages(const ResourceCacheNames& imagePaths) {
    // Shared, because the steps fill it and the end call reads it, which can be after this
    // function has returned.
    const auto plists = std::make_shared<ResourceCacheNames>();
    const auto releaseOne = [this, plists](const std::string& image, size_t) {
        _allLoaded.erase(image);
        const std::optional<RealPath> real = getImgRealPath(image);
        if (!real) return;
        images().remove(real->image);
        // Only noted here; the sheets are unloaded once the steps over the images have ended.
        if (!real->plist.empty()) plists->push_back(real->plist);
    };
    stepCall(imagePaths, kImageReleaseInterval, releaseOne,
             {.firstRun = true, .endCall = guard([this, plists] { releaseAtlases(*plists); })});
}

void ResourceCache::releaseAtlases(const ResourceCacheNames& plists) {
    stepCall(plists, kAtlasReleaseInterval, [](const std::string& plist, size_t) { spriteSheets().unload(plist); });
}

}  // namespace cloudstep
