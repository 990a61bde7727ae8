// The city defence as the server last told it: the monsters invading the alliance's city with their shared HP, the
// moral value of each hall and the targets claimed, the members' moral record, a find waiting to be announced and the
// last challenge with what it yields. The HP, the lifetimes and the rank rewards are free functions beside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild_xiqi/guild_xiqi_config.h"
#include "pb/guardcity.h"
#include "runtime/model_base.h"

namespace cloudstep {

using GuardMonster = M_GuardCity::Monster;
using GuardRecord = M_GuardCity::Record;

// An HP as the server writes it, a whole number in decimal text; none for text that is not one, or for none.
std::optional<Amount> hpOf(const Field<std::string>& hp);
// floor(current / full × 100) within 0 to 100; a full HP of 0, absent or unreadable reads 0, as does an absent current.
int hpPercent(const Field<std::string>& current, const Field<std::string>& full);
// Seconds until the monster leaves: its finding, plus the stay of its finder's quality, less the time now.
std::int64_t secondsLeft(const GuardMonster& monster, std::int64_t now);
// The remaining time as the challenge shows it, whole hours first: "27:00:00"; none left reads "00:00:00".
std::string timeLeftText(std::int64_t seconds);
// Whether a rank lies in a range of {first} (that rank and every later one) or {first, last}.
bool inRange(const std::vector<std::int64_t>& range, std::int64_t rank);
// The monster's name, quality (1 when absent) and model, from the row its group shows; none, logged, without a row.
struct MonsterLook {
    std::string name;
    int quality = 1;
    int model = 0;
};
std::optional<MonsterLook> monsterLookOf(std::int64_t groupId);

// A reward target as the reward popup lists it.
struct MoralTarget {
    enum State { claimable = 1, locked = 2, claimed = 3 };
    const GuardCityRewardRow* row = nullptr;
    State state = locked;
    std::int64_t value = 0;  // what the target is measured by: the total, or the lowest hall
};

// One row of a ranking's rewards.
struct GuardRankReward {
    std::vector<std::int64_t> rankRange;
    GoodsAmounts rankReward;
};

// The last challenge: the reply, and what was remembered of the monster fought.
struct XiqiFight {
    M_GuardCity::Fight reply;
    int branch = 1;
    std::optional<std::int64_t> groupId;
};

class XiQiModel : public ModelBase {
public:
    Event<> EVENT_UPDATA_GUARD;
    Event<> EVENT_UPDATA_MONSTER;
    Event<> EVENT_UPDATA_BATTLE;
    Event<> EVENT_UPDATA_BRANCH;
    Event<> EVENT_GET_REWARD;

    // Monsters whose group, look or hall no row has are logged and left out.
    void setOnGuardMonsters(const M_GuardCity::MonsterList& reply);
    void setReqMoralRewardInfo(const M_GuardCity::RewardInfo& reply);
    void setOnReqMoralRecord(const M_GuardCity::RecordList& reply);
    // A reply with an HP patches that monster's; one without removes it.
    void setOnReqMonsterInfo(const GuardMonster& reply, std::int64_t id);
    void setOnsynData(std::optional<GuardMonster> found) { _pending = std::move(found); }
    // The find waiting to be announced, which is then forgotten.
    std::optional<GuardMonster> takePending() { return std::exchange(_pending, std::nullopt); }
    bool hasPending() const { return _pending.has_value(); }

    // None before the first list.
    const std::optional<std::vector<GuardMonster>>& getMonsterList() const { return _monsters; }
    const GuardMonster* findMonster(std::int64_t id) const;
    // Highest moral value first, then most challenges, then the higher hall, then the higher quality.
    const std::vector<GuardRecord>& getLogList() const { return _records; }

    // Drops the monsters whose time is up.
    void setUpdataMaster(std::int64_t now);

    void setSaveQuality(int quality, int chalType);
    void setSaveData(const M_GuardCity::Fight& reply, const M_GuardCity::Challenge& request);
    const std::optional<XiqiFight>& getSaveData() const { return _fight; }
    // What the last challenge yields: the moral value gained first, when there was some, then the table's rewards.
    GoodsAmounts getBattleReward() const;
    // The rewards of repelling a monster of that quality; the finder's hall also has its own.
    static GoodsAmounts getSuccessReward(int quality, bool finderHall);

    void setOnReqMoralReward(int id);
    // Marks claimed every target that the moral values reach.
    void setOneKeyMoralReward();
    bool isCanOneKey() const;
    std::int64_t getHaveDao() const;
    std::int64_t getBranchMorals(int hall) const;
    std::int64_t getMinMorals() const;
    bool isGetReward(int id) const { return _claimed.contains(id); }
    // The targets listed now, claimable first, then locked, then claimed, each by their order.
    std::vector<MoralTarget> getRewardConf() const;

    // The reward of a rank, alliance or personal; none when no row holds it.
    static std::optional<GoodsAmounts> getRankReward(std::int64_t rank, bool isGuild);
    static std::vector<GuardRankReward> getRankRewardConf(bool isGuild);

    // The monster_conf row that stands for a monster group; 0 without such a group.
    static int getMonsterShowId(std::int64_t groupId);
    static std::int64_t getLastTime(int quality);
    static GoodsId getGuardGoodId();
    static GoodsId getMoralValGoodId();

private:
    std::optional<std::vector<GuardMonster>> _monsters;
    std::int64_t _moralVal = 0;
    std::set<int> _claimed;
    std::array<std::int64_t, 4> _halls{};
    std::vector<GuardRecord> _records;
    std::optional<GuardMonster> _pending;
    std::optional<XiqiFight> _fight;
    int _quality = 1;
    int _chalType = 1;
};

}  // namespace cloudstep
