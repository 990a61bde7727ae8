// The board duel's part of the shared result windows: the defender of the attacked cell, the hp the battle took and
// the hp it kept, and the damage dealt, with a replay.
#include <algorithm>

#include "game/base/quality.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// A lead disciple of the opponent takes the opponent's own quality.
int defenderQuality(const TicBattle& battle) {
    int quality = model<BagModel>().getGoodsQuality(battle.confId);
    const auto leads = commonConfig<std::vector<GoodsId>>("leadingIds");
    if (std::ranges::find(leads, battle.confId) == leads.end()) return quality;
    const TictactoeModel& board = model<TictactoeModel>();
    if (board.getEheadInfo()) return board.getEheadInfo()->quality;
    if (board.getOverData()) return board.getOverData()->eheadInfo.quality;
    return quality;
}

}  // namespace

class UnitTicResult : public View<> {
    void initWidget() override {
        const auto* held = model<ResultModel>().getSaveData().as<std::shared_ptr<const TicBattle>>();
        if (!held || !*held) return;
        const TicBattle& battle = **held;
        const Color colour = QualityNoOutlineColor(defenderQuality(battle));
        for (const char* row : {"vwDesc1", "vwDesc2"}) {
            Text& name = text(widget(row), "txtName");
            name.setString(battle.name);
            name.setTextColor(colour);
        }
        text(widget("vwDesc1"), "txt1")
            .setString(fillText("$1%", std::min<std::int64_t>(*battle.reply.attHpRatio, 100)));
        text(widget("vwDesc2"), "txt1").setString(fillText("$1%", *battle.reply.leftHpRatio));
        text("txtNum").setString(*battle.reply.damage);
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

VIEW_CLASS(unit_tic_result, UnitTicResult, {.desc = "井字对决结果", .wtype = VC::UNIT})

}  // namespace cloudstep
