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

void BrewliquorCtrl::getDrinksInfo(GoodsId goodsId) {
    request(
        M_BrewLiquor::getDrinksInfo, goodsId,
        [this, goodsId](const M_BrewLiquor::LiquorList& reply) {
            getModel().EVENT_DRINKS_INFO.fire({.goodsId = goodsId, .liquors = liquorAmounts(*reply.liquorList)});
        },
        ignore);
}

void BrewliquorCtrl::reqDrinkBrewReset(GoodsId discipleId) {
    request(M_BrewLiquor::drinkingLiquorReset, discipleId, [this, discipleId](const M_BrewLiquor::LiquorList& reply) {
        showRewar(liquorAmounts(*reply.liquorList));
        BrewliquorModel& brewery = getModel();
        brewery.updateAffinity(discipleId, {});
        brewery.updateLiquorCapacity(discipleId, {});
        brewery.EVENT_DRINK_RESET.fire(discipleId);
    });
}

void BrewliquorCtrl::reqDrinkingLiquorSwop(GoodsId discipleId, GoodsId swopDiscipleId) {
    request(M_BrewLiquor::drinkingLiquorSwop, {.discipleId = discipleId, .swopDiscipleId = swopDiscipleId}, [this] {
        viewMgr().showTip("弟子喝酒进度互换成功");
        getModel().EVENT_SWOPPED.fire();
    });
}

void BrewliquorCtrl::reqGetAffinityList() {
    // A reply without a list is a cellar where no one has drunk yet.
    request(
        M_BrewLiquor::getAffinityList,
        [this](const M_BrewLiquor::AffinityList& reply) { getModel().setAffinityLevelList(*reply.affinityLevelList); },
        ignore);
}

void BrewliquorCtrl::reqGetEntertainRole() {
    request(
        M_BrewLiquor::getEntertainRole,
        [this](const M_BrewLiquor::EntertainRoles& reply) {
            if (reply.roleIdList.has()) getModel().setEntertainRole(*reply.roleIdList);
        },
        ignore);
}

void BrewliquorCtrl::reqLiquorSwop(RoleId roleId) {
    request(M_BrewLiquor::liquorFeast, roleId, [this](const M_BrewLiquor::LiquorList& reply) {
        getModel().EVENT_FEAST_HELD.fire(liquorAmounts(*reply.liquorList));
    });
}

void BrewliquorCtrl::reqPartygoing() {
    request(
        M_BrewLiquor::partygoing,
        [this](const M_BrewLiquor::Party& reply) {
            if (!reply.roleId.has()) return;
            getModel().EVENT_PARTY_JOINED.fire({.roleId = *reply.roleId, .liquors = liquorAmounts(*reply.liquorList)});
        },
        ignore);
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
