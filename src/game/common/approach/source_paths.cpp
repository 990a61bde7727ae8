/*
 * Turns a goods id into the list of places that yield it, by way of a jump group found from the
 * goods' row, and follows the place that is picked. Two of the lists share one builder, which
 * drops hidden functions and puts open places first, while the third keeps the table's order. A
 * level id of 0 marks a function and any other a campaign level; the embedded list's sorting and
 * the jump both go by that.
 */
#include "game/common/approach/source_paths.h"

#include <algorithm>

#include "game/base/fuben_config.h"
#include "game/base/goods/goods_info.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

std::string iconOfSourcePaths(FunctionId function) {
    const SystemOpenRow* system = OpenModel::getFucConfigBySystemId(function);
    if (system && system->showIcon != 0) return fillText("res/csbimages/main_icon/$1.png", system->showIcon);
    printDebug("X_系统开放表里的icon字段没有，使用默认图标1.png");
    return "res/csbimages/main_icon/1.png";
}

// The goods' own getWay wins, then that of the goods its chipId names; jumpTo counts only when
// asked for. With getWay 0, a chip whose getWay is 12 and jumpTo 5, the group is 12; without that
// chip it is 5, or 0 for the popup.
int groupOfSourcePaths(GoodsId goodsId, bool orJumpTo) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    if (!row) return 0;
    if (row->getWay != 0) return row->getWay;
    if (const GoodsRow* chip = getGoodsCfgById(row->chipId); chip && chip->getWay != 0) return chip->getWay;
    return orJumpTo ? row->jumpTo : 0;
}

void putOpenFirst(std::vector<SourcePath>& paths) {
    std::ranges::stable_partition(paths, &SourcePath::open);
}

std::vector<SourcePath> pathsOfSourcePaths(int groupId) {
    const GoodsJumpRow* group = config<GoodsJumpRow>().find(groupId);
    if (!group) {
        printDebug("没有这个跳转组~！！！！");
        return {};
    }
    if (group->jumpLst.empty() && group->levelIdLst.empty()) {
        printDebug("表goods_jump_conf：ID:{}，没有jumpLst字段", groupId);
    }
    std::vector<SourcePath> paths;
    for (const FunctionId function : group->jumpLst) {
        // The row is looked for first because functionPath takes it as given.
        if (config<MainJumpRow>().find(function) && JumpModel::isShow(function))
            paths.push_back(functionPath(function));
    }
    for (const int levelId : group->levelIdLst) {
        if (const auto path = levelPath(levelId)) paths.push_back(*path);
    }
    putOpenFirst(paths);
    return paths;
}

}  // namespace

SourcePath functionPath(FunctionId function) {
    const MainJumpRow& row = config<MainJumpRow>().at(function);
    return {.function = function,
            .title = row.name,
            .desc = row.des,
            .icon = iconOfSourcePaths(function),
            .open = model<OpenModel>().systemIsOpen(row.systemId),
            .offersGo = !row.isGoto};
}

std::optional<SourcePath> levelPath(int levelId) {
    const LevelRow* level = config<LevelRow>().find(LevelId{levelId});
    if (!level) {
        printDebug("LevelGameConf配置表里面没有个ID：{}", levelId);
        return std::nullopt;
    }
    return SourcePath{.function = Functions::campaign,
                      .levelId = levelId,
                      .chapterId = level->chapterId.value(),
                      .title = "征途",
                      .desc = config<ChapterRow>().at(level->chapterId).chapterName + "--" + level->levelName,
                      .icon = iconOfSourcePaths(Functions::campaign),
                      .open = service<ApproachHooks>().isLevelOpen(level->id)};
}

std::vector<SourcePath> popupPaths(GoodsId goodsId) {
    return pathsOfSourcePaths(groupOfSourcePaths(goodsId, false));
}

std::vector<SourcePath> embeddedPaths(GoodsId goodsId) {
    std::vector<SourcePath> paths = pathsOfSourcePaths(groupOfSourcePaths(goodsId, true));
    // A second stable pass over a list already sorted by open: open function, open level, closed
    // function, closed level becomes open function, closed function, open level, closed level.
    std::ranges::stable_partition(paths, [](const SourcePath& path) { return path.levelId == 0; });
    return paths;
}

// Reads getWay alone, with no chip or jumpTo to fall back on, and keeps functions that isShow
// would drop.
std::vector<SourcePath> listedPaths(GoodsId goodsId) {
    const GoodsJumpRow* group = config<GoodsJumpRow>().find(config<GoodsRow>().at(goodsId).getWay);
    if (!group) {
        printDebug("跳转组 getWay not exist");
        return {};
    }
    std::vector<SourcePath> paths;
    for (const FunctionId function : group->jumpLst) paths.push_back(functionPath(function));
    for (const int levelId : group->levelIdLst) {
        if (const auto path = levelPath(levelId)) paths.push_back(*path);
    }
    return paths;
}

void jumpAlong(const SourcePath& path) {
    if (path.levelId == 0) return ctrl<JumpCtrl>().jumpToFunction(path.function);
    const JumpParam level{.chapterId = path.chapterId, .levelId = path.levelId};
    ctrl<JumpCtrl>().jumpToSecondFunction(path.function, level);
}

}  // namespace cloudstep
