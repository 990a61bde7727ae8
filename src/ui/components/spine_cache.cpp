#include "ui/components/spine_cache.h"

#include <algorithm>

#include "engine/render/image_cache.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

bool isGone(const Weak<Skeleton>& node) {
    return !node;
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

    Entry& entry = _entries[path];
    entry.first = std::move(onLoaded);
    entry.failed = !contain("skeleton", [&] { entry.loading = readSkeleton(path); });
    if (!entry.failed && preLoadImg) {
        for (const std::string& image : entry.loading->imagePaths()) {
            if (images().isLoaded(image)) continue;
            ++entry.imagesLeft;
            images().loadAsync(image, guard([this, path, image](bool found) { imageLoaded(path, image, found); }));
        }
    }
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
    std::vector<Loaded> callbacks = std::exchange(entry.waiting, {});
    callbacks.push_back(std::exchange(entry.first, {}));
    std::ranges::reverse(callbacks);

    SkeletonRef data;
    if (entry.failed) {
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
        std::vector<Weak<Skeleton>>& users = _nodes[path];
        std::erase_if(users, isGone);
        users.emplace_back(*node);
        return node;
    }
    SkeletonRef data = _unlisted[path].lock();
    if (!data) {
        const std::shared_ptr<SkeletonData> read = readSkeleton(path);
        read->bindImages();
        _unlisted[path] = data = read;
    }
    return std::make_unique<Skeleton>(data);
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
