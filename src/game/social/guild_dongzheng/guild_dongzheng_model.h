// The alliance's boss campaign as the server last told it: the chapter, its stages and their monsters' HP, the
// buffs, the shop's purchases by hall, the damage ranking and the drops, with the stage a fight of the player's has
// just cleared. The daily hours, the prices and the percentages are free functions beside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_dongzheng/guild_dongzheng_config.h"
#include "pb/guilddzzg.h"
#include "runtime/model_base.h"

namespace cloudstep {

using DzzgRecord = M_GuildDzzg::Campaign;
using DzzgStage = M_GuildDzzg::Stage;
using DzzgMonster = M_GuildDzzg::Monster;
using DzzgShopBuff = M_GuildDzzg::ShopBuff;
using DzzgHurtEntry = M_GuildDzzg::HurtEntry;
using DzzgHallBuffs = std::array<std::vector<DzzgShopBuff>, GuildConst::kBranches>;

// What the result unit of a campaign fight reads: the reply, and the full HP of the monster it was against.
struct DzzgFight {
    M_GuildDzzg::Fight reply;
    std::int64_t hp = 0;
};

// A fight of the player's that beat the last monster standing on its stage.
struct DzzgCleared {
    std::int64_t levelId = 0;
    std::int64_t mid = 0;
    GoodsAmounts rewards;
};

// floor(left / full × 100), within 0 to 100; a full HP of 0 or less reads 0.
int hpPercent(std::int64_t left, std::int64_t full);
std::int64_t hpOf(const DzzgMonster& monster);
// The HP of the stage's monsters together against the stage's full HP.
int stagePercent(const DzzgStage& stage);

// The general row of the hours; throws when the table lacks it.
const DzzgTimeRow& dzzgTimes();

// Where the clock stands against the daily hours: open from openTime's minute to closeTime's minute, both whole;
// closed, it opens again today or tomorrow.
struct DzzgClock {
    bool open = false;
    bool opensToday = false;
};
DzzgClock dzzgClockAt(int hour, int minute);

// The buff ids a monster shows, in order: those of the stage's entries that hold for it, then its rows' own.
std::vector<int> monsterBuffs(const DzzgStage& stage, std::int64_t mid, bool standing,
                              const std::set<std::int64_t>& living);

// The rows of a stage's monsters, in table order.
std::vector<const DzzgMonsterRow*> stageMonsterRows(std::int64_t levelId);
const DzzgMonsterRow* monsterRowOf(std::int64_t mid);
// The row, or none, logged, for an id that no row has.
const DzzgBuffRow* buffRow(std::int64_t buffId);
const DzzgShopRow* shopRow(std::int64_t buffId);
std::string buffPicture(const std::string& icon);
// The buff's words, with its value as the row shows it: "攻击提升5.5%".
std::string buffLine(const DzzgBuffRow& buff);

// Each id once, in the order first met, with how often it occurs.
std::vector<std::pair<std::int64_t, int>> countedOnce(const std::vector<std::int64_t>& ids);

// How many hall entries hold the offer, each entry once whatever its layers.
int holdingCount(const DzzgHallBuffs& halls, std::int64_t buffId);
// The first tier whose threshold reaches the holding count (the first tier for none), else the last.
std::int64_t offerPrice(const DzzgShopRow& offer, int holding);

// The last row that the value reaches, in table order; the first when it reaches none.
const DzzgHateRow* hateRowOf(std::int64_t value);
// The rewards of rank n at place n - 1.
std::vector<GoodsAmounts> rankRewards();
// Highest damage first; an absent damage counts 0.
std::vector<DzzgHurtEntry> sortedHurt(const DzzgRecord& record);

std::string chapterNumeral(std::int64_t chapterId);

class DongzhengModel : public ModelBase {
public:
    Event<> EVENT_DZZG;

    void setDzzgData(const DzzgRecord& record);
    const std::optional<DzzgRecord>& getDzzgData() const { return _record; }
    // Halls 1 to 4 at places 0 to 3; empty before the first record.
    const DzzgHallBuffs& getDzBuffList() const { return _halls; }

    void setDzzgRet(std::optional<DzzgCleared> cleared) { _cleared = std::move(cleared); }
    const std::optional<DzzgCleared>& getDzzgRet() const { return _cleared; }

    // What may drop today, by the server's day and the alliance's drop technology.
    GoodsAmounts getDZDropAward() const;
    // Today's opening and closing, for the hub's countdown.
    static EventWindow isGuildDzShowTime();
    // A time of day, "hh[:mm[:ss]]", as today's moment; none for a text without a whole number in a part.
    static std::optional<std::int64_t> timeStr2Int(std::string_view text);

private:
    std::optional<DzzgRecord> _record;
    DzzgHallBuffs _halls;
    std::optional<DzzgCleared> _cleared;
};

}  // namespace cloudstep
