// Keeps parsed skeletons, by the path of their file, so that all nodes of one model or effect share one.
#pragma once

#include <map>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "platform/files.h"

namespace cloudstep {

class SpineCache : public Owner {
public:
    // Gets no data when the skeleton could not be loaded.
    using Loaded = Callback<const SkeletonRef&>;

    // Calls back at once when the skeleton is ready or there is nothing to load in the background.
    void preLoadSpine(const std::string& path, Loaded onLoaded = {}, bool preLoadImg = true);
    // Those who join a load are called after the one who began it, the latest first.
    void addPreLoadCbk(const std::string& path, Loaded onLoaded);
    bool isReady(const std::string& path) const;

    // Throws when the file is malformed.
    std::unique_ptr<Skeleton> createSpine(const std::string& path);
    // Adds the node to `parent` once the skeleton is loaded, unless the parent has gone by then.
    void createSpineASync(const std::string& path, Node& parent, Callback<Weak<Skeleton>> onCreated);

    // Frees a preloaded skeleton and its images, provided that nodes were made from it and none is left.
    void releaseCache(const std::string& path);

private:
    struct Entry {
        SkeletonRef data;  // Null while loading.
        std::shared_ptr<SkeletonData> loading;
        size_t imagesLeft = 0;
        bool failed = false;
        Loaded first;
        std::vector<Loaded> waiting;
    };

    // A skeleton as it was read, without its pictures, and what its files were then.
    struct Parse {
        std::string path;
        std::shared_ptr<const SkeletonData> data;
        std::vector<std::optional<FileStamp>> stamps;
    };

    void imageLoaded(const std::string& path, const std::string& image, bool found);
    void finishLoad(const std::string& path);
    // A copy of its own, whose pictures are not bound yet. Reads the file only when its files have changed on disk
    // since it was last read, or when it has not been asked for lately.
    std::shared_ptr<SkeletonData> parse(const std::string& path);

    std::map<std::string, Entry> _entries;
    std::map<std::string, std::vector<Weak<Skeleton>>> _nodes;
    // Skeletons that were not preloaded are shared only for as long as a node shows them.
    std::map<std::string, std::weak_ptr<const SkeletonData>> _unlisted;
    // The latest first. A battle or a window's page parses dozens of skeletons, and the same ones come back soon after
    // their nodes have gone; the parses hold no pictures.
    std::vector<Parse> _parses;
};

SpineCache& spineCache();

}  // namespace cloudstep
