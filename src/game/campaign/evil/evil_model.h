// The evil spirits that the server has settled on campaign levels for a while, and the prize of the last fight.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "game/base/windows/lineup_windows.h"
#include "game/campaign/evil/evil_config.h"
#include "pb/devil.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Devil = M_Devil::Devil;

class EvilModel : public ModelBase {
public:
    Event<> EVENT_UPDATA_EVIL;
    // Follows it when spirits have come, or one was beaten.
    Event<> EVENT_UPDATA_EVIL_CHAPTER;

    void setDevilData(const M_Devil::DevilData& reply);
    void setOnData(const M_Devil::DevilData& push);
    // Drops the spirits whose time is up. Until then they stay listed.
    void setRefreData();
    // Drops the spirit of the last fight.
    void setClearData();

    // Both with the first to leave in front; the second holds the types that the role is shown.
    const std::vector<Devil>& getDevilList() const { return _devilList; }
    std::vector<Devil> getFilter() const;
    // When the next wave comes; 0 when that is unknown.
    std::int64_t getFreshTime() const { return _newDevilTime; }
    // Null for a level without a spirit.
    const Devil* getEvilLevelData(LevelId levelId) const;
    bool isShowLevelEvil(LevelId levelId) const;
    bool isHaveCanChallgeLevel() const;
    bool IsHaveEvilChapter(ChapterId chapterId) const;

    // Zero for a type that needs no system.
    static SystemId systemOfType(std::int64_t type);
    static bool isEvilVisibleBtn(std::int64_t type);
    // The spirit's monsters, as the embattle editor shows them.
    static EmbattleArgs getEnemy(std::int64_t groupId);
    static const VictoryModeRow& getModelConf(const Devil& devil);
    // "征途2章-云梦大泽"
    static std::string placeText(const Devil& devil);
    static std::string getEvilDes();

    void setSaveReward(GoodsAmounts reward, LevelId levelId);
    const GoodsAmounts& getSaveReward() const { return _reward; }
    LevelId getSaveLevelId() const { return _saveLevelId; }

private:
    std::vector<Devil> _devilList;
    std::int64_t _newDevilTime = 0;
    GoodsAmounts _reward;
    LevelId _saveLevelId;
};

}  // namespace cloudstep
