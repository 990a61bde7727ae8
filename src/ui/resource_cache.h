// Loads the images of windows and skeletons, and skeleton data, ahead of need, and frees them again little by little.
// res/db/resMapConfig says which images each layout and skeleton uses. A phone that is low on memory preloads nothing.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/timer.h"

namespace cloudstep {

class ResourceCache : public Timed<Owner> {
public:
    using Names = std::vector<std::string>;

    // What the names of a request are, and what is wanted of them.
    enum class Kind {
        Csb,        // Windows: the images of their layouts.
        Images,     // Image paths.
        Spine,      // Skeleton ids: images, then data.
        SpineImg,   // Skeleton ids: images only.
        SpineBone,  // Skeleton ids: data only.
    };

    struct SplitIds {
        Names effect;
        Names model;
        Names heti;
    };

    struct SpineDelegate {
        std::function<void(const SplitIds&, Callback<>)> preLoadSpineBone;
        std::function<void(const SplitIds&)> releaseSpineBone;
    };

    struct RealPath {
        std::string image;  // The image's own file, or that of the atlas that holds it.
        std::string plist;  // The atlas's data file; empty outside an atlas.

        bool operator==(const RealPath&) const = default;
    };

    // Loads the resource map; without one nothing is found.
    void init();
    void setSpineDelegate(SpineDelegate delegate) { _spineDelegate = std::move(delegate); }

    // Images that an earlier request asked for are not waited for.
    void preLoadRes(Kind kind, const Names& names, Callback<> onDone = {});
    void releaseRes(Kind kind, const Names& names);

    std::optional<RealPath> getImgRealPath(const std::string& image) const;
    // Each path at most once.
    Names getImagesRealPath(const Names& imagePaths) const;
    Names getCsbImagesRealPath(const Names& windows) const { return getImagesRealPath(windowImages(windows)); }
    Names getSpineImagesRealPath(const Names& ids) const { return getImagesRealPath(spineImages(ids)); }

private:
    using ImageLists = std::map<std::string, Names>;

    struct Request {
        std::set<std::string> pending;
        Callback<> onDone;
    };

    Names windowImages(const Names& windows) const;
    Names spineImages(const Names& ids) const;
    SplitIds split(const Names& ids) const;
    void preloadImages(const Names& imagePaths, Callback<> onDone);
    void imageLoaded(const std::string& image);
    void releaseImages(const Names& imagePaths);
    void releaseAtlases(const Names& plists);

    ImageLists _layouts;
    ImageLists _effects;
    ImageLists _models;
    ImageLists _hetis;
    SpineDelegate _spineDelegate;
    std::set<std::string> _allLoaded;
    std::list<Request> _preLoadCbks;
};

ResourceCache& resourceCache();

}  // namespace cloudstep
