// A divination's verdict: three coins that agree with it, whether the guess was right, and the stake it leaves.
#include <fmt/format.h>
#include <array>

#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "platform/random.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The side the coins fell on is worked out here from the player's guess and the result's ret.
// choose is 1 for yin and 2 for yang.
class PopBuGuaResult : public View<BuGuaResultArgs> {
    void initWidget() override {
        ctrl<TanSuoCtrl>().reqExploreInfo();
        fill();
    }

    void initEventFunc() override {
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId == args().id) fill();
        });
    }

    void fill() {
        const ExploreResult& result = args().data;
        const bool right = result.ret.orElse(0) == TanSuoConst::kWinRet;
        // Without a ret the coin images are left as they are.
        if (result.ret.has()) {
            // A right guess names the side itself, a wrong one means the other: with choose 1 and
            // a lost verdict, 3 - 1 gives side 2, yang.
            const int side = right ? args().choose : 3 - args().choose;
            const std::array<int, 3> coins = TanSuoConst::coinPattern(side, rng().between(0, 3));
            for (int k = 1; k <= 3; ++k) {
                image(fmt::format("imageGua{}", k))
                    .loadTexture(fmt::format("res/images/common/{}C.png", coins[static_cast<std::size_t>(k - 1)]));
            }
        }
        // The goods come from config row 1 and the amount from the result's first param, so an
        // empty list must be ruled out before front() is called.
        if (right && !result.params->empty()) {
            const ExploreEvent5Row* row = config<ExploreEvent5Row>().find(1);
            if (row) child<ItemCell>(widget("pnlGood"), "cell").show({row->winReward.goodsId, result.params->front()});
        }
        widget("pnlGood").setVisible(right && !result.params->empty());
        widget("imageTrue").setVisible(right);
        widget("imageFalse").setVisible(!right);
        const bool yin = args().choose == 1;
        text("txtTip1").setString(right ? "获得奖励" : "");
        // Yin guessed and right gives yin, and yang guessed and wrong gives yin too; the two mixed
        // cases give yang.
        text("txtTip2").setString(yin == right ? "本次卜卦结果是阴" : "本次卜卦结果是阳");
        Text& chosen = text("txtTip3");
        chosen.setString(yin ? "阴" : "阳");
        if (!right) chosen.setTextColor(Color::hex(0xFF0000));
    }

    // The rewards wait until the popup goes, so they do not cover the verdict.
    void destroy() override { showGoodsGained(*args().data.rewardList); }
};

}  // namespace

VIEW_CLASS(pop_bugua_result, PopBuGuaResult, {.desc = "卜卦结果", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
