/*
 * Plays the stage campaign: battles, sweeps by hand or by the assistant, star boxes, level
 * treasures and little stages. CampaignState holds what a player has reached and taken; chapter
 * summaries are worked out from it on demand. A level in the map is open, and one with a count
 * above zero is cleared. A won fight or a sweep checks its cost, rolls drops, lets payWins take
 * the cost and pay out, and then lets recordWins raise the count, open the next level and push the
 * changes. Whether a win is the first must therefore be read before recordWins runs.
 */
#include "standin/features/campaign.h"

#include <algorithm>
#include <set>

#include "game/base/disciple/disciple_config.h"
#include "game/base/fuben_config.h"
#include "pb/errors/game.h"
#include "pb/errors/levelgame.h"
#include "pb/errors/yjzs.h"
#include "pb/levelgame.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr int kMostStars = 3;
constexpr double kDropChance = 0.6;
constexpr int kLittleStageGroup = 3006;

// The columns that only the server reads.
struct LevelFightRow {
    static constexpr auto table = "level_game_conf";

    LevelId id;
    int monsterGroup = 0;
    int monsterLv = 0;
    double strength = 1;
    int battleScene = 0;
    Amount firstExp = 0;

    void read(RowReader& r) {
        r("levelId", id);
        r("monsterGroup", monsterGroup);
        r("monsterLv", monsterLv);
        r("strength", strength);
        r("battleScene", battleScene);
        r("firstExp", firstExp);
    }
};

// Looked up in playStep by the same step id as StageStepRow, to pay the step's reward.
struct StepRewardRow {
    static constexpr auto table = "Stage_step";

    int id = 0;
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("reward", reward);
    }
};

struct CampaignState {
    std::map<LevelId, M_LevelGame::Level> levels;  // Those reached.
    // Holds box ids, not the box's position in its chapter that a claim is made with.
    std::set<int> starBoxes;
    std::vector<std::int64_t> steps;
};

CampaignState& stateOfCampaign(Player& player) {
    return player.state<CampaignState>();
}

// Opens a level with an empty record. A level already open keeps its count and stars, since
// try_emplace leaves an existing entry alone.
M_LevelGame::Level& reach(Player& player, LevelId levelId) {
    const M_LevelGame::Level fresh{.levelId = levelId, .count = 0, .stars = 0, .gotTreasure = false};
    return stateOfCampaign(player).levels.try_emplace(levelId, fresh).first->second;
}

// Tells an id that the config lacks from a level that exists but is not open yet. The result
// refers into the state, so callers can change it.
M_LevelGame::Level& reachedLevel(Player& player, LevelId levelId) {
    require(config<LevelRow>().has(levelId), LevelGameError::levelNonentity);
    require(stateOfCampaign(player).levels.contains(levelId), LevelGameError::needLevelNotPass);
    return stateOfCampaign(player).levels.at(levelId);
}

M_LevelGame::Level& clearedLevel(Player& player, LevelId levelId) {
    M_LevelGame::Level& level = reachedLevel(player, levelId);
    require(level.count > 0, LevelGameError::levelnotPass);
    return level;
}

// Walks the config's levels rather than the map, so the list follows the chapter's order;
// chapterOfCampaign relies on that when it takes the last entry as the final level.
M_LevelGame::ChapterLevels levelsOfCampaign(Player& player, ChapterId chapterId) {
    const CampaignState& state = stateOfCampaign(player);
    M_LevelGame::ChapterLevels reply;
    for (const LevelRow* level : getChapterLevelConf(chapterId)) {
        if (state.levels.contains(level->id)) reply.list.push_back(state.levels.at(level->id));
    }
    for (const int box : chapterConf(chapterId).chapterRewards) {
        if (state.starBoxes.contains(box)) reply.gotRewards.push_back(box);
    }
    return reply;
}

M_LevelGame::Chapter chapterOfCampaign(Player& player, ChapterId chapterId) {
    const auto size = std::ssize(getChapterLevelConf(chapterId));
    const M_LevelGame::ChapterLevels levels = levelsOfCampaign(player, chapterId);
    // Three stars for each level in the config, reached or not: a chapter of eight shows 24.
    M_LevelGame::Chapter chapter{.chapterId = chapterId, .curStars = 0, .totalStars = size * kMostStars};
    for (const M_LevelGame::Level& level : levels.list) chapter.curStars += level.stars;
    // Reaching every level is not enough, because the final one stays open with a count of 0 until
    // it is won.
    chapter.isPass = std::ssize(levels.list) == size && levels.list.back().count > 0;
    const std::vector<int>& boxes = chapterConf(chapterId).chapterRewards;
    // Set while at least one box is both affordable and unclaimed. With 18 stars and boxes at 8,
    // 16 and 24, taking the first leaves the flag on for the second; taking both turns it off.
    chapter.rewardFlag = std::any_of(boxes.begin(), boxes.end(), [&](int box) {
        return config<StarBoxRow>().at(box).needStars <= chapter.curStars &&
               !stateOfCampaign(player).starBoxes.contains(box);
    });
    return chapter;
}

std::vector<M_LevelGame::Chapter> chaptersOf(Player& player) {
    std::vector<M_LevelGame::Chapter> chapters;
    for (const ChapterRow& row : config<ChapterRow>()) {
        if (!levelsOfCampaign(player, row.id).list.empty()) chapters.push_back(chapterOfCampaign(player, row.id));
    }
    return chapters;
}

// Sends the given levels along with all open chapters, since a win or a claim can change a
// chapter's stars or its reward flag. A star box claim passes no levels, as it changes none.
void announceCampaign(Player& player, const std::vector<M_LevelGame::Level>& levels) {
    player.push(M_LevelGame::synData, {.levels = levels, .chapters = chaptersOf(player)});
}

void recordWins(Player& player, const LevelRow& row, Amount wins, std::int64_t stars) {
    M_LevelGame::Level& level = reach(player, row.id);
    level.count += wins;
    // Keeps the best result. A sweep passes 0 stars, which therefore never lowers what a battle
    // earned.
    level.stars = std::max(*level.stars, stars);
    // Copied after the count and stars are updated, so the push carries the new values.
    std::vector changed{level};
    // The next level is added to the push only when this win opens it; a repeated win finds it
    // already open.
    if (row.nextLevel && !stateOfCampaign(player).levels.contains(row.nextLevel)) {
        changed.push_back(reach(player, row.nextLevel));
    }
    announceCampaign(player, changed);
    // The task receives the total over all levels, not the stars gained by this win.
    std::int64_t allStars = 0;
    for (const auto& [id, each] : stateOfCampaign(player).levels) allStars += each.stars;
    reachTask(player, "levelStars", allStars);
}

// The leader's level is the role's; the others may not pass it.
void trainFighters(Player& player, Amount exp) {
    // Works from copied item ids, so the loop does not depend on the lineup's grids staying in
    // place while disciples change.
    std::vector<ItemId> fighters;
    for (const LineupGrid* grid : fightersOf(player)) fighters.push_back(grid->discItemId);
    for (const ItemId itemId : fighters) {
        Item& disciple = itemOf(player, itemId);
        DiscipleData& data = disciple.discipleData;
        if (data.isLeading) continue;
        const std::int64_t levelBefore = data.level;
        // A function and not a stored number, because the need has to be read again each time the
        // level rises.
        const auto need = [&] { return config<DiscipleExpRow>().at(*data.level).exp[data.quality]; };
        data.exp += exp;
        data.isNew = false;
        // The need is taken off before the level goes up. With needs of 100 at level 10 and 120 at
        // 11, 250 experience leaves level 12 with 30. The role's level stops the climb.
        for (; data.level < levelOf(player) && data.exp >= need(); ++data.level) data.exp -= need();
        // At the role's level the experience is held one short of the next level, so the excess is
        // lost: a need of 120 caps 300 at 119. The inner maximum keeps a need of 0 from giving -1.
        data.exp = std::min(*data.exp, std::max<Amount>(need() - 1, 0));
        if (data.level != levelBefore) discipleChanged(player, disciple);
        pushItem(player, disciple);
    }
}

// A first win gives all the goods the level shows. Later each one is rolled by itself, so a win
// may bring several of them or none.
GoodsAmounts rollDrops(const LevelRow& row, bool firstWin) {
    GoodsAmounts drops;
    for (const GoodsAmount& goods : row.showGoods.value_or(GoodsAmounts())) {
        if (firstWin || rng().chance(kDropChance)) drops.push_back(goods);
    }
    return drops;
}

// Checks tries and stamina without taking either. The test for a positive count matters because a
// sweep's count comes from the request, and a negative one would turn the cost negative.
void requireCost(Player& player, const LevelRow& row, Amount times) {
    require(times > 0 && triesLeft(player, row.numberId) >= times, LevelGameError::notEnoughTimes);
    requireGoods(player, {{ResType::PHYSIC, row.vitality * times}});
}

// Takes the cost of that many wins and pays for them, with `more` on top. Gives what one win pays.
GoodsAmounts payWins(Player& player, const LevelRow& row, Amount times, GoodsAmounts more) {
    useTries(player, row.numberId, times);
    spend(player, {{ResType::PHYSIC, row.vitality * times}});
    const GoodsAmounts each = getPassReward(row.id, levelOf(player));
    for (const GoodsAmount& goods : timesGoods(each, times)) {
        // Disciple experience is not granted as goods; trainFighters gives it from the row's
        // discExp. It stays in the returned list, so a battle's reply can still show it.
        if (goods.goodsId != ResType::DIZIEXP) more.push_back(goods);
    }
    grant(player, mergeGoods(more));
    // Comes after the grant, so disciples are held to the role's level as it stands once the win
    // has been paid.
    trainFighters(player, row.discExp * times);
    countTask(player, "clearStage", times);
    return each;
}

M_LevelGame::BattleReply fightLevel(Player& player, LevelId levelId) {
    const bool firstWin = reachedLevel(player, levelId).count == 0;
    const LevelRow& row = levelConf(levelId);
    requireCost(player, row, 1);
    const LevelFightRow& fight = config<LevelFightRow>().at(levelId);
    const auto outcome = fightGroup(player, fight.monsterGroup, fight.monsterLv, fight.strength, fight.battleScene);
    M_LevelGame::BattleReply reply{.report = recordOf(outcome), .ret = retOf(outcome)};
    // A lost fight returns before payWins, so it costs neither a try nor stamina.
    if (!outcome.won) return reply;

    const GoodsAmounts drops = rollDrops(row, firstWin);
    // One star fewer for each attacker lost, but never under one: none lost gives 3, one gives 2,
    // two or more give 1.
    reply.stars = std::max(1, kMostStars - outcome.attackersLost);
    reply.rewards = toGoods(drops);
    // A first win's experience is part of what the win pays, so that the result's line of experience tells it all.
    GoodsAmounts paid = drops;
    // Collects what the reply shows as normal rewards: the first win's experience here, then the
    // level's regular pay in front of it. The drops are granted too but are shown apart, in
    // rewards.
    GoodsAmounts fixed;
    if (firstWin) fixed.push_back({ResType::EXP, fight.firstExp});
    paid.insert(paid.end(), fixed.begin(), fixed.end());
    const GoodsAmounts each = payWins(player, row, 1, paid);
    fixed.insert(fixed.begin(), each.begin(), each.end());
    reply.normalRewards = toGoods(mergeGoods(fixed));
    recordWins(player, row, 1, reply.stars);
    // The chapter's finishing reward is due on the first win of its final level, known by having
    // no next level or one in another chapter. Asking for a first win keeps it from being paid
    // twice.
    if (firstWin && (!row.nextLevel || levelConf(row.nextLevel).chapterId != row.chapterId)) {
        grant(player, getDropGoods(chapterConf(row.chapterId).finishRewards));
    }
    return reply;
}

M_LevelGame::SweepReply sweepCampaign(Player& player, const M_LevelGame::SweepRequest& order) {
    requireOpen(player, "btnManyQuick", "pop_fuben_checkpoint");
    // Needs a win on record, not merely an open level.
    clearedLevel(player, order.levelId);
    const LevelRow& row = levelConf(order.levelId);
    requireCost(player, row, order.times);
    GoodsAmounts all{{ResType::SILBER, 100 * order.times}};
    // Taken before the drops join the list, so the extra rewards show just the silver: five runs
    // give 500.
    M_LevelGame::SweepReply reply{.extraRewards = toGoods(all), .mateExpPool = row.discExp * order.times};
    for (Amount run = 0; run < order.times; ++run) {
        const GoodsAmounts drops = rollDrops(row, false);
        reply.rewardList.push_back({.dropRewards = toGoods(drops)});
        all.insert(all.end(), drops.begin(), drops.end());
    }
    payWins(player, row, order.times, all);
    // Five runs add five to the count in one go and leave the stars alone.
    recordWins(player, row, order.times, 0);
    return reply;
}

// What the stamina item gives, for a sweep that may refill.
constexpr GoodsId kStaminaFood{113001};

// Eats stamina food, while there is some, until that much stamina is there.
void refillStamina(Player& player, Amount needed) {
    const GoodsRow& food = config<GoodsRow>().at(kStaminaFood);
    // Stops when there is enough stamina or no food left: from 10 towards 60, food worth 30 is
    // eaten twice and leaves 70. The last test keeps food that gives nothing from being eaten up
    // for no gain.
    while (resourceOf(player, ResType::PHYSIC) < needed && countOf(player, kStaminaFood) > 0 && food.param2 > 0) {
        spend(player, {{kStaminaFood, 1}});
        changeResources(player, {{ResType::PHYSIC, food.param2}});
    }
}

// The assistant's sweep: the record's count of times in all, on the final level of the highest cleared chapter and
// then of the chapters before it as each one's tries run out, while stamina lasts.
std::vector<M_Role::XZSRow> aideSweepCampaign(Player& player, const M_Role::Scheme& record) {
    requireOpen(player, "btnManyQuick", "pop_fuben_checkpoint");
    const Amount wanted = std::max<Amount>(record.times, 1);
    Amount swept = 0;
    // These two flags choose the refusal at the end: whether any chapter could be swept at all,
    // and whether stamina was what stopped it.
    bool cleared = false;
    bool tired = false;
    GoodsAmounts gained;
    std::vector<const ChapterRow*> chapters;
    // Gathered as pointers so that the chapters can be walked from the last to the first.
    for (const ChapterRow& row : config<ChapterRow>()) chapters.push_back(&row);
    for (auto chapter = chapters.rbegin(); chapter != chapters.rend() && !tired && swept < wanted; ++chapter) {
        const std::vector<const LevelRow*> levels = getChapterLevelConf((*chapter)->id);
        if (levels.empty()) continue;
        const LevelRow& last = *levels.back();
        const auto reached = stateOfCampaign(player).levels.find(last.id);
        if (reached == stateOfCampaign(player).levels.end() || reached->second.count <= 0) continue;
        cleared = true;
        // With ten wanted and six tries left here, six are swept and the other four are left for
        // earlier chapters.
        Amount times = std::min(wanted - swept, triesLeft(player, last.numberId));
        if (times <= 0) continue;
        if (record.flag) refillStamina(player, last.vitality * times);
        // With 50 stamina and a cost of 20, four sweeps shrink to two. A level that costs nothing
        // skips this, which also avoids dividing by zero.
        if (last.vitality > 0) times = std::min(times, resourceOf(player, ResType::PHYSIC) / last.vitality);
        if (times <= 0) {
            // Ends the loop through its condition, whereas a level out of tries only moves it on
            // to the chapter before.
            tired = true;
            continue;
        }
        // All checks, costs and payments happen inside this call; the lines after it merely list
        // the gains for the assistant's report.
        const M_LevelGame::SweepReply reply = sweepCampaign(player, {.levelId = last.id, .times = times});
        for (const GoodsAmount& goods : toAmounts(*reply.extraRewards)) gained.push_back(goods);
        for (const auto& run : *reply.rewardList) {
            for (const GoodsAmount& goods : toAmounts(*run.dropRewards)) gained.push_back(goods);
        }
        for (const GoodsAmount& goods : timesGoods(getPassReward(last.id, levelOf(player)), times)) {
            if (goods.goodsId != ResType::DIZIEXP) gained.push_back(goods);
        }
        swept += times;
    }
    require(cleared, YJZSError::notLevelSweep);
    // Nothing was swept although a chapter was cleared: either stamina ran short or the tries were
    // used up, and each has its own error.
    if (swept == 0) refuse(tired ? GameError::energyNotEnough : YJZSError::notLevelSweep);
    return aideRows(AideType::Zhengtu, swept, gained);
}

void takeStarBox(Player& player, const M_LevelGame::StarBoxRequest& claim) {
    const ChapterRow* chapter = config<ChapterRow>().find(*claim.chapterId);
    require(chapter, LevelGameError::chapterNonentity);
    // The index counts from 1 and is checked before getStarBox is asked for that box.
    require(claim.idx >= 1 && claim.idx <= std::ssize(chapter->chapterRewards), SystemError::argument);
    const StarBoxRow& box = getStarBox(chapter->id, claim.idx);
    require(chapterOfCampaign(player, chapter->id).curStars >= box.needStars, LevelGameError::levelnotPass);
    // The insert both tests and marks the box. It is the last check, so a claim refused for too
    // few stars leaves the box unclaimed.
    require(stateOfCampaign(player).starBoxes.insert(box.id).second, LevelGameError::stageRewardGot);
    grant(player, getDropGoods(box.rewardId));
    announceCampaign(player, {});
}

void takeTreasureCampaign(Player& player, LevelId levelId) {
    M_LevelGame::Level& level = clearedLevel(player, levelId);
    // A level without a treasure and one whose treasure is already taken give the same error.
    require(levelConf(levelId).rewardLevel && !level.gotTreasure, LevelGameError::levelRewardGot);
    level.gotTreasure = true;
    grant(player, getDropGoods(levelConf(levelId).levelReward));
    announceCampaign(player, {level});
}

// Each step can be played once. Its level must be cleared before the step is written down, so a
// refused attempt can be made again later.
M_LevelGame::LittleStageReply playStep(Player& player, std::int64_t stepId) {
    const StageStepRow* step = config<StageStepRow>().find(stepId);
    std::vector<std::int64_t>& played = stateOfCampaign(player).steps;
    require(step && std::count(played.begin(), played.end(), stepId) == 0, LevelGameError::xwtNotOpen);
    clearedLevel(player, step->levelId);
    played.push_back(stepId);
    M_LevelGame::LittleStageReply reply{.id = stepId,
                                        .rewards = grant(player, config<StepRewardRow>().at(stepId).reward)};
    // A step with choices also brings a battle, at half strength and with the step's own level
    // supplying the monster level and scene. The reward has been granted by then, so the outcome
    // is just reported.
    if (!step->chooseId.empty()) {
        const LevelFightRow& fight = config<LevelFightRow>().at(step->levelId);
        const auto outcome = fightGroup(player, kLittleStageGroup, fight.monsterLv, 0.5, fight.battleScene);
        reply.battlereport = recordOf(outcome);
        reply.battleRet = retOf(outcome);
    }
    return reply;
}

// Deep in the last chapter, with boxes still to claim and its little stage still to play.
void seedVeteranCampaign(Player& player) {
    for (const LevelRow& row : config<LevelRow>()) {
        // Used as a number below, so these two levels get two stars where the others get three.
        const bool imperfect = row.id == LevelId(2007) || row.id == LevelId(3006);
        if (row.id <= LevelId(3007)) recordWins(player, row, 1, kMostStars - imperfect);
    }
    CampaignState& state = stateOfCampaign(player);
    state.steps = {1, 2};
    state.starBoxes = {11, 12, 13, 21, 31};
    // Has to follow the wins above, because at() throws for a level that is not in the map yet.
    for (const int taken : {1002, 1005, 2002, 3003}) state.levels.at(LevelId(taken)).gotTreasure = true;
}

}  // namespace

// Leaves out levels that are open but not yet won. The ids come in ascending order, as the map
// keeps them.
std::vector<LevelId> clearedLevels(Player& player) {
    std::vector<LevelId> cleared;
    for (const auto& [id, level] : stateOfCampaign(player).levels) {
        if (level.count > 0) cleared.push_back(id);
    }
    return cleared;
}

void clearLevelsUpTo(Player& player, LevelId last) {
    for (const LevelRow& row : config<LevelRow>()) {
        // Compares the rows' index, not their ids. A level already won gets one more win, and its
        // stars become three.
        if (row.index <= levelConf(last).index) recordWins(player, row, 1, kMostStars);
    }
}

// Builds the enemy side from the group's six front seats, all at the given level and strength.
// Empty seats are skipped, so the monsters are passed on without gaps.
reportmaker::Outcome fightGroup(Player& player, int groupId, int level, double strength, int sceneId) {
    constexpr size_t kFrontSeats = 6;
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(groupId);
    std::vector<reportmaker::Fighter> monsters;
    for (size_t seat = 0; seat < kFrontSeats; ++seat) {
        if (group.seats[seat]) monsters.push_back(monster(group.seats[seat], level, strength));
    }
    return fightMonsters(player, monsters, sceneId);
}

STANDIN_FEATURE(campaign) {
    for (const LevelRow& row : config<LevelRow>()) buysResets(row.numberId);
    // Opens the config's first level. Without it a new role would have no level to fight, since
    // the others open through a win.
    onNewRole([](Player& player) { reach(player, config<LevelRow>().front().id); });
    onVeteran(seedVeteranCampaign);
    on(M_LevelGame::reqChapters, [](Player& player) {
        return M_LevelGame::ChapterList{.list = chaptersOf(player), .xwtList = stateOfCampaign(player).steps};
    });
    on(M_LevelGame::reqLevelsByChapters, [](Player& player, ChapterId chapterId) {
        // A chapter that does not exist and one with no level reached get different errors.
        require(config<ChapterRow>().has(chapterId), LevelGameError::chapterNonentity);
        const M_LevelGame::ChapterLevels levels = levelsOfCampaign(player, chapterId);
        require(!levels.list.empty(), LevelGameError::chapterNotOpen);
        return levels;
    });
    on(M_LevelGame::startBattle, fightLevel);
    on(M_LevelGame::sweep, sweepCampaign);
    addAidePlay(AideType::Zhengtu, aideSweepCampaign);
    on(M_LevelGame::takeChapterReward, takeStarBox);
    on(M_LevelGame::takeLevelTreasure, takeTreasureCampaign);
    on(M_LevelGame::reqXiaoWuTai, playStep);
}

}  // namespace cloudstep::standin
