// The Penglai realm's state: each mode's latest data from the server, and the rewards of the realm's ranking.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/baigudong.h"
#include "pb/ebi.h"
#include "pb/qinglongguan.h"
#include "runtime/event.h"
#include "runtime/model_base.h"

namespace cloudstep {

// The point that the island's enemy popup sends into a fight, with the enemy disciples it showed.
struct IslandChallenge {
    M_Ebi::Point point;
    std::vector<M_Ebi::EnemyDisciple> discpleInfo;
};

// A grid fight's reply, as the battle result slot keeps it.
struct GridFightOver {
    M_BaiGuDong::Challenge fubenData;
};

// What the island's day paid at its end, kept until the island map has shown it.
struct IslandClearance {
    std::int64_t evaluateLevel = 0;
    GoodsAmounts rewards;
};

class PenglaixianyuModel : public ModelBase {
public:
    // Fetched palace data or its rewards arrived: the realm's badges are worked out again.
    Event<> EVENT_UPDATE_CURRGATE;
    Event<M_QingLongGuan::PalaceData> EVENT_UPDATE_ONSYNCBYG;
    // Island chapter data fetched for the island map, which redraws from it.
    Event<M_Ebi::ChapterData> EVENT_UPDATE_JINAODAO;
    // An island fight has started: the enemy popup that sent it goes.
    Event<> EVENT_CLOSE_POP_JAD;
    // A mode's lineup editor has been left: the palace redraws the player's team.
    Event<> EVENT_UPDATE_UPDATEMYTEAM;
    // The result windows of a palace battle have closed: the palace goes on.
    Event<> EVENT_UPDATE_BATTLEOVER;
    // The result windows of a grid fight have closed: the grid replays what the fight changed.
    Event<GridFightOver> EVENT_UPDATE_UPDATEBGJGD;

    // The role's level now is the one the grid's chests are shown for.
    void init();

    // A reply without data is passed over.
    void setData_baigudong(const M_BaiGuDong::GridData& data);
    const M_BaiGuDong::GridData& getData_baigudong() const { return _grid; }
    // The lineup of the grid enemy last fought, for the defeat page.
    void setEnemy_baigudong(std::vector<M_BaiGuDong::Member> lineup) { _gridEnemy = std::move(lineup); }
    const std::vector<M_BaiGuDong::Member>& getEnemy_baigudong() const { return _gridEnemy; }
    // What a grid chest of the cell type holds at the level the model was made at; nothing without a row for it.
    std::optional<GoodsAmounts> getBoxAward(int cellType) const;
    // With the fight's reply kept in the battle result slot, if the slot holds one.
    void updateUIBGJDG();
    void setData_biYouGong(const M_QingLongGuan::PalaceData& data);
    void onSynData_biYouGong(const M_QingLongGuan::PalaceData& data);
    // Nothing before the first palace reply or push.
    const M_QingLongGuan::PalaceData* getData_biYouGong() const { return _palace ? &*_palace : nullptr; }
    void setRewardInfo_biYouGong(const M_QingLongGuan::RewardInfo& info);
    const M_QingLongGuan::RewardInfo* getRewardInfo_biYouGong() const { return _rewards ? &*_rewards : nullptr; }

    // Stored data fires EVENT_UPDATE_CURRGATE; a record without data is passed over.
    void setDataCurrGateJAD(const M_Ebi::ChapterData& data);
    void onSynInfoJAD(const M_Ebi::ChapterData& data) { setDataCurrGateJAD(data); }
    // An empty record before the first reply or push.
    const M_Ebi::ChapterData& getDataCurrGateJAD() const { return _island; }
    static bool isEmpty(const M_Ebi::ChapterData& data);

    void setCurrChallengeDataJAD(IslandChallenge challenge) { _challenge = std::move(challenge); }
    const IslandChallenge& getCurrChallengeDataJAD() const { return _challenge; }
    void setCurChallengeId(int pointId) { _challengeId = pointId; }
    std::optional<int> getCurChallengeId() const { return _challengeId; }
    // Kept from a reply that ended the day's run; a later one replaces it.
    void setTongGuanReward(const M_Ebi::Challenge& reply);
    const std::optional<IslandClearance>& getTongGuanReward() const { return _clearance; }
    void clearTongGuanReward() { _clearance.reset(); }

    void updateUIMyTeam() { EVENT_UPDATE_UPDATEMYTEAM.fire(); }
    void updateBattleOver() { EVENT_UPDATE_BATTLEOVER.fire(); }

    static const Table<PhoenixRankRewardRow>& getRewardConf() { return config<PhoenixRankRewardRow>(); }
    // The rewards of the first row whose range holds the place, or nothing.
    static std::optional<GoodsAmounts> getRewardByRankPosition(std::int64_t place);

private:
    M_BaiGuDong::GridData _grid;
    std::vector<M_BaiGuDong::Member> _gridEnemy;
    int _creationLevel = 1;
    std::optional<M_QingLongGuan::PalaceData> _palace;
    std::optional<M_QingLongGuan::RewardInfo> _rewards;
    M_Ebi::ChapterData _island;
    IslandChallenge _challenge;
    std::optional<int> _challengeId;
    std::optional<IslandClearance> _clearance;
};

}  // namespace cloudstep
