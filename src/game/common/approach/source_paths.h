// The places where a goods can be had: functions and campaign levels, as the source lists show them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/fuben_ids.h"
#include "game/base/ids.h"

namespace cloudstep {

struct SourcePath {
    FunctionId function;
    int levelId = 0;  // With the campaign as its function.
    int chapterId = 0;
    std::string title;
    std::string desc;
    std::string icon;
    bool open = false;
    bool offersGo = true;
};

SourcePath functionPath(FunctionId function);
// Nothing for a level that the campaign does not have.
std::optional<SourcePath> levelPath(int levelId);

// For the popup: what is open first, and within that the functions before the levels.
std::vector<SourcePath> popupPaths(GoodsId goodsId);
// For the embedded list: the functions before the levels, and within each what is open first.
std::vector<SourcePath> embeddedPaths(GoodsId goodsId);
// For the windows of a chip: every place, as the table lists them.
std::vector<SourcePath> listedPaths(GoodsId goodsId);

void jumpAlong(const SourcePath& path);

// What the paths ask of the campaign, which stands above them: `service<ApproachHooks>()`.
struct ApproachHooks {
    std::function<bool(LevelId)> isLevelOpen = [](LevelId) { return false; };
};

}  // namespace cloudstep
