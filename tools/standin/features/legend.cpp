// The disciples' legends: a level opens when the one before it is won; its first win pays its drop, every win the
// exp, silver and ordinary drops of the level; a chapter's box opens once its last level is won.
#include <algorithm>
#include <map>
#include <set>

#include "game/base/battle_const.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/campaign/legend/legend_config.h"
#include "game/stores/role/role_config.h"
#include "pb/errors/game.h"
#include "pb/errors/number.h"
#include "pb/errors/system.h"
#include "pb/errors/yjzs.h"
#include "pb/uprightgod.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/number.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Fights in startBattle and sweeps in aideSweepLegend draw on this one counter, so a try spent by
// either is gone for the other.
constexpr NumberType kTries{LegendConst::kTriesCounter};

// The sets hold level ids and chapter ids; isPassed, isReachable and the replies are worked out
// from them instead of being stored. The order of won matters too: the sweep walks it from the
// lowest level id up.
struct LegendState {
    std::set<int> won;
    std::set<int> boxes;
    std::map<int, std::int64_t> passedAt;
};

// Only the chapter's last level is looked at. Levels inside a chapter open one after another, so a
// fought win there means the earlier ones were won.
bool isPassed(Player& player, const GodBiographyRow& chapter) {
    return player.state<LegendState>().won.contains(chapter.endLevel);
}

M_UprightGod::Chapter chapterOfLegend(Player& player, const GodBiographyRow& chapter) {
    LegendState& state = player.state<LegendState>();
    M_UprightGod::Chapter record{
        .chapterId = chapter.id, .isPass = isPassed(player, chapter), .rewardFlag = state.boxes.contains(chapter.id)};
    // The time is left unset for a chapter that has not been passed, instead of being sent as
    // zero.
    if (const auto passed = state.passedAt.find(chapter.id); passed != state.passedAt.end()) {
        record.passTime = passed->second;
    }
    return record;
}

// A chapter is reached once one of its levels is won.
M_UprightGod::Chapters chapters(Player& player) {
    M_UprightGod::Chapters reply;
    const LegendState& state = player.state<LegendState>();
    for (const GodBiographyRow& chapter : config<GodBiographyRow>()) {
        const bool reached = std::any_of(state.won.begin(), state.won.end(), [&](int levelId) {
            return levelId >= chapter.firstLevel && levelId <= chapter.endLevel;
        });
        if (reached) reply.list.push_back(chapterOfLegend(player, chapter));
    }
    return reply;
}

M_UprightGod::Levels levels(Player& player, std::int64_t chapterId) {
    const GodBiographyRow* chapter = config<GodBiographyRow>().find(static_cast<int>(chapterId));
    require(chapter != nullptr, SystemError::argument);
    M_UprightGod::Levels reply;
    for (const int levelId : player.state<LegendState>().won) {
        if (levelId >= chapter->firstLevel && levelId <= chapter->endLevel)
            reply.list.push_back({.levelId = levelId, .isPass = true});
    }
    return reply;
}

void takeTreasureLegend(Player& player, std::int64_t chapterId) {
    const GodBiographyRow* chapter = config<GodBiographyRow>().find(static_cast<int>(chapterId));
    // The null test has to stand first, as the later tests read the row. Chapters marked as boss
    // are refused here even when passed.
    require(chapter && !chapter->isBoss() && isPassed(player, *chapter), SystemError::argument);
    // The insert both tests and records: a second claim finds the id present and is refused before
    // anything is granted.
    require(player.state<LegendState>().boxes.insert(chapter->id).second, SystemError::argument);
    grant(player, getDropGoods(chapter->finishRewards));
}

// Callers hold the level's index, not its id, so the rows are scanned for it. An unknown index is
// refused, and the request goes no further.
const GodLevelRow& levelOfIndex(std::int64_t index) {
    for (const GodLevelRow& level : config<GodLevelRow>()) {
        if (level.index == index) return level;
    }
    refuse(SystemError::argument);
}

// A chapter's first level opens with the chapter before it passed; any other, with the level before it won.
bool isReachable(Player& player, const GodLevelRow& level) {
    const LegendState& state = player.state<LegendState>();
    // A level already won can be fought again without looking at the levels before it.
    if (state.won.contains(level.id)) return true;
    const GodBiographyRow& chapter = config<GodBiographyRow>().at(level.chapterId);
    if (level.id != chapter.firstLevel) {
        return std::any_of(config<GodLevelRow>().begin(), config<GodLevelRow>().end(), [&](const GodLevelRow& other) {
            return other.next() == level.id && state.won.contains(other.id);
        });
    }
    // Chapter ids run in steps of 1000: chapter 2000 looks at chapter 1000, while chapter 1000
    // finds no row 0 and is open from the start.
    const GodBiographyRow* before = config<GodBiographyRow>().find(chapter.id - 1000);
    return !before || isPassed(player, *before);
}

M_UprightGod::BattleReply startBattle(Player& player, std::int64_t index) {
    const GodLevelRow& level = levelOfIndex(index);
    require(isReachable(player, level), SystemError::argument);
    // Stamina is only checked here and is taken after a win. The try is used before the fight, so
    // a loss costs a try but no stamina.
    require(resourceOf(player, ResType::PHYSIC) >= level.vitality, GameError::energyNotEnough);
    useTries(player, kTries);
    reportmaker::Fighter enemy{.type = UNIT_CONF_TYPE::DISCIPLE, .confId = static_cast<int>(level.disciple.value())};
    enemy.level = levelOf(player);
    // The one who ends a book of legends does not fall to a lineup of this age.
    if (config<GodBiographyRow>().at(level.chapterId).isBoss()) {
        enemy.attack = 90'000;
        enemy.hp = 50'000'000;
    }
    const reportmaker::Outcome outcome = fightMonsters(player, {enemy});
    M_UprightGod::BattleReply reply{.report = recordOf(outcome), .ret = retOf(outcome)};
    if (!outcome.won) return reply;

    changeResources(player, {{ResType::PHYSIC, -level.vitality}});
    LegendState& state = player.state<LegendState>();
    // Whether this is the first win must be known from this insert; it decides the first-win drop,
    // the pass time and the push below.
    const bool first = state.won.insert(level.id).second;
    const int role = levelOf(player);
    // With role level 50, an expFactor of 3 and a moneyFactor of 2, a win pays 150 exp and 2000
    // silver. The parts stay in separate lists because the reply names them apart, while one
    // joined list is granted.
    GoodsAmounts normal{{ResType::EXP, role * level.expFactor}, {ResType::SILBER, 1000 * level.moneyFactor}};
    const GoodsAmounts drops = getDropGoods(level.levelDrops);
    GoodsAmounts all = normal;
    all.insert(all.end(), drops.begin(), drops.end());
    if (first && level.drops) {
        const GoodsAmounts firstWin = getDropGoods(level.drops);
        reply.rewards = toGoods(firstWin);
        all.insert(all.end(), firstWin.begin(), firstWin.end());
    }
    grant(player, all);
    reply.normalRewars = toGoods(normal);
    reply.dropRewards = toGoods(drops);

    const GodBiographyRow& chapter = config<GodBiographyRow>().at(level.chapterId);
    // Set before the push, since chapterOfLegend reads the time from the state. Winning the last
    // level again leaves the first time in place.
    if (first && level.id == chapter.endLevel) state.passedAt[chapter.id] = now();
    if (first) {
        player.push(M_UprightGod::onSynData, {.chapters = chapterOfLegend(player, chapter),
                                              .levels = M_UprightGod::Level{.levelId = level.id, .isPass = true}});
    }
    return reply;
}

// The assistant sweeps every level already won, in order, while the tries and the stamina last; a sweep pays what a win
// pays but the first win's drop.
std::vector<M_Role::XZSRow> aideSweepLegend(Player& player, const M_Role::Scheme&) {
    // A copy is walked, so the loop does not depend on the live set while rewards are being paid.
    const std::set<int> won = player.state<LegendState>().won;
    require(triesLeft(player, kTries) > 0, NumberError::noFreeNumber);
    Amount swept = 0;
    GoodsAmounts gained;
    for (const int levelId : won) {
        const GodLevelRow& level = config<GodLevelRow>().at(levelId);
        // Both are tested again for each level because the sweep itself spends them. A level that
        // costs too much ends the sweep, even if a later one would be cheaper.
        if (triesLeft(player, kTries) <= 0 || resourceOf(player, ResType::PHYSIC) < level.vitality) break;
        useTries(player, kTries);
        changeResources(player, {{ResType::PHYSIC, -level.vitality}});
        GoodsAmounts paid{{ResType::EXP, levelOf(player) * level.expFactor},
                          {ResType::SILBER, 1000 * level.moneyFactor}};
        const GoodsAmounts drops = getDropGoods(level.levelDrops);
        paid.insert(paid.end(), drops.begin(), drops.end());
        grant(player, paid);
        gained.insert(gained.end(), paid.begin(), paid.end());
        ++swept;
    }
    // Tries were present at the start, so an empty sweep means either that no level was won or
    // that the first one cost more stamina than the role had.
    require(swept > 0, won.empty() ? YJZSError::notLevelSweep : GameError::energyNotEnough);
    return aideRows(AideType::Liezhuan, swept, gained);
}

}  // namespace

STANDIN_FEATURE(legend) {
    on(M_UprightGod::reqChapters, chapters);
    on(M_UprightGod::reqLevelByChapter, levels);
    on(M_UprightGod::takeLevelTreasure, takeTreasureLegend);
    on(M_UprightGod::startBattle, startBattle);
    addAidePlay(AideType::Liezhuan, aideSweepLegend);
    // The veteran has passed the first chapter and stands before the second.
    onVeteran([](Player& player) {
        LegendState& state = player.state<LegendState>();
        for (const int levelId : {1001, 1002, 1003}) state.won.insert(levelId);
        // No fight runs here, so the pass time that startBattle would record is set by hand. The
        // box set is left alone, so the chapter's box is still unclaimed.
        state.passedAt[1000] = now();
    });
}

}  // namespace cloudstep::standin
