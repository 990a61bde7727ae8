/*
 * Loads skeletons by file path along two routes. A preload parses the file, waits for its pictures
 * and keeps the shared data in `_entries` until releaseCache(); createSpine() on a path that is
 * not ready parses and binds at once, and shares the result only while something still holds it.
 * Both routes get their data from parse(), which remembers recent reads and hands out copies. A
 * preload runs from preLoadSpine() through imageLoaded() to finishLoad(), which calls back
 * everyone who waited.
 */
#include "ui/components/spine_cache.h"

#include <algorithm>

#include "engine/render/image_cache.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// A battle shows about sixty figures and effects; a parse without its pictures takes a few kilobytes.
constexpr size_t kKeptParses = 64;

bool isGone(const Weak<Skeleton>& node) {
    return !node;
}

std::vector<std::optional<FileStamp>> stampsOf(const std::vector<std::string>& paths) {
    std::vector<std::optional<FileStamp>> stamps;
    for (const std::string& path : paths) stamps.push_back(files().stamp(path));
    return stamps;
}

}  // namespace

SpineCache& spineCache() {
    return service<SpineCache>();
}

bool SpineCache::isReady(const std::string& path) const {
    const auto entry = _entries.find(path);
    return entry != _entries.end() && entry->second.data;
}

void SpineCache::preLoadSpine(const std::string& path, Loaded onLoaded, bool preLoadImg) {
    if (_entries.contains(path)) return addPreLoadCbk(path, std::move(onLoaded));

    // The entry exists before anything loads, so a later request for the same path joins this load
    // instead of starting a second one.
    Entry& entry = _entries[path];
    entry.first = std::move(onLoaded);
    entry.failed = !contain("skeleton", [&] { entry.loading = parse(path); });
    if (!entry.failed && preLoadImg) {
        for (const std::string& image : entry.loading->imagePaths()) {
            if (images().isLoaded(image)) continue;
            // With three pictures of which one is already loaded, the count reaches 2, and the
            // second answer finishes the load.
            ++entry.imagesLeft;
            images().loadAsync(image, guard([this, path, image](bool found) { imageLoaded(path, image, found); }));
        }
    }
    // Nothing is left to wait for when the parse failed, when pictures were not asked for, or when
    // all of them were loaded already.
    if (entry.imagesLeft == 0) finishLoad(path);
}

void SpineCache::addPreLoadCbk(const std::string& path, Loaded onLoaded) {
    const auto entry = _entries.find(path);
    if (entry == _entries.end()) return onLoaded(nullptr);
    if (const SkeletonRef data = entry->second.data) return onLoaded(data);
    entry->second.waiting.push_back(std::move(onLoaded));
}

void SpineCache::imageLoaded(const std::string& path, const std::string& image, bool found) {
    Entry& entry = _entries.at(path);
    if (!found) {
        log4ui.error("create atlas failed:{}", image);
        entry.failed = true;
    }
    if (--entry.imagesLeft == 0) finishLoad(path);
}

void SpineCache::finishLoad(const std::string& path) {
    Entry& entry = _entries.at(path);
    // The callbacks leave the entry first, because a failed load erases it below. With A and B
    // waiting on F, who began the load, the list A, B, F is reversed to F, B, A.
    std::vector<Loaded> callbacks = std::exchange(entry.waiting, {});
    callbacks.push_back(std::exchange(entry.first, {}));
    std::ranges::reverse(callbacks);

    SkeletonRef data;
    if (entry.failed) {
        // Without its entry, the path can be tried afresh by the next preload.
        _entries.erase(path);
    } else {
        entry.loading->bindImages();
        data = entry.data = std::move(entry.loading);
    }
    for (const Loaded& callback : callbacks) contain("skeleton preload", [&] { callback(data); });
}

std::unique_ptr<Skeleton> SpineCache::createSpine(const std::string& path) {
    if (isReady(path)) {
        auto node = std::make_unique<Skeleton>(_entries.at(path).data);
        // Only nodes made from preloaded data are recorded here; releaseCache() relies on this
        // list to tell whether the data is still shown.
        std::vector<Weak<Skeleton>>& users = _nodes[path];
        std::erase_if(users, isGone);
        users.emplace_back(*node);
        return node;
    }
    SkeletonRef data = _unlisted[path].lock();
    if (!data) {
        const std::shared_ptr<SkeletonData> read = parse(path);
        read->bindImages();
        // The sweep also drops the empty entry that the lookup above may have made for this path;
        // the next line puts it back filled.
        std::erase_if(_unlisted, [](const auto& unlisted) { return unlisted.second.expired(); });
        _unlisted[path] = data = read;
    }
    return std::make_unique<Skeleton>(data);
}

std::shared_ptr<SkeletonData> SpineCache::parse(const std::string& path) {
    const auto kept = std::ranges::find(_parses, path, &Parse::path);
    // A kept parse counts only while the stamps of all its source files are unchanged. Either
    // branch leaves the wanted parse at the front.
    if (kept != _parses.end() && kept->stamps == stampsOf(kept->data->sources)) {
        std::rotate(_parses.begin(), kept, kept + 1);
    } else {
        if (kept != _parses.end()) _parses.erase(kept);
        std::shared_ptr<const SkeletonData> read = readSkeleton(path);
        std::vector<std::optional<FileStamp>> stamps = stampsOf(read->sources);
        _parses.insert(_parses.begin(), {path, std::move(read), std::move(stamps)});
        if (_parses.size() > kKeptParses) _parses.pop_back();
    }
    // The caller binds pictures to what it gets, so it must be a copy; the kept parse stays
    // without them.
    return std::make_shared<SkeletonData>(*_parses.front().data);
}

void SpineCache::createSpineASync(const std::string& path, Node& parent, Callback<Weak<Skeleton>> onCreated) {
    preLoadSpine(path, parent.guard([this, path, &parent, onCreated](const SkeletonRef& data) {
        onCreated(data ? &parent.addChild(createSpine(path)) : nullptr);
    }));
}

void SpineCache::releaseCache(const std::string& path) {
    const auto users = _nodes.find(path);
    if (users == _nodes.end() || !isReady(path)) return;
    std::erase_if(users->second, isGone);
    if (!users->second.empty()) return;
    for (const std::string& image : _entries.at(path).data->imagePaths()) images().remove(image);
    _entries.erase(path);
}

}  // namespace cloudstep
