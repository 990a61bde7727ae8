// What every battle mode shares at the end of a fight: the slot for its result, the state before it, and the choice
// of the result window. A mode fills the slot from its reply before it starts playback:
//
//     model<ResultModel>().setSaveData({.ret = reply.ret, .payload = reply});
//     ... model<ResultModel>().getSaveData().as<M_WXSL::TrialResult>()   // in its result unit
#pragma once

#include <any>
#include <vector>

#include "game/base/battle_const.h"
#include "game/base/goods.h"
#include "net/error_code.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct BattleResult {
    std::int64_t ret = 0;    // A BATTLE_RESULT.
    std::int64_t point = 0;  // PUPPET_GAME is won by this instead.
    std::int64_t stars = 0;
    GoodsAmounts rewards = {};        // The victory window reveals these.
    bool doubled = false;             // The rewards came doubled.
    GoodsAmounts normalRewards = {};  // What every win of a stage pays.
    std::int64_t enemyHPRatio = 0;    // The percent that the enemy kept.
    GoodsAmounts goodsList = {};      // For modes without a result window.
    std::any payload = {};            // The mode's own record.

    bool is(BATTLE_RESULT result) const { return ret == static_cast<int>(result); }
    // Null when the payload is of another type.
    template <class Payload>
    const Payload* as() const {
        return std::any_cast<Payload>(&payload);
    }
};

struct RoleSnapshot {
    int oldLv = 1;
    Amount oldExp = 0;
};

struct DiscipleSnapshot {
    ItemId itemId;
    GoodsId goodsId;
    int level = 1;
    Amount exp = 0;
    int quality = 1;
};

class ResultModel : public ModelBase {
public:
    void setSaveData(BattleResult result) { _result = std::move(result); }
    // Before the first battle it reads as a lost one.
    const BattleResult& getSaveData() const { return _result; }
    bool isWon() const { return _result.is(BATTLE_RESULT::WIN); }

    // The window that the result calls for.
    std::string_view resultWindowOf(GAME_TYPED gameType) const;

    // Taken before a fight is asked for, so that experience bars can roll up from there.
    void saveOldRoleInfo();
    const RoleSnapshot& getSaveRoleInfo() const { return _role; }
    // The lineup without its leader.
    void saveOldDisData();
    const std::vector<DiscipleSnapshot>& getOldDisData() const { return _disciples; }
    // The same disciple as the bag holds it now; unchanged when it is gone.
    static DiscipleSnapshot getDiscipleNewExp(const DiscipleSnapshot& before);
    static Amount gainedExp(const DiscipleSnapshot& before, const DiscipleSnapshot& after);

    // Whether a campaign victory has been revealed far enough to be closed.
    void setCloseState(bool ready) { _closeReady = ready; }
    bool getCloseState() const { return _closeReady; }

private:
    BattleResult _result;
    RoleSnapshot _role;
    std::vector<DiscipleSnapshot> _disciples;
    bool _closeReady = false;
};

}  // namespace cloudstep
