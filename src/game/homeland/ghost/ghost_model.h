// Ghost catching as the client sees it: the day's ghosts and which homelands they sit in, when they go, whether the
// day's event is active or over, the catch totals, the buff of the day, the ghost spectrum's goods and what the last
// fight won. It answers the time-window questions of the main screen, the openings, the chapters and the map, each
// against the clock at the moment it is asked.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"
#include "game/base/number_const.h"
#include "game/base/windows/lineup_windows.h"
#include "game/homeland/ghost/ghost_config.h"
#include "game/homeland/ghost/ghost_const.h"
#include "pb/zhuogui.h"
#include "runtime/model_base.h"

namespace cloudstep {

using GhostRecord = M_ZhuoGui::Ghost;

// A reward of a spectrum's activation, with the quality that orders it.
struct SpectrumReward {
    GoodsId goodsId;
    Amount count = 0;
    int quality = 1;
};

class GhostModel : public ModelBase {
public:
    // The ghosts, their flags, the totals or the state changed.
    Event<> EVENT_GHOST_UPDATA;
    // The state of the day's event changed.
    Event<> EVENT_GHOST_UPDATA_CHAPTER;

    // The load reply.
    void setGhostData(const M_ZhuoGui::GhostData& data);
    // The pushes: the ghosts came with their end time; the preview began; the day is over.
    void setOnStarData(std::int64_t endTime);
    void setOnOpenData();
    void setOnOverData();
    // A homeland's ghost part changed.
    void setUpdateDataRefresh(const M_Homeland::ZhuoGuiData& part);
    // A fight's outcome, applied as the battle starts: a won fight drives the ghost off and adds to the totals.
    void setResultData(const M_ZhuoGui::FightResult& reply, const M_ZhuoGui::Fight& fight);
    // The main screen was shown.
    void noteMainShown() { EVENT_GHOST_UPDATA.fire(); }

    std::optional<GhostRecord> getGhostIdData(int idx) const;
    struct ShownGhost {
        int idx = 0;
        RoleId owner;
    };
    // The ghost still out in the homeland shown, and whose homeland that is.
    std::optional<ShownGhost> getXuanGhostData() const;
    // The opponents of a monster of the homeland shown; empty when it has none of that index.
    std::vector<EnemyPreview> getEnemy(int index) const;
    static std::optional<int> getIcon(int idx);
    static std::string getMonsterName(int idx);

    GhostConst::Stated getGhostState() const;
    bool getIsOpen() const { return _active; }
    // Ghosts can be fought now.
    bool isOpenGhost() const;
    bool isGhostPreview() const;
    bool isGhostPreviewTime() const;
    bool isRoundEnd() const;
    // Today's end of the preview.
    std::optional<std::int64_t> getGhostPreviewEndTime() const;
    static std::string getNoOpenDes();
    std::int64_t getGhostEndTim() const { return _endTime; }
    static NumberType getGhostNumberId();
    const GoodsAmounts& getTotalGoods() const { return _totals; }
    int getBuffId() const { return _buffIdx.value_or(2); }
    static std::string getBuffName(int id);
    static std::optional<int> getBuffIcon(int id);
    static std::string getBuffDes(int id);

    // The spectrum: a quality's twelve goods in their order, the complete sets of them held, and a spectrum's reward.
    std::vector<const GoodsRow*> getGhostGood(int quality) const;
    Amount getTitleGoodNum(int quality) const;
    static std::vector<SpectrumReward> getActivityReward(int spectrumId);
    static std::vector<const CatchGhostOpenRow*> getCatchOpenConf();

    void setSaveIdx(int idx) { _chosenIdx = idx; }
    std::optional<int> getSaveIdx() const { return _chosenIdx; }
    void setGhostQuality(int quality) { _chosenQuality = quality; }
    int getGhostQuality() const { return _chosenQuality.value_or(3); }
    void setSaveData(GoodsAmounts rewards) { _lastRewards = std::move(rewards); }
    const GoodsAmounts& getSaveData() const { return _lastRewards; }

private:
    struct Window {
        std::int64_t now = 0;
        std::optional<std::int64_t> preview;  // Today's start of the preview.
        std::optional<std::int64_t> open;     // Today's end of it.
    };
    static Window window();
    static bool inPreviewWindow(const Window& at);
    void rebuildSpectrum();
    void announceState(bool gatesToo);

    std::vector<GhostRecord> _ghosts;
    std::int64_t _endTime = 0;
    GoodsAmounts _totals;
    std::optional<int> _buffIdx;
    bool _over = false;
    bool _active = false;
    std::map<int, std::vector<const GoodsRow*>> _spectrum;
    std::optional<int> _chosenIdx;
    std::optional<int> _chosenQuality;
    GoodsAmounts _lastRewards;
};

}  // namespace cloudstep
