// The chapters and levels of the disciples' legends.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct GodBiographyRow {
    static constexpr auto table = "god_biography";

    int id = 0;   // The chapter: 1000, 2000, ...
    int idx = 0;  // Its number, from 1.
    std::string chapterName;
    int firstLevel = 0;
    int endLevel = 0;  // The same as the first in a boss chapter.
    int scenarioId = 0;
    int chapterIcon = 0;
    int finishRewards = 0;  // A row of goods_drop_conf: the chapter box.

    bool isBoss() const { return firstLevel == endLevel; }
    int levelCount() const { return endLevel - firstLevel + 1; }

    void read(RowReader& r) {
        r("chapterId", id);
        r("idx", idx);
        r("chapterName", chapterName);
        r("firstLevel", firstLevel);
        r("endLevel", endLevel);
        r("scenarioId", scenarioId);
        r("chapterIcon", chapterIcon);
        r.optional("finishRewards", finishRewards);
    }
};

struct GodLevelRow {
    static constexpr auto table = "god_level_conf";

    int id = 0;
    int chapterId = 0;
    int index = 0;  // What a fight of the level sends.
    std::string levelName;
    GoodsId disciple;  // Whom the level fights.
    int icon = 0;
    std::optional<int> nextLevel;
    Amount vitality = 0;
    Amount expFactor = 0;
    Amount moneyFactor = 0;
    int drops = 0;  // The first win's, when there is one.
    int levelDrops = 0;

    int next() const { return nextLevel.value_or(id + 1); }

    void read(RowReader& r) {
        r("levelId", id);
        r("chapterId", chapterId);
        r("index", index);
        r("levelName", levelName);
        r("disciple", disciple);
        r("icon", icon);
        r.optional("nextLevel", nextLevel);
        r("vitality", vitality);
        r("expFactor", expFactor);
        r("moneyFactor", moneyFactor);
        r.optional("drops", drops);
        r("levelDrops", levelDrops);
    }
};

namespace LegendConst {

// The chapter box: closed, ready, claimed.
enum class BoxState { closed = 1, ready, claimed };

inline std::string_view ImgTreasureBox(BoxState state) {
    switch (state) {
        case BoxState::closed: return "res/csbimages/legend/zhengshenliezhuan_0031.png";
        case BoxState::ready: return "res/csbimages/legend/zhengshenliezhuan_0032.png";
        case BoxState::claimed: return "res/csbimages/legend/zhengshenliezhuan_0033.png";
    }
    return {};
}

// The play counter of the fights, and the tries of a day.
inline constexpr int kTriesCounter = 14;
inline constexpr int kDailyTries = 5;
inline constexpr int kVipDailyTries = 6;
inline constexpr int kMoreTriesVip = 10;

}  // namespace LegendConst

}  // namespace cloudstep
