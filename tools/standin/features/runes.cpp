// Drawing and raising runes. The draw level climbs by luck and falls back to 1; it sets the price and the quality.
#include <algorithm>
#include <set>

#include "game/roster/runes/runes_model.h"
#include "game/roster/runes/runes_rules.h"
#include "pb/errors/number.h"
#include "pb/errors/recycle.h"
#include "pb/errors/rune.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// The price grows linearly with the draw level: 20 at level 1, 60 at level 3.
constexpr Amount kPricePerLevel = 20;

// One per player. drawRune moves the level, and since price() derives from it, the price never
// needs storing or updating apart.
struct RunesDrawState {
    int level = 1;

    Amount price() const { return kPricePerLevel * level; }
};

// Gives a reference to the player's own item, so changes through it are kept. Goods without a rune
// configuration are refused as a bad argument.
Item& runeOf(Player& player, ItemId itemId) {
    Item& rune = itemOf(player, itemId);
    require(RunesModel::getRunesCfgById(rune.goodsId), SystemError::argument);
    return rune;
}

// The quality must equal the draw level, with 2 as the floor: levels 1 and 2 both draw quality 2,
// level 3 draws quality 3. Lower qualities are not mixed in.
GoodsId randomRune(int drawLevel) {
    std::vector<GoodsId> kinds;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == GoodsType::RUNES && row.quality == std::max(drawLevel, 2)) kinds.push_back(row.id);
    }
    return rng().pick(kinds);
}

// Stops early, with what it has, when the contribution runs out.
M_Rune::DrawReply drawRune(Player& player, std::int64_t kind) {
    // kind counts from 1: kind 1 draws once, kind 2 ten times, kind 3 fifty times.
    constexpr std::array counts{1, 10, 50};
    require(kind >= 1 && kind <= std::ssize(counts), SystemError::argument);
    require(roleOf(player).guildId != 0, RuneError::notGuild);
    RunesDrawState& state = player.state<RunesDrawState>();
    M_Rune::DrawReply reply;
    for (int drawn = 0; drawn < counts[kind - 1]; ++drawn) {
        // Decided anew for every drawing, because free tries may run out midway and the price
        // moves with the level.
        if (triesLeft(player, kFreeRuneDraws) > 0) {
            useTries(player, kFreeRuneDraws);
        } else if (countOf(player, ResType::GONGXIAN) >= state.price()) {
            spend(player, {{ResType::GONGXIAN, state.price()}});
        } else {
            break;
        }
        // The rune comes from the level that was just paid for, so this must stay ahead of the
        // level change.
        reply.rewards.push_back(grantItem(player, randomRune(state.level)));
        // Below the top level there is a 55% chance to climb by one. A miss falls to 1, and so
        // does any drawing made at the top, where no chance is rolled.
        state.level = state.level < kRuneDrawLevels && rng().chance(0.55) ? state.level + 1 : 1;
        // This is the level after the drawing: levels[i] sets the price of the next drawing, not
        // the quality of rewards[i].
        reply.levels.push_back(state.level);
    }
    reply.fund = state.price();
    return reply;
}

// The assistant draws with the day's free drawings, one at a time.
std::vector<M_Role::XZSRow> aideDraw(Player& player, const M_Role::Scheme&) {
    require(roleOf(player).guildId != 0, RuneError::notGuild);
    // drawRune answers an empty reply when nothing can be drawn, so the lack of free drawings has
    // to be refused here.
    require(triesLeft(player, kFreeRuneDraws) > 0, NumberError::noFreeNumber);
    Amount drawn = 0;
    GoodsAmounts gained;
    while (triesLeft(player, kFreeRuneDraws) > 0) {
        // Kind 1 makes a single drawing, and the loop condition ensures that it takes the free
        // branch, so the assistant spends no contribution.
        const M_Rune::DrawReply reply = drawRune(player, 1);
        for (const Item& rune : *reply.rewards) gained.push_back({rune.goodsId, 1});
        ++drawn;
    }
    return aideRows(AideType::DMHuiwen, drawn, gained);
}

// The level is what the rune's whole experience pays for.
void settleLevel(Item& rune) {
    const int quality = config<GoodsRow>().at(rune.goodsId).quality;
    RuneData& data = rune.runeData;
    // Climbs through as many levels as the experience covers, and never lowers one. If levels 2
    // and 3 needed 100 and 300 in all, a rune with 250 would go from 1 to 2 and stop. A level
    // without a cost is the last.
    while (runeLevelCost(quality, data.level) && runeExpBelow(quality, data.level + 1) <= RunesModel::gainedExp(rune)) {
        ++data.level;
    }
}

RuneData levelUpRunes(Player& player, const M_Rune::LevelUpRequest& feeding) {
    Item& rune = runeOf(player, feeding.itemId);
    require(runeLevelCost(config<GoodsRow>().at(rune.goodsId).quality, rune.runeData.level).has_value(),
            RuneError::maxLevel);
    Amount exp = feeding.goods.count;
    // Zero is allowed, for feeding by fodder alone.
    require(exp >= 0, SystemError::argument);
    // Fixed before the fodder is added to exp: with 300 asked from the bag and fodder worth 120,
    // the rune gains 420 but 300 is paid.
    const GoodsAmounts pureExp{{ResType::RUNE_EXP, exp}};
    // Starting with the rune itself makes one insert check refuse both a rune fed to itself and
    // the same fodder named twice.
    std::set<ItemId> seen{*rune.itemId};
    for (const ItemId fodder : feeding.itemIds) {
        require(seen.insert(fodder).second, SystemError::argument);
        require(!isInLineup(player, fodder), RecycleError::isLineupRune);
        exp += runeOf(player, fodder).runeData.normalExp;
    }
    // Payment waits until every fodder has passed its checks, so a request refused above costs
    // nothing.
    spend(player, pureExp);
    rune.runeData.normalExp += exp;
    settleLevel(rune);
    // Copied before takeItem alters the bag, so the answer does not rest on a reference into it.
    const RuneData raised = rune.runeData;
    for (const ItemId fodder : feeding.itemIds) takeItem(player, fodder);
    refreshLineup(player);
    return raised;
}

// The rune keeps its level, and starts that level afresh.
M_Rune::QualityUpReply qualityUp(Player& player, const M_Rune::QualityUpRequest& asked) {
    // This refers to the table row, not to the item, so it stays valid while spend changes the
    // bag. The rune itself is looked up again after the payment.
    const GoodsRow& kind = config<GoodsRow>().at(runeOf(player, asked.itemId).goodsId);
    require(static_cast<bool>(kind.changeID), RuneError::cantQtUp);
    spend(player, kind.changeSymbol);
    const GoodsRow& better = config<GoodsRow>().at(kind.changeID);
    Item& rune = runeOf(player, asked.itemId);
    rune.goodsId = better.id;
    // Experience gathered within the present level is dropped. With an initialExp of 50 and 400
    // needed below the level at the new quality, the rune restarts at 450.
    rune.runeData.normalExp = better.initialExp + runeExpBelow(better.quality, rune.runeData.level);
    refreshLineup(player);
    return {.confId = better.id, .level = rune.runeData.level, .normalExp = rune.runeData.normalExp};
}

}  // namespace

STANDIN_FEATURE(runes) {
    // Only the members of an alliance may draw.
    onVeteran([](Player& player) { changeRole(player, {.guildId = 1, .guildName = "青云盟"}); });
    on(M_Rune::getDrawLevel, [](const Player& player) {
        const RunesDrawState& state = player.state<RunesDrawState>();
        return M_Rune::DrawLevel{.level = state.level, .fund = state.price()};
    });
    on(M_Rune::drawRune, drawRune);
    addAidePlay(AideType::DMHuiwen, aideDraw);
    on(M_Rune::levelUp, levelUpRunes);
    on(M_Rune::qualityUp, qualityUp);
}

}  // namespace cloudstep::standin
