#include "game/homeland/brewery/brewliquor_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void BrewliquorCtrl::init() {
    BrewliquorModel& brewery = getModel();
    addEvent(M_BrewLiquor::onSynLiquorFeast, [&brewery](std::int64_t number) { brewery.setLiquorFeast(number); });
}

void BrewliquorCtrl::reqMakeBrew(const BrewOrder& order) {
    request(M_BrewLiquor::reqBrewLiquor,
            {.times = order.times, .mateialsId = order.mateialsId, .waterId = order.waterId},
            [this](const M_BrewLiquor::Brewed& reply) {
                const GoodsAmounts brewed = liquorAmounts(*reply.liquorList);
                if (!brewed.empty()) {
                    viewMgr().showUI(
                        pop_tips_goods_list,
                        {.goodsList = brewed, .extraGoods = mercenaryGoods(*reply.extraList), .ignoreDesc = true});
                }
                getModel().EVENT_BREWED.fire();
            });
}

void BrewliquorCtrl::reqCombineLiquor(GoodsId liquorId, int times) {
    request(M_BrewLiquor::combineLiquor, {.liquorId = liquorId, .times = times},
            [this](const M_BrewLiquor::LiquorList& reply) {
                getModel().EVENT_COMBINED.fire();
                showRewar(liquorAmounts(*reply.liquorList));
            });
}

void BrewliquorCtrl::reqGetFeastInfo() {
    // A refusal leaves no invitation waiting; the load goes on either way.
    request(
        M_BrewLiquor::getFeastInfo, [this](std::int64_t number) { getModel().setLiquorFeast(number); }, ignore);
}

void BrewliquorCtrl::showRewar(const GoodsAmounts& goods) {
    if (goods.empty()) return;
    if (goods.size() == 1) {
        viewMgr().showUI(pop_tips_goods, {.goodsId = goods[0].goodsId, .amount = goods[0].amount});
        return;
    }
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
}

}  // namespace cloudstep
