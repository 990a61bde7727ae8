/*
 * Finds a row of resource names by key and hands its lists to the resource cache to load or free.
 * For skeletons the cache comes back through the delegate set in init, which passes each id to the
 * class for its kind. Loads are counted down, so the caller hears once, after the last. The set
 * "keep" works differently: its images are held by sprites on a layer. Low memory phones skip
 * preloading and keeping, but not releasing.
 */
#include "ui/cache_mgr.h"

#include "engine/render/image_cache.h"
#include "engine/scene/sprite.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "ui/components/armature_heti.h"
#include "ui/components/effect.h"
#include "ui/resource_cache.h"

namespace cloudstep {
namespace {

using CacheMgrKind = ResourceCache::Kind;
using CacheMgrNames = ResourceCache::Names;

constexpr double kLockInterval = 0.1;

struct CacheStrategyRow {
    static constexpr auto table = "cache_strategy_config";
    std::string id;
    CacheMgrNames csb;
    CacheMgrNames spine;
    CacheMgrNames images;
    // The whole row as it was read, kept for the log lines.
    Json source;

    void read(RowReader& r) {
        r("id", id);
        r("csb", csb);
        r("spine", spine);
        r("images", images);
        source = r.json();
    }
};

const CacheStrategyRow* findStrategy(std::string_view key) {
    const CacheStrategyRow* row = config<CacheStrategyRow>().find(key);
    if (!row) printDebug("not find cache strategy by:{}", key);
    return row;
}

// A callback that calls `onDone` when it has itself been called `count` times.
Callback<> afterCalls(size_t count, Callback<> onDone) {
    // The count is shared because the callback is handed to several loads, which must all lower
    // the same number. It must not start at 0: the first call would wrap the unsigned value round,
    // and onDone would not come.
    return cacheMgr().guard([left = std::make_shared<size_t>(count), onDone] {
        if (--*left == 0) onDone();
    });
}

void preLoadSpineBone(const ResourceCache::SplitIds& ids, Callback<> onDone) {
    const size_t total = ids.model.size() + ids.effect.size() + ids.heti.size();
    // With nothing to load no callback would ever count down, so onDone is called here. Otherwise
    // 2 models and 1 effect make a total of 3, and the third load to end calls it.
    if (total == 0) return onDone();
    const Callback<> oneDone = afterCalls(total, onDone);
    // The false leaves the images out; only the skeleton's data is loaded ahead.
    for (const std::string& id : ids.model) Armature::preload(id, oneDone, false);
    for (const std::string& id : ids.effect) Effect::preload(id, oneDone, false);
    for (const std::string& id : ids.heti) ArmatureHeTi::preload(id, oneDone, false);
}

void releaseSpineBone(const ResourceCache::SplitIds& ids) {
    for (const std::string& id : ids.model) Armature::releaseLoad(id);
    for (const std::string& id : ids.effect) Effect::releaseLoad(id);
    for (const std::string& id : ids.heti) ArmatureHeTi::releaseLoad(id);
}

bool isWorthKeeping(const std::string& windowImage) {
    return windowImage.find("res/csbimages/main") != std::string::npos ||
           windowImage.find("res/csbimages/lineup") != std::string::npos;
}

}  // namespace

CacheMgr& cacheMgr() {
    return service<CacheMgr>();
}

void CacheMgr::init() {
    resourceCache().setSpineDelegate({preLoadSpineBone, releaseSpineBone});
}

void CacheMgr::preloadRes(std::string_view key, Callback<> onDone) {
    // On a low memory phone the table is not even searched, and the caller goes on at once as for
    // an unknown key.
    const CacheStrategyRow* row = device().lowMemPhone ? nullptr : findStrategy(key);
    if (!row) return onDone();
    log4cache.info("CacheMgr:preloadRes key:{} data:{}", key, row->source.dump());
    // The 2 stands for the two preLoadRes calls below. It must grow with them, or onDone would
    // come before the last has ended.
    const Callback<> oneDone = afterCalls(2, onDone);
    resourceCache().preLoadRes(CacheMgrKind::Spine, row->spine, oneDone);
    resourceCache().preLoadRes(CacheMgrKind::Csb, row->csb, oneDone);
}

void CacheMgr::releaseRes(std::string_view key) {
    const CacheStrategyRow* row = findStrategy(key);
    if (!row) return;
    log4cache.info("CacheMgr:releaseRes key:{} data:{}", key, row->source.dump());
    resourceCache().releaseRes(CacheMgrKind::Spine, row->spine);
    resourceCache().releaseRes(CacheMgrKind::Csb, row->csb);
}

void CacheMgr::startLockKeepInfo(Node& keepLayer) {
    // The order matters: a low memory phone returns before the flag is set. Otherwise the flag is
    // set even if the row "keep" turns out to be missing, so later calls do not search again.
    if (device().lowMemPhone || std::exchange(_lockKeepUsed, true)) return;
    const CacheStrategyRow* row = config<CacheStrategyRow>().find("keep");
    if (!row) return printDebug("not find keep in strategy");

    CacheMgrNames windowImages = resourceCache().getCsbImagesRealPath(row->csb);
    // Only the windows' images are filtered by folder; those of the skeletons and the row's own
    // list are kept whole.
    std::erase_if(windowImages, std::not_fn(isWorthKeeping));
    lockImages(windowImages, keepLayer);
    lockImages(resourceCache().getSpineImagesRealPath(row->spine), keepLayer);
    lockImages(resourceCache().getImagesRealPath(row->images), keepLayer);
}

void CacheMgr::lockImages(CacheMgrNames paths, Node& keepLayer) {
    // The steps go on over time and the layer may go meanwhile, so it is held weakly and checked
    // at each step.
    const auto lockOne = [layer = Weak(keepLayer)](const std::string& path, size_t) {
        if (!layer) return;
        // The load may also end after the layer has gone, hence the guard. The sprite is placed
        // far outside the view, as it only has to hold the image.
        images().loadAsync(path, layer->guard([layer, path] { layer->add<Sprite>(path).setPosition(-1000, -1000); }));
    };
    stepCall(std::move(paths), kLockInterval, lockOne, {.firstRun = true});
}

}  // namespace cloudstep
