// Preloads and releases whole sets of windows and skeletons by their key in the table cache_strategy_config, and
// keeps the images of the set "keep" in memory for the whole run.
#pragma once

#include <string_view>

#include "runtime/timer.h"

namespace cloudstep {

class Node;

class CacheMgr : public Timed<Owner> {
public:
    // Tells the resource cache how to load and free skeleton data.
    void init();

    // Always calls back, at once when there is nothing to wait for.
    void preloadRes(std::string_view key, Callback<> onDone = {});
    void releaseRes(std::string_view key);
    // Parks a sprite of each image on the hidden layer, one every 0.1 s. Only the first call does anything.
    void startLockKeepInfo(Node& keepLayer);

private:
    void lockImages(std::vector<std::string> paths, Node& keepLayer);

    bool _lockKeepUsed = false;
};

CacheMgr& cacheMgr();

}  // namespace cloudstep
