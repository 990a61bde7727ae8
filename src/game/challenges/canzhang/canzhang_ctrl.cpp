/*
 * Sends the fragment raids' requests and turns their replies into model changes, events and
 * windows. Replies that change the stored lists go through the model, which rebuilds its table and
 * fires the update, while passing results travel by event or as window arguments. A battle rob
 * marks the player as in battle before the request, stores its result before playback starts, and
 * ends in the settlement registered by init. Refusals of searches and robs are sorted by whether
 * energy is short, measured against lackChapterCost.
 */
#include "game/challenges/canzhang/canzhang_ctrl.h"

#include "game/base/goods/goods_info.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

GoodsId CanZhangCtrl::seekGoods() {
    return commonConfig<GoodsId>("seekGoods");
}

GoodsAmount CanZhangCtrl::lackChapterCost() {
    return commonConfig<GoodsAmount>("lackChapterCost");
}

void CanZhangCtrl::init() {
    addEvent(M_LackChapter::onSynLackChapter,
             [this](const M_LackChapter::Lost& push) { getModel().updateCanZhang(push); });
    addEvent(M_LackChapter::onSynProtectTime, [this](std::int64_t endTime) { getModel().setCDTime(endTime); });
    // Playback of a rob started by challenge ends in afterPlayback; the game type here must be the
    // one given to startBattle.
    addSettlement(GAME_TYPED::DUOCANZHANG, {.onPlaybackEnd = guard([this] { afterPlayback(); })});
}

void CanZhangCtrl::getLackChapterInfo() {
    request(M_LackChapter::getLackChapterInfo, [this](const M_LackChapter::Info& reply) { getModel().setLst(reply); });
}

void CanZhangCtrl::reqSeekLackChapter(const M_LackChapter::Search& body, GoodsId daofaId, GoodsId seekItem) {
    // Counted before the request, because the reply handler can tell that an item was spent only
    // by comparing with the earlier count. Without a seek item both sides are skipped and seekUsed
    // stays false.
    const Amount seeksBefore = seekItem ? model<BagModel>().getGoodsCountById(seekItem) : 0;
    model<RoleModel>().setIsCloseShowTip(true);
    const auto found = [this, body, daofaId, seekItem, seeksBefore](const M_LackChapter::SearchReply& reply) {
        // The window is opened without the reply, which reaches it through EVENT_SEARCHED, so the
        // opening comes before the fire.
        viewMgr().showUI(sys_canzhang_result, {.mode = "souxun"});
        // With 5 before and 4 now the item was used; with 5 and 5 it was not.
        const bool seekUsed = seekItem && model<BagModel>().getGoodsCountById(seekItem) < seeksBefore;
        getModel().EVENT_SEARCHED.fire(
            {.reply = reply, .daofaId = daofaId, .isSel = *body.useYuanQiFlag, .seekUsed = seekUsed});
        getModel().addSearchReply(reply);
    };
    request(M_LackChapter::reqSeekLackChapter, body, found, [this](ErrorCode code) {
        model<RoleModel>().setIsCloseShowTip(false);
        const GoodsAmount cost = lackChapterCost();
        const bool noSeekItem = model<BagModel>().getGoodsCountById(seekGoods()) == 0;
        // Energy equal to the cost counts as short, as in checkLin. Holding a seek item rules this
        // case out, and the server's own error is shown instead.
        if (noSeekItem && model<RoleModel>().getLQNum() <= cost.amount) {
            getModel().EVENT_SEARCH_ENDED.fire();
            return viewMgr().showTip(fillText("$1数量不足", getGoodsName(cost.goodsId)));
        }
        showErrorMsg(code);
    });
}

void CanZhangCtrl::oneKeySearchCZh(const M_LackChapter::Search& body) {
    request(M_LackChapter::multipleSearch, body, [this](const M_LackChapter::MultipleReply& reply) {
        // Activity extras are taken out of the main list and shown in a second window through cbk.
        // With no extras the callback stays empty.
        const auto [kept, extra] = CanZhangModel::splitExtras(toAmounts(reply.dropRewards));
        Callback<> showExtra;
        if (!extra.empty()) showExtra = guard([extra] { viewMgr().showUI(pop_tips_goods_list, {.goodsList = extra}); });
        viewMgr().showUI(pop_all_search_reward,
                         {.times = *reply.times, .useItemNum = *reply.useItemNum, .goodsList = kept, .cbk = showExtra});
    });
}

void CanZhangCtrl::reqDaoFaCompound(GoodsId daofaId) {
    request(M_LackChapter::reqDaoFaCompound, daofaId, [this, daofaId](const M_LackChapter::Compound& reply) {
        // A flagId marks a daofa that waits to be taken or re-randomised. It joins the pending
        // list, and the success windows are left for reqRerandom to show when it is taken.
        if (reply.flagId.has()) {
            return getModel().addRmdLst({.goodsId = reply.goodsId,
                                         .quondamId = reply.quondamId,
                                         .flagId = reply.flagId,
                                         .confId = reply.confId});
        }
        viewMgr().showTip("残章合成成功！");
        viewMgr().showUI(pop_canzhang_msg, daofaId);
    });
}

void CanZhangCtrl::reqRerandom(const M_LackChapter::Rerandom& body) {
    request(M_LackChapter::daofaRandom, body, [this, body](const M_LackChapter::Pending& reply) {
        if (body.getReward) {
            getModel().reduceRmdLst(*reply.flagId);
            viewMgr().showTip("成功领取道法！");
            viewMgr().showUI(pop_canzhang_msg, *reply.goodsId);
            return;
        }
        // The old record is removed without a rebuild because addRmdLst rebuilds and fires
        // straight after. Listeners thus get one update and never see the table without the daofa.
        getModel().reduceRmdLst(*body.flagId, false);
        getModel().addRmdLst(reply);
    });
}

void CanZhangCtrl::challenge(std::int64_t position, const PlayerData& opponent) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return;
    // Set before the request goes out, so a second tap during the wait stops at the check above; a
    // refusal clears it again.
    battle.seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    // The opponent is captured by copy, since the caller's reference may be gone when the reply
    // comes.
    const auto play = [this, opponent](const M_LackChapter::RobReply& reply) {
        // Stored before the battle starts, because afterPlayback reads the outcome from
        // ResultModel.
        model<ResultModel>().setSaveData(
            {.ret = *reply.ret, .payload = CanzhangRobResult{.reply = reply, .playerData = opponent}});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::DUOCANZHANG);
        getModel().EVENT_UPDATE.fire();
        if (reply.lackChapter.has()) getModel().EVENT_FRAGMENT_ROBBED.fire();
    };
    request(M_LackChapter::challenge, position, play, [this](ErrorCode code) {
        battleGuard().seInBatter(false);
        checkLin(code);
    });
}

void CanZhangCtrl::fastChallenge(std::int64_t position) {
    model<RoleModel>().setIsCloseShowTip(true);
    const auto robbed = [this](const M_LackChapter::FiveRob& reply) {
        // Stored before the window opens, so that getFiveRobData already answers for these robs.
        getModel().setFiveRob(*reply.list);
        viewMgr().showUI(sys_canzhang_result, {.data = reply, .mode = "qiangduo"});
    };
    request(M_LackChapter::fastChallenge, position, robbed, [this](ErrorCode code) {
        model<RoleModel>().setIsCloseShowTip(false);
        checkLin(code);
    });
}

void CanZhangCtrl::reqLootList(GoodsId fragment) {
    request(M_LackChapter::reqLootList, fragment,
            [this](const M_LackChapter::LootList& reply) { getModel().EVENT_LOOT_LISTED.fire(reply); });
}

void CanZhangCtrl::checkLin(ErrorCode code) {
    const GoodsAmount cost = lackChapterCost();
    // With a cost of 2, an energy of 3 shows the server's error, while 2 or less leads to the tip
    // and the offer of the seek item.
    if (model<RoleModel>().getLQNum() > cost.amount) return showErrorMsg(code);
    viewMgr().showTip(fillText("$1数量不足", getGoodsName(cost.goodsId)));
    viewMgr().showUI(pop_canzhang_buy, seekGoods());
}

void CanZhangCtrl::afterPlayback() {
    settlements().openSharedResult();
    if (!model<ResultModel>().isWon()) return;
    BattleCtrl& battle = ctrl<BattleCtrl>();
    // The order matters: clearing after setting would drop the award window again. A lost rob
    // leaves the cached views as they are.
    battle.clearCacheViews();
    battle.setCacheView(pop_canzhang_pvp_award.name);
}

}  // namespace cloudstep
