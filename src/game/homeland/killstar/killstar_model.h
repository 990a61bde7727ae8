// The kill-star boss as the client sees it: the homeland it stands in, its record (its times, the cost of the next
// challenge, the cooldown, the rankings and the battle lines), what the last challenge paid, and whether the map
// shows the boss. It answers the time questions of the main screen, the openings, the chapters and the homeland.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "game/base/windows/lineup_windows.h"
#include "game/homeland/killstar/killstar_config.h"
#include "pb/homeland.h"
#include "runtime/model_base.h"

namespace cloudstep {

using KillStarRecord = M_Homeland::KillStarPart;

class KillstarModel : public ModelBase {
public:
    // The map shows its boss or hides it.
    Event<bool> EVENT_HIDDING_KILLSTAR;
    // The record changed.
    Event<> EVENT_KILLSTAR_UPDATA;
    // The server said the boss changed: the countdown that stands goes.
    Event<> EVENT_KILLSTAR_SYNC;

    // A fetched homeland; its boss becomes the record only while none is held.
    void setHomelandData(const M_Homeland::HomelandData& data);
    const std::optional<M_Homeland::HomelandData>& getHomelandData() const { return _homeland; }
    void setKSData(const KillStarRecord& record);
    const std::optional<KillStarRecord>& getKSData() const { return _record; }
    // The latest boss began now.
    void stampBegan(std::int64_t when);

    static std::vector<const KillstarRankRewardRow*> getRewardConf();
    static std::vector<const KillstarRankRewardRow*> getGuildRewardConf();
    static std::optional<GoodsAmounts> getRewardByRankPosition(std::int64_t rank);
    static std::optional<GoodsAmounts> getGuildRewardByRankPosition(std::int64_t rank);
    static std::optional<std::int64_t> timeStr2Int2(std::string_view text);

    bool isBeganKillStar() const;
    bool isCurrencyKillstar() const;
    // 2 between today's appearance and the night window, else 1.
    int isPrevueKillstar() const;
    // Whether the main screen shows the preview, and which countdown it carries.
    std::optional<int> isShowKillstarIcon() const;
    bool isNightBeganAndOver() const;
    static std::optional<std::int64_t> prevueCountTime(int index);
    // The goods and count of the next challenge.
    static std::optional<GoodsAmount> getConstGoodsAndCount(int costId, std::int64_t chalTimes);
    // The boss's health left, 1 at its arrival and 0 at its escape, held in [0, 1]; a record without a span is spent.
    static double hpRatio(const KillStarRecord& record, std::int64_t now);

    void hidingKillstar(bool flag);
    void setBattleRewards(GoodsAmounts rewards) { _rewards = std::move(rewards); }
    const GoodsAmounts& getBattleRewards() const { return _rewards; }
    static std::vector<EnemyPreview> getEnemy(int levelId);
    static NumberType challengeCounter();

private:
    std::optional<M_Homeland::HomelandData> _homeland;
    std::optional<KillStarRecord> _record;
    GoodsAmounts _rewards;
    bool _hiding = false;
};

}  // namespace cloudstep
