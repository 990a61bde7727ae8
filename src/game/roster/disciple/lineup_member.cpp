/*
 * Resolves a lineup place to the disciple standing there and derives its shown name, attributes
 * and skills. Most lookups run from the place through the lineup grid to the bag's record, so an
 * empty place ends as null, 0 or an empty skill. Skill ids come from the configuration of the
 * disciple's kind and are then shifted by the recast level of its exclusive equipment. The first
 * place can take its spirit skill from a hook instead.
 */
#include "game/roster/disciple/lineup_member.h"

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/unit_config.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// By how many ids a skill lies above its first level.
int recastSteps(const Item* disciple, int ExclusiveRecastRow::*level) {
    // Without a disciple or exclusive equipment the id stays zero, no row is looked up and the
    // shift is 0.
    const GoodsId equipId = disciple ? config<GoodsRow>().at(disciple->goodsId).equipId : GoodsId{};
    const ExclusiveRecastRow* row =
        equipId ? DiscipleModel::recastRow(equipId, disciple->discipleData.recastLv) : nullptr;
    // This relies on the levels of a skill having consecutive ids: level 3 gives 2 steps, so a
    // skill whose first level is 500 becomes 502. Levels 0 and 1 both give 0.
    return row ? std::max(row->*level - 1, 0) : 0;
}

std::string inColor(std::string_view text, std::string_view color) {
    return text.empty() ? "" : fmt::format("<font size=24 color={}>{}</font>", color, text);
}

}  // namespace

LineupHooks& lineupHooks() {
    return service<LineupHooks>();
}

const Item* discipleAt(LineupPlace place) {
    const LineupGrid* grid = model<LineupModel>().gridAt(place);
    return grid ? model<BagModel>().getGoodsInfoByItemId(grid->discItemId) : nullptr;
}

const Item* fieldedDisciple(GoodsId goodsId) {
    for (int place = 1; place <= LineupConst::kGridCount; ++place) {
        const Item* disciple = discipleAt(LineupPlace(place));
        if (disciple && disciple->goodsId == goodsId) return disciple;
    }
    return nullptr;
}

std::string nameWithBreak(const Item& disciple) {
    const std::string name = DiscipleModel::getDiscipleName(disciple.goodsId);
    return disciple.discipleData.breakLv > 0 ? fmt::format("{}+{}", name, *disciple.discipleData.breakLv) : name;
}

std::int64_t gridAttr(LineupPlace place, std::string_view enumName) {
    const Item* disciple = discipleAt(place);
    if (!disciple) return 0;
    // The grid needs no null check, because discipleAt found the disciple through it.
    const std::vector<Attr>& totals = model<LineupModel>().gridAt(place)->attrList;
    const std::vector<Attr>& base = disciple->discipleData.baseAttrList;
    // The fallback works on the whole list. Once the totals hold anything, an attribute missing
    // from them gives 0 even if the base list has it.
    return getAttrValueByEnumName(enumName, totals.empty() ? base : totals).value_or(0);
}

int spiritSkillOf(GoodsId goodsId, const Item* disciple) {
    const DiscipleAttrRow* row = getDiscipleAttrConf(goodsId);
    return row ? row->spiritSkill + recastSteps(disciple, &ExclusiveRecastRow::spiritSkillLV) : 0;
}

int combinationSkillOf(GoodsId goodsId, const Item* disciple) {
    const DiscipleAttrRow* row = getDiscipleAttrConf(goodsId);
    // A combination skill of 0 means none, so it returns before recasting could turn it into a
    // small, false id.
    if (!row || row->combinationSkill == 0) return 0;
    return row->combinationSkill + recastSteps(disciple, &ExclusiveRecastRow::combinationSkillLV);
}

ShownSkill shownSkill(int skillId) {
    const SkillRow* row = config<SkillRow>().find(skillId);
    return row ? ShownSkill{row, row->rangeDesc, row->des} : ShownSkill{};
}

ShownSkill spiritSkillAt(LineupPlace place) {
    const Item* disciple = discipleAt(place);
    if (!disciple) return {};
    const bool onRoad = place == LineupPlace(1) && config<GoodsRow>().at(disciple->goodsId).equipId &&
                        model<OpenModel>().systemIsOpen(systemOf("imgR5", "sys_chengxian_main"));
    const std::optional<RoadSkill> road = onRoad ? lineupHooks().roadSkill() : std::nullopt;
    // When any condition fails or the hook has no answer, the first place is treated like the
    // others.
    if (!road) return shownSkill(spiritSkillOf(disciple->goodsId, disciple));
    const int skillId = road->spiritSkill + recastSteps(disciple, &ExclusiveRecastRow::spiritSkillLV);
    return {config<SkillRow>().find(skillId), road->simpleDesc, road->skillCompleteDesc};
}

std::string highlightSkillNames(std::string_view description) {
    constexpr std::string_view opening = "【";
    constexpr std::string_view closing = "】";
    constexpr std::string_view plain = "#FFFFFF";
    std::string markup;
    while (true) {
        const size_t start = description.find(opening);
        // The closing bracket is sought from the opening one onwards, so a stray one before it
        // stays plain text. A missing bracket of either kind ends the loop.
        const size_t end = start == description.npos ? start : description.find(closing, start);
        if (end == description.npos) break;
        markup += inColor(description.substr(0, start), plain);
        markup += inColor(description.substr(start, end + closing.size() - start), "#53EAE8");
        description.remove_prefix(end + closing.size());
    }
    // "A【B】C" gives three font runs, but a text without a complete pair comes back without any
    // markup.
    return markup.empty() ? std::string(description) : markup + inColor(description, plain);
}

}  // namespace cloudstep
