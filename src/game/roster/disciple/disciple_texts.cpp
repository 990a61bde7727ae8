/*
 * Builds the level names and trait lines that describe a disciple. fateLines and giftLines take a
 * kind of disciple, look up the fielded one of that kind to decide which traits are active, and
 * colour each line through traitColor. Without a fielded disciple no fate is active, while gifts
 * are judged as at breakthrough level 0.
 */
#include "game/roster/disciple/disciple_texts.h"

#include <algorithm>

#include "game/base/fuben_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/unit_config.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

Color traitColor(bool active) {
    return Color::hex(active ? 0x20A539 : 0x8D8D8D);
}

}  // namespace

std::string combineTypeImage(const SkillRow& skill) {
    return skill.combineType == 1 ? "res/csbimages/common/xianyuanzhen_0027.png"
                                  : "res/csbimages/common/xianyuanzhen_0026.png";
}

std::string refineLevelName(std::int64_t level) {
    return level > 0 ? getNumberChineseStr(level) + "重" : "零重";
}

std::string meridianLevelName(std::int64_t level) {
    // Differs from refineLevelName just at 0 and below, where it says that nothing has been
    // trained.
    return level > 0 ? refineLevelName(level) : "未培养";
}

std::string fateText(int fateId, Color color) {
    return fmt::format("[{}] {}", YuanFenModel::getYuanFenName(fateId),
                       YuanFenModel::getFateAttr(fateId, colorText(color)));
}

std::vector<TraitLine> fateLines(GoodsId goodsId) {
    const Item* disciple = fieldedDisciple(goodsId);
    std::vector<TraitLine> lines;
    for (const int fateId : getGoodfate(goodsId, model<BagModel>().getGoodsQuality(goodsId))) {
        const bool active = disciple && model<LineupModel>().IsActivityYuanFen(disciple->itemId, fateId);
        lines.push_back({fateId, active, traitColor(active), fateText(fateId, traitColor(active))});
    }
    // Active fates move to the front, and the stable partition keeps the order of getGoodfate
    // within both groups.
    std::stable_partition(lines.begin(), lines.end(), [](const TraitLine& line) { return line.active; });
    return lines;
}

std::vector<TraitLine> giftLines(GoodsId goodsId) {
    const DiscipleAttrRow* kind = getDiscipleAttrConf(goodsId);
    if (!kind) return {};
    const Item* disciple = fieldedDisciple(goodsId);
    const std::int64_t reached = disciple ? *disciple->discipleData.breakLv : 0;
    std::vector<TraitLine> lines;
    for (int level = 0; level < std::ssize(kind->breakLvIds); ++level) {
        const BreakRow* row = DiscipleModel::getBreakConfigById(kind->breakLvIds[level]);
        if (!row || row->unLockGiftedDesc.empty()) continue;
        // The index in breakLvIds is the breakthrough level. At level 2, gifts of levels 0 to 2
        // are active, and one of level 3 gets a suffix naming +3 as its condition. Levels without
        // a gift text were skipped above, so the lines can be fewer than the levels.
        const bool active = level <= reached;
        std::string markup = fmt::format("[{}] {}", row->unLockGiftedDesc, row->unLockDesc);
        if (!active) markup += fillText("(进阶+$1激活)", level);
        lines.push_back({row->id, active, traitColor(active), std::move(markup)});
    }
    return lines;
}

}  // namespace cloudstep
