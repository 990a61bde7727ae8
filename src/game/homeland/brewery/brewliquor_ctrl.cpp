/*
 * Sends the brewery's requests and turns the replies into model changes, popups, events and
 * callbacks. A handler that changes the model does so before it fires its own event or runs the
 * caller's callback, so listeners read the new values. A drink takes a longer path: the reply
 * shows the liquor's floater, whose end leads to afterDrinkTips and, directly or by way of a
 * level-up floater, to closeDrinkTips. These three share the drink number, the stage and the
 * caller's steps. The queries that only load data ignore a refusal.
 */
#include "game/homeland/brewery/brewliquor_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/homeland/brewery/brewery_tips.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void BrewliquorCtrl::init() {
    BrewliquorModel& brewery = getModel();
    // The handler keeps a reference to the model, so the model must outlive this subscription.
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
                // Fired even when the reply lists no liquor and no popup opens, because the goods
                // cells have to count again after any answered brew.
                getModel().EVENT_BREWED.fire();
            });
}

void BrewliquorCtrl::reqCombineLiquor(GoodsId liquorId, int times, Callback<> onRefused) {
    request(
        M_BrewLiquor::combineLiquor, {.liquorId = liquorId, .times = times},
        [this](const M_BrewLiquor::LiquorList& reply) {
            getModel().EVENT_COMBINED.fire();
            showRewar(liquorAmounts(*reply.liquorList));
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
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
            // The liquors are not stored in the model; the event is their only way to a window, so
            // a listener must be subscribed before the reply comes.
            getModel().EVENT_DRINKS_INFO.fire({.goodsId = goodsId, .liquors = liquorAmounts(*reply.liquorList)});
        },
        ignore);
}

void BrewliquorCtrl::reqDrinkBrewReset(GoodsId discipleId) {
    // The reply holds only the goods given back, not the disciple's new progress. The handler
    // therefore writes the reset itself by passing empty records: updateAffinity takes a blank one
    // as a reset and zeroes the attribute totals, and updateLiquorCapacity sets the drinking
    // experience to 0 but leaves the capacity level as it is.
    request(M_BrewLiquor::drinkingLiquorReset, discipleId, [this, discipleId](const M_BrewLiquor::LiquorList& reply) {
        showRewar(liquorAmounts(*reply.liquorList));
        BrewliquorModel& brewery = getModel();
        brewery.updateAffinity(discipleId, {});
        brewery.updateLiquorCapacity(discipleId, {});
        // Comes last, since windows that hear it read the progress again and would otherwise draw
        // the values from before the reset.
        brewery.EVENT_DRINK_RESET.fire(discipleId);
    });
}

void BrewliquorCtrl::reqDrinkingLiquorSwop(GoodsId discipleId, GoodsId swopDiscipleId, Callback<> onRefused) {
    request(
        M_BrewLiquor::drinkingLiquorSwop, {.discipleId = discipleId, .swopDiscipleId = swopDiscipleId},
        [this] {
            viewMgr().showTip("弟子喝酒进度互换成功");
            getModel().EVENT_SWOPPED.fire();
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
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
            // A reply without the list leaves the stored friends untouched instead of clearing
            // them.
            if (reply.roleIdList.has()) getModel().setEntertainRole(*reply.roleIdList);
        },
        ignore);
}

void BrewliquorCtrl::reqLiquorSwop(RoleId roleId, Callback<GoodsAmounts> onHeld, Callback<> onRefused) {
    request(
        M_BrewLiquor::liquorFeast, roleId,
        [onHeld](const M_BrewLiquor::LiquorList& reply) { onHeld(liquorAmounts(*reply.liquorList)); },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

void BrewliquorCtrl::reqPartygoing(Callback<PartyJoined> onJoined, Callback<> onRefused) {
    // The player tapped the invitation: a refusal says why, as the others here do.
    request(
        M_BrewLiquor::partygoing,
        [onJoined](const M_BrewLiquor::Party& reply) {
            if (reply.roleId.has()) onJoined({.roleId = *reply.roleId, .liquors = liquorAmounts(*reply.liquorList)});
        },
        [onRefused](ErrorCode code) {
            if (onRefused) onRefused();
            showErrorMsg(code);
        });
}

void BrewliquorCtrl::reqDrinkingLiquor(const DrinkOrder& order, const DrinkTipPoints& posList, DrinkSteps steps,
                                       Callback<> onRefused) {
    request(
        M_BrewLiquor::reqDrinkingLiquor, {.discipleId = order.discipleId, .liquorId = order.liquorId},
        [this, order, posList, steps](const M_BrewLiquor::Affinity& reply) {
            // The number, stage and steps are set before the floater is shown. If showing it makes
            // an earlier drink's floater call back, that call carries the old number and is
            // dropped, so it can't run the new drink's steps.
            const int drink = ++_drink;
            _stage = DrinkStage::drinking;
            _steps = steps;
            const DrinkAnswer answer{.discipleId = order.discipleId, .liquorId = order.liquorId, .reply = reply};
            // The first point places this floater; the second travels in the callback until the
            // level-up floater needs it. A missing double flag counts as not doubled.
            drinkTips1(order.liquorId, reply.dubleFlag.orElse(false),
                       guard([this, drink, answer, point = posList[1]] { afterDrinkTips(drink, answer, point); }),
                       posList[0]);
            BrewliquorModel& brewery = getModel();
            brewery.updateAffinity(order.discipleId, reply);
            brewery.updateLiquorCapacity(order.discipleId, reply);
            // Told only after both records are updated, so the screen can read the new affinity
            // and capacity from the model within this step.
            _steps.drank(answer);
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

void BrewliquorCtrl::afterDrinkTips(int drink, const DrinkAnswer& answer, Vec2 levelPoint) {
    // The liquor's floater may call back on being hidden and again on closing. The first call
    // moves the stage on from drinking, so the second stops here, as does a call from an earlier
    // drink.
    if (drink != _drink || _stage != DrinkStage::drinking) return;
    const M_BrewLiquor::Affinity& reply = answer.reply;
    // A level-up floater needs both added attributes and a level above 0. For instance, a reply
    // with level 3 but no attributes only gained experience, so the drink closes at once with
    // `true`.
    if (!reply.addAttrs.has() || reply.addAttrs->empty() || reply.affinityLevel.orElse(0) <= 0) {
        closeDrinkTips(drink, true);
        return;
    }
    // Set before the next floater is shown, so that a repeated callback of the first one can't
    // open the level-up twice.
    _stage = DrinkStage::levelShown;
    std::vector<Attr>& changes = ctrl<TipsCtrl>().pending().changeAttrs.edit();
    // The pending changes belong to the shared tips controller, so what was left there is cleared
    // before this drink's attributes go in. They must be in place before drinkTips2 collects the
    // controller's pushed lines.
    changes.clear();
    for (const M_BrewLiquor::Attr& attr : *reply.addAttrs) {
        // An attribute that no row names is logged and left out.
        if (!BrewliquorModel::getAttrNameById(static_cast<int>(*attr.attrType))) {
            log4misc.error("酒仙坊: 没有属性{}的配置", *attr.attrType);
            continue;
        }
        changes.push_back({.attrType = *attr.attrType, .attrValue = *attr.attrValue});
    }
    drinkTips2(static_cast<int>(*reply.affinityLevel), guard([this, drink] { closeDrinkTips(drink, false); }),
               levelPoint);
    _steps.levelUpShown();
}

void BrewliquorCtrl::closeDrinkTips(int drink, bool withoutLevelUp) {
    // Reached from both floaters' callbacks. The closed stage makes the first arrival the only one
    // that counts.
    if (drink != _drink || _stage == DrinkStage::closed) return;
    // The stage changes before the step runs, so a callback that comes back here during that step
    // finds the drink already closed.
    _stage = DrinkStage::closed;
    _steps.closed(withoutLevelUp);
}

void BrewliquorCtrl::reqLiquorCapacityLvUp(GoodsId goodsId, Callback<int> onRaised, Callback<> onRefused) {
    request(
        M_BrewLiquor::liquorCapacityLvUp, goodsId,
        [this, goodsId, onRaised](const M_BrewLiquor::Capacity& reply) {
            BrewliquorModel& brewery = getModel();
            // Read before the reply is stored, because onRaised needs the old level. Going from 4
            // to 5, it is given 4 while the model already holds 5.
            const int before = brewery.getLiquorCapacityInfo(goodsId).capacityLevel;
            brewery.updataAffinityInfo(goodsId, attrsOf(*reply.addAttrs));
            // The setter turns a missing level into 0, so a reply without one must not reach it;
            // the stored record then stays as it was.
            if (reply.capacityLevel.has()) brewery.setLiquorCapacityInfo(goodsId, reply);
            onRaised(before);
            brewery.EVENT_AFFINITY_INFO.fire(goodsId);
        },
        [onRefused](ErrorCode code) {
            showErrorMsg(code);
            if (onRefused) onRefused();
        });
}

void BrewliquorCtrl::reqGetLiquorCapacity(GoodsId goodsId) {
    request(
        M_BrewLiquor::getLiquorCapacity, goodsId,
        [this, goodsId](const M_BrewLiquor::Capacity& reply) {
            getModel().setLiquorCapacityInfo(goodsId, reply);
            getModel().EVENT_CAPACITY_INFO.fire(goodsId);
        },
        ignore);
}

void BrewliquorCtrl::reqGetAffinityInfo(GoodsId goodsId, Callback<> callback) {
    request(
        M_BrewLiquor::getAffinityInfo, goodsId,
        [this, goodsId, callback](const M_BrewLiquor::Affinity& reply) {
            getModel().setAffinityInfo(goodsId, reply);
            if (callback) {
                // A caller with a callback takes over the refresh: the event stays silent, and
                // other windows are not told of the new record.
                callback();
            } else {
                getModel().EVENT_AFFINITY_INFO.fire(goodsId);
            }
        },
        ignore);
}

void BrewliquorCtrl::showRewar(const GoodsAmounts& goods) {
    if (goods.empty()) return;
    // Entries are counted, not kinds of goods: liquorAmounts does not merge, so one liquor listed
    // twice opens the list popup.
    if (goods.size() == 1) {
        viewMgr().showUI(pop_tips_goods, {.goodsId = goods[0].goodsId, .amount = goods[0].amount});
        return;
    }
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
}

}  // namespace cloudstep
