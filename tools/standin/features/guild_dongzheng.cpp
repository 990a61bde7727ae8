// The alliance's boss campaign. Each alliance stands in a chapter whose monsters keep their HP between fights, and
// its made-up members have fought already today: some monsters are worn down, one stage has a single monster left.
// A member challenges inside the daily hours with a try of the day; the damage is taken off the monster, a monster
// at 0 is beaten, a stage of beaten monsters is cleared, and a cleared chapter gives way to the next. The other
// members in the game hear each change. The chief and vice chief buy buffs for a hall with yesterday's activity.
#include <algorithm>
#include <map>
#include <ranges>

#include "game/base/fuben_config.h"
#include "game/base/number_const.h"
#include "game/social/guild_dongzheng/guild_dongzheng_config.h"
#include "pb/errors/dzzg.h"
#include "pb/errors/number.h"
#include "pb/guilddzzg.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Runs a boss campaign shared by an alliance, with all of its state in one Campaign per alliance
// id. campaignOf is the way in: it makes the campaign on first use and rolls it over to a new day
// before it is read. A challenge checks the hours, the target and the tries, then fights, wears
// the monster down, books damage and drops, and may bring in the next chapter. A purchase changes
// the hall buffs in the same state. Both end in tellOthers, which sends the snapshot built by
// campaignRecord; a data request gets the same snapshot.
constexpr int kUnits = 3;
// HP of one unit at quality 1: three units make a monster of 90000, and quality 2 doubles that to
// 180000.
constexpr std::int64_t kGuildDongzhengUnitHp = 30000;
constexpr std::int64_t kHurtFactor = 12;
// Both the activity shown for each alliance and the ceiling for a price in buyGuildDongzheng; a
// price of exactly 1200 still passes.
constexpr std::int64_t kActivity = 1200;
// Different buffs that one hall may hold; further layers of a buff it already has do not count
// here.
constexpr int kMostKinds = 2;
constexpr int kMostLayers = 3;
constexpr GoodsId kGuildDongzhengContribution{100020};
constexpr GoodsId kGuildDongzhengSilver{100001};

struct Monster {
    // A challenge names its target by this value, and it is also the id of the monster group whose
    // seats are fought.
    std::int64_t mid = 0;
    std::vector<std::int64_t> hp;  // per unit
    std::int64_t totalHp = 0;
};

struct GuildDongzhengStage {
    std::int64_t levelId = 0;
    std::vector<Monster> monsters;
    // Full HP of the monsters the stage began with. It must not shrink when one is worn down or
    // removed, because progressOfGuildDongzheng measures the HP left against it.
    std::int64_t totalHp = 0;
};

struct Campaign {
    std::int64_t chapterId = 1;
    std::vector<GuildDongzhengStage> stages;
    std::vector<M_GuildDzzg::ShopBuff> shopBuffs;
    std::vector<std::int64_t> chapterBuffIds;
    std::int64_t hateValue = 0;
    // The day that hurt and todayDrop belong to. -1 marks a campaign that has had no day yet,
    // which gets starting drops.
    std::int64_t day = -1;
    std::map<std::int64_t, std::int64_t> hurt;  // today's, by role
    GoodsAmounts todayDrop;
    GoodsAmounts weekDrop;
};

std::map<std::int64_t, Campaign>& campaigns() {
    // A std::map keeps references to its values valid when others are inserted, so a handler may
    // hold its Campaign& while another alliance's campaign is made.
    return service<std::map<std::int64_t, Campaign>>();
}

std::int64_t sum(const std::vector<std::int64_t>& hp) {
    std::int64_t total = 0;
    for (const std::int64_t unit : hp) total += unit;
    return total;
}

// The chapter's stages, each monster at full HP by its quality.
void enterChapter(Campaign& campaign, std::int64_t chapterId) {
    // Only the chapter id and the stages are replaced; hate value, buffs and drops carry over.
    // Clearing the stages invalidates iterators and references into them, so a caller must be done
    // with those first.
    campaign.chapterId = chapterId;
    campaign.stages.clear();
    for (const DzzgLevelRow& level : config<DzzgLevelRow>()) {
        // A level id is the chapter times 100 plus the stage: 103 / 100 is 1, so level 103 belongs
        // to chapter 1.
        if (level.id / 100 != chapterId) continue;
        GuildDongzhengStage stage{.levelId = level.id};
        for (const DzzgMonsterRow& row : config<DzzgMonsterRow>()) {
            if (row.monsterID != level.id) continue;
            const std::int64_t unit = kGuildDongzhengUnitHp * row.quality;
            stage.monsters.push_back(
                {.mid = row.monsterGroup, .hp = std::vector(kUnits, unit), .totalHp = unit * kUnits});
            stage.totalHp += unit * kUnits;
        }
        campaign.stages.push_back(std::move(stage));
    }
}

// The made-up members' fights before the player came.
void wearDown(Campaign& campaign) {
    // The changes below touch the first two stages, so a shorter chapter stays at full HP.
    if (campaign.stages.size() < 2) return;
    GuildDongzhengStage& first = campaign.stages[0];
    // Two units are down and the third keeps a fortieth of the full HP: a monster of 90000 stands
    // at 2250. A fight takes at least a twelfth, 7500, so one fight finishes it.
    first.monsters.front().hp = {0, 0, first.monsters.front().totalHp / 40};
    if (first.monsters.size() > 1) first.monsters[1].hp[0] /= 3;
    GuildDongzhengStage& second = campaign.stages[1];
    // The monster is taken out, but its share stays in the stage's totalHp, so the progress counts
    // it as beaten.
    second.monsters.erase(second.monsters.begin());
    if (!second.monsters.empty()) second.monsters.front().hp = {0, second.monsters.front().totalHp / 30, 0};
    campaign.hateValue = 160;
    campaign.chapterBuffIds = {4, 4, 1};
}

void newDayGuildDongzheng(Campaign& campaign, std::int64_t guildId) {
    // Called on each access but does its work once per day, so the daily values reset without a
    // timer.
    if (campaign.day == today()) return;
    const bool first = campaign.day < 0;
    campaign.day = today();
    campaign.hurt.clear();
    campaign.todayDrop.clear();
    int place = 0;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (findPlayer(seat.roleId)) continue;
        // The first made-up member gets 180000, the next 150000, and so on down to 60000 for the
        // fifth, where the loop stops.
        campaign.hurt[seat.roleId] = 180000 - 30000 * place++;
        if (place >= 5) break;
    }
    if (first) {
        campaign.todayDrop = {{kGuildDongzhengSilver, 80000}, {kGuildDongzhengContribution, 120}, {GoodsId(102001), 2}};
        campaign.weekDrop = {{kGuildDongzhengSilver, 320000},
                             {kGuildDongzhengContribution, 460},
                             {GoodsId(102001), 6},
                             {GoodsId(100012), 3},
                             {GoodsId(100015), 2}};
    }
}

Campaign& campaignOf(std::int64_t guildId) {
    auto [found, made] = campaigns().try_emplace(guildId);
    Campaign& campaign = found->second;
    // True only when try_emplace has just added the campaign, so the made-up wear is applied once
    // and never over real fights.
    if (made) {
        enterChapter(campaign, 1);
        wearDown(campaign);
    }
    newDayGuildDongzheng(campaign, guildId);
    return campaign;
}

std::int64_t progressOfGuildDongzheng(const Campaign& campaign) {
    std::int64_t full = 0;
    std::int64_t left = 0;
    for (const GuildDongzhengStage& stage : campaign.stages) {
        full += stage.totalHp;
        for (const Monster& monster : stage.monsters) left += sum(monster.hp);
    }
    // With 360000 full and 270000 left this is 90000 * 100 / 360000 = 25. Multiplying before the
    // integer division keeps the percent from falling to 0, and a chapter without HP counts as 100
    // instead of dividing by zero.
    return full <= 0 ? 100 : (full - left) * 100 / full;
}

M_GuildDzzg::Campaign campaignRecord(Campaign& campaign) {
    M_GuildDzzg::Campaign record{.chapterId = campaign.chapterId,
                                 .progress = progressOfGuildDongzheng(campaign),
                                 .active = kActivity,
                                 .hateValue = campaign.hateValue,
                                 .todayDrop = toGoods(campaign.todayDrop),
                                 .weekDrop = toGoods(campaign.weekDrop)};
    record.list.edit();
    for (const GuildDongzhengStage& stage : campaign.stages) {
        M_GuildDzzg::Stage entry{.levelId = stage.levelId, .totalHp = stage.totalHp};
        entry.monsters.edit();
        for (const Monster& monster : stage.monsters) {
            // A beaten monster stays in its stage at 0 HP but is not sent, so the client sees just
            // those still standing.
            if (sum(monster.hp) > 0)
                entry.monsters.push_back({.mid = monster.mid, .totalHp = monster.totalHp, .hpInfo = monster.hp});
        }
        if (stage.levelId % 100 == 1) entry.buffs.push_back({.conditionId = 1, .buffIds = {4}});
        if (stage.levelId % 100 == 3) entry.buffs.push_back({.conditionId = 2, .buffIds = {5}});
        record.list.push_back(std::move(entry));
    }
    record.chapterBuffIds = campaign.chapterBuffIds;
    record.shopBuffs = campaign.shopBuffs;
    M_GuildDzzg::HurtSort ranking;
    ranking.list.edit();
    for (const auto& [roleId, hurt] : campaign.hurt) {
        const std::optional<PlayerData> who = anyoneById(roleId);
        // A role that cannot be looked up is left out of the record, while its damage stays in
        // campaign.hurt.
        if (!who) continue;
        ranking.list.push_back({.roleId = RoleId(roleId),
                                .nickname = *who->nickname,
                                .quality = who->quality,
                                .fightPoint = who->fightPoint,
                                .hurtValue = hurt,
                                .icon = who->icon,
                                .border = who->border,
                                .godNameLv = who->godNameLv});
    }
    record.hurtSort = ranking;
    return record;
}

bool inHours() {
    const DzzgTimeRow& times = config<DzzgTimeRow>().at(-1);
    const std::int64_t since = now() - serverTime().getDayTime(0, 0, 0);
    const std::int64_t open = parseTimeOfDay(times.openTime).value_or(0);
    // The 59 seconds keep the closing minute open: with a close at 22:00, a challenge at 22:00:59
    // passes and one at 22:01:00 does not.
    const std::int64_t close = parseTimeOfDay(times.closeTime).value_or(0) + 59;
    return since >= open && since <= close;
}

// The whole campaign as it stands, which makes one still waiting old.
void tellOthers(std::int64_t guildId, std::int64_t except) {
    Campaign& campaign = campaignOf(guildId);
    const std::string about = fmt::format("alliance {} campaign", guildId);
    for (Player* member : players()) {
        if (member->roleId() == except || allianceOfRole(member->roleId()) != guildId) continue;
        member->pushLatest(M_GuildDzzg::syncDzzgData, about, campaignRecord(campaign));
    }
}

// Takes the damage off the units in order; a chapter without a standing monster gives way to the next.
M_GuildDzzg::Fight challengeGuildDongzheng(Player& player, const M_GuildDzzg::Challenge& asked) {
    const std::int64_t guildId = allianceIdOf(player);
    require(inHours(), DzzgError::notOpen);
    Campaign& campaign = campaignOf(guildId);
    const auto stage = std::ranges::find(campaign.stages, *asked.levelId, &GuildDongzhengStage::levelId);
    require(stage != campaign.stages.end(), SystemError::argument);
    const auto target = std::ranges::find(stage->monsters, *asked.mid, &Monster::mid);
    // A monster already at 0 is refused like an unknown one. The try is used only after this and
    // the other checks, so a refused challenge costs none.
    require(target != stage->monsters.end() && sum(target->hp) > 0, SystemError::argument);
    const NumberType tries{config<DzzgTimeRow>().at(-1).timesId};
    require(triesLeft(player, tries) > 0, NumberError::noFreeNumber);
    useTries(player, tries);
    std::vector<reportmaker::Fighter> enemies;
    for (const int seat : config<MonsterGroupRow>().at(static_cast<int>(target->mid)).seats) {
        // A seat of 0 is empty and adds no fighter.
        if (seat) enemies.push_back(monster(seat, 40));
    }
    const reportmaker::Outcome outcome = fightMonsters(player, enemies);
    // A fight takes at least a twelfth of the monster's full HP, so that a few bring it down.
    std::int64_t hurt = std::max(std::max<std::int64_t>(1, outcome.damageDealt) * kHurtFactor, target->totalHp / 12);
    // Capped at the HP left, so that the ranking, the silver and the units agree: a monster at
    // 2250 yields 2250 even when the fight was worth 7500.
    hurt = std::min(hurt, sum(target->hp));
    std::int64_t left = hurt;
    // Each unit is emptied before the next is touched: 7500 off {5000, 30000, 30000} leaves {0,
    // 27500, 30000}. After the cap above, left always ends at 0.
    for (std::int64_t& unit : target->hp) {
        const std::int64_t taken = std::min(unit, left);
        unit -= taken;
        left -= taken;
    }
    campaign.hurt[player.roleId()] += hurt;
    const bool beaten = sum(target->hp) == 0;
    const DzzgLevelRow& level = config<DzzgLevelRow>().at(static_cast<int>(stage->levelId));
    // A hurt of 7500 pays 10000 + 375 = 10375 silver.
    GoodsAmounts rewards{{kGuildDongzhengSilver, 10000 + hurt / 20}};
    if (level.playerContribution.size() > 1)
        rewards.push_back({kGuildDongzhengContribution, level.playerContribution[1]});
    for (GoodsAmounts* drops : {&campaign.todayDrop, &campaign.weekDrop}) {
        drops->insert(drops->end(), rewards.begin(), rewards.end());
        *drops = mergeGoods(*drops);
    }
    // Must be filled in before enterChapter runs below: target points into the stages, which that
    // call clears.
    M_GuildDzzg::Fight reply{.report = recordOf(outcome),
                             .ret = beaten ? 2 : 3,
                             .rewards = grant(player, rewards),
                             .hurtValue = hurt,
                             .leftHp = sum(target->hp)};
    // all_of is true for an empty list, so a stage without monsters counts as cleared.
    const bool chapterDone = std::ranges::all_of(campaign.stages, [](const GuildDongzhengStage& s) {
        return std::ranges::all_of(s.monsters, [](const Monster& m) { return sum(m.hp) == 0; });
    });
    // With no further chapter in the config the beaten one stays, and later challenges fail the HP
    // check above.
    if (chapterDone && config<DzzgChapterRow>().has(static_cast<int>(campaign.chapterId + 1))) {
        enterChapter(campaign, campaign.chapterId + 1);
        campaign.chapterBuffIds.push_back(2);
    }
    tellOthers(guildId, player.roleId());
    return reply;
}

void buyGuildDongzheng(Player& player, const M_GuildDzzg::Purchase& purchase) {
    const std::int64_t guildId = allianceIdOf(player);
    const AllianceSeat seat = seatIn(player);
    require(seat.chief || seat.viceChief, DzzgError::noAccess);
    const DzzgShopRow* offer = config<DzzgShopRow>().find(static_cast<int>(purchase.buffId));
    require(offer != nullptr && purchase.branch >= 1 && purchase.branch <= 4, SystemError::argument);
    Campaign& campaign = campaignOf(guildId);
    std::vector<M_GuildDzzg::ShopBuff>& bought = campaign.shopBuffs;
    const auto inHall = [&](const M_GuildDzzg::ShopBuff& b) { return b.branch == purchase.branch; };
    const auto same = std::ranges::find_if(
        bought, [&](const M_GuildDzzg::ShopBuff& b) { return inHall(b) && b.buffId == purchase.buffId; });
    // A new buff needs a free place in the hall, while one it already holds needs a free layer. A
    // hall with two buffs can thus still raise either of them to three layers.
    if (same == bought.end()) {
        require(std::ranges::count_if(bought, inHall) < kMostKinds, DzzgError::overBuffCount);
    } else {
        require(same->count < kMostLayers, DzzgError::overLevel);
    }
    // Counts the halls that hold this buff, not its layers, as a hall has one entry per buff.
    const int holding = static_cast<int>(
        std::ranges::count_if(bought, [&](const M_GuildDzzg::ShopBuff& b) { return b.buffId == purchase.buffId; }));
    std::int64_t price = offer->resourceNum.back().at(1);
    if (holding == 0) price = offer->resourceNum.front().at(1);
    // The first tier whose bound reaches that number sets the price. With tiers {1, 100}, {2,
    // 200}, {4, 300}, one hall holding the buff gives 100 and three give 300; five pass every
    // bound, so the last tier's price, set beforehand, stands.
    for (const std::vector<std::int64_t>& tier : offer->resourceNum) {
        if (holding > 0 && tier.at(0) >= holding) {
            price = tier.at(1);
            break;
        }
    }
    require(price <= kActivity, DzzgError::notEnough);
    // Nothing was changed before this point, so a refused purchase leaves the buffs as they were.
    if (same == bought.end()) {
        bought.push_back({.branch = purchase.branch, .buffId = purchase.buffId, .count = 1});
    } else {
        ++same->count;
    }
    tellOthers(guildId, player.roleId());
}

}  // namespace

STANDIN_FEATURE(guild_dongzheng) {
    on(M_GuildDzzg::reqDzzgData, [](Player& player) { return campaignRecord(campaignOf(allianceIdOf(player))); });
    on(M_GuildDzzg::chalDzzg, challengeGuildDongzheng);
    on(M_GuildDzzg::buyShopBuff, buyGuildDongzheng);
}

}  // namespace cloudstep::standin
