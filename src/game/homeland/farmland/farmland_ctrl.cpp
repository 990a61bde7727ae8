/*
 * Sends the farmland's requests and passes each reply to FarmLandModel, which stores the plot and
 * fires the events. Harvests are counted as a run: each reply, failure or unsent request takes its
 * share off the model's count, and showHarvest opens the reward window only when the model hands
 * back the finished sum. Actions that involve a friend also have XuanJingCtrl read the friend list
 * again, and a refusal because the farm data changed reloads the homeland on show. init must run
 * before pushed plots and invitations can arrive here.
 */
#include "game/homeland/farmland/farmland_ctrl.h"

#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/homeland.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using FarmLandConst::HELP_TYPE;

// Leaves friendId unset when none is given, so that a request about the player's own field names
// no friend.
M_Homeland::FarmAct farmAct(GoodsId seedId, int idx, std::optional<RoleId> friendId = {}) {
    M_Homeland::FarmAct body{.seedId = seedId, .idx = idx};
    if (friendId) body.friendId = *friendId;
    return body;
}

}  // namespace

void FarmLandCtr::init() {
    FarmLandModel& farmland = getModel();
    // The model has the last word on a pushed plot: updatfamsData ignores it while a friend's
    // homeland is on show.
    addEvent(M_Homeland::onSynFarm, [&farmland](const Plot& plot) {
        if (plot.blank()) return;
        farmland.updatfamsData(plot);
    });
    addEvent(M_Homeland::onSynFarmBubble, [](const M_Homeland::FarmBubble& invite) {
        // Without the inviter's id there would be no homeland to go to on acceptance.
        if (!invite.roleId.has()) return;
        const bool plant = invite.helpType == static_cast<int>(HELP_TYPE::Plant);
        // The inviter chose the name: it is never markup, only drawn in the colour of their quality.
        const std::string name = fillText("<font size=22 color=$1 outline=#000000,1>$2</font>",
                                          getQuality16Color(invite.quality.orElse(1)), escapeText(*invite.nickname));
        const std::string text = fillText(
            plant ? "上仙，您的好友$1请您进行神农田种植，是否前往？" : "上仙，您的好友$1请您帮助打理灵田，是否前往？",
            name);
        // Both kinds of invitation share this one bubble name and differ only in text and title.
        // The inviter's id is copied into accept, which may run long after the pushed message is
        // gone.
        addPao("lingtianHelp",
               {.txtDes = text, .title = plant ? "神农田邀请" : "灵田邀请", .accept = [inviter = *invite.roleId] {
                    XuanJingCtrl::acceptInvitation(HomelandKind::lingtianHelp, inviter);
                }});
    });
    // Newly opened systems may bring new plots, which setOpenLand fills in as empty ones.
    model<OpenModel>().EVENT_OPEN_PUSHED.subscribe(guard([&farmland] { farmland.setOpenLand(); }));
    service<Relations>().friendRemoved.subscribe(guard([this](RoleId) { setRemoveFreind(); }));
}

void FarmLandCtr::reclaim(int idx) {
    // Reclaiming plants nothing, hence seed 0.
    request(M_Homeland::reclaim, farmAct(GoodsId{0}, idx), [this](const Plot& plot) { getModel().setPlot(plot); });
}

void FarmLandCtr::farming(GoodsId seedId, int idx) {
    request(M_Homeland::farming, farmAct(seedId, idx), [this](const Plot& plot) {
        getModel().setPlot(plot);
        viewMgr().showTip("种植成功");
    });
}

void FarmLandCtr::godFarming(GoodsId seedId, int idx, RoleId friendId) {
    request(M_Homeland::godFarming, farmAct(seedId, idx, friendId), [this, friendId](const Plot& plot) {
        // The friend's id goes along so that the model also remembers whose god farm now holds the
        // player's seed.
        getModel().setGodFarmingData(plot, friendId);
        ctrl<XuanJingCtrl>().reqFriendList();
        viewMgr().showTip("种植成功");
    });
}

// Success and failure each take one off the run. If a failure were not counted, the run would
// never reach zero and its rewards would stay unshown.
void FarmLandCtr::harvest(GoodsId seedId, int idx) {
    request(
        M_Homeland::harvest, farmAct(seedId, idx),
        [this](const M_Homeland::Harvest& reply) { showHarvest(getModel().setHarvestData(reply)); },
        [this](ErrorCode code) {
            showErrorMsg(code);
            // What the other harvests of the run brought is still shown.
            showHarvest(getModel().setHarvestFailed());
        });
}

void FarmLandCtr::dropUnsentHarvests(int count) {
    showHarvest(getModel().dropUnsent(count));
}

// An empty outcome means that the run still waits for replies, or that there was none to finish.
void FarmLandCtr::showHarvest(const std::optional<HarvestOutcome>& outcome) {
    if (!outcome) return;
    const std::vector<M_Homeland::Thief> thieves = outcome->thieves;
    // Keeps its own copy of the thieves, since it may run as the reward window's callback after
    // the outcome is gone.
    const auto thiefCame = [thieves] {
        if (thieves.empty()) return;
        viewMgr().showUI(pop_xuanjing_daozei_tips);
        model<XuanJingModel>().setThiefData(thieves);
    };
    // With nothing gained there is no reward window to call back, so the thieves are announced at
    // once.
    if (outcome->harvest.empty() && outcome->extraGoods.empty()) {
        thiefCame();
        return;
    }
    TipsGoodsListArgs shown{.goodsList = outcome->harvest, .cb = guard(thiefCame)};
    for (const GoodsAmount& bonus : outcome->extraGoods) {
        shown.extraGoods.push_back({.goodsId = bonus.goodsId, .amount = bonus.amount, .mercenary = true});
    }
    viewMgr().showUI(pop_tips_goods_list, shown);
}

void FarmLandCtr::helpFriendFarm(GoodsId seedId, int idx, RoleId friendId) {
    // Taken before the request, because setPlot overwrites the old mature time that the tip
    // compares with the new one.
    const std::optional<Plot> before = getModel().getIndexFarm(idx);
    request(
        M_Homeland::helpFriendFarm, farmAct(seedId, idx, friendId),
        [this, before](const Plot& plot) {
            getModel().setPlot(plot);
            const std::vector<std::int64_t> value = FarmLandModel::getHelpFriendValue();
            if (before && before->matureTime.has()) {
                // The second number of the helpFriendFarm setting is the value shown in the tip; a
                // shorter list shows 0.
                viewMgr().showTip(helpTipText(*before->matureTime, *plot.matureTime, model<RoleModel>().getServerTime(),
                                              value.size() > 1 ? value[1] : 0));
            }
            ctrl<XuanJingCtrl>().reqFriendList();
        },
        [this](ErrorCode code) {
            if (code == HomelandError::farmDataChange) refreshShown();
            showErrorMsg(code);
        });
}

void FarmLandCtr::pickFriendFarm(GoodsId seedId, int idx, RoleId friendId) {
    request(
        M_Homeland::pickFriendFarm, farmAct(seedId, idx, friendId),
        [this, seedId](const Plot& plot) {
            // The reply is only the plot, so the goods shown come from the seed's thiefReward in
            // the table. A seed without a row opens no window, but the plot is still stored.
            if (const SeedConfRow* seed = FarmLandModel::getSeedConf(seedId)) {
                viewMgr().showUI(pop_tips_goods_list,
                                 {.goodsList = {{seed->thiefReward.goodsId, seed->thiefReward.amount}}});
            }
            getModel().setPlot(plot);
            // The friend list is read again only if the friend's homeland is still on show when
            // the reply comes.
            if (model<XuanJingModel>().getXjFriendTag()) ctrl<XuanJingCtrl>().reqFriendList();
        },
        [this](ErrorCode code) {
            if (code == HomelandError::farmDataChange) refreshShown();
            showErrorMsg(code);
        });
}

void FarmLandCtr::harvestGodFarm(GoodsId seedId, std::optional<RoleId> friendId) {
    request(M_Homeland::harvestGodFarm, farmAct(seedId, FarmLandConst::kGodFarm, friendId),
            [this, friendId](const M_Homeland::GodHarvest& reply) {
                RewardList gained;
                for (const Goods& goods : *reply.harvest) gained.push_back({*goods.goodsId, *goods.count});
                // An empty harvest opens no window, yet the god farm is still updated below.
                if (!gained.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = gained});
                getModel().setHarvestGodFarm(reply, friendId);
            });
}

void FarmLandCtr::removeGodFarm() {
    // No friend is passed, so the record of the player's seed in a friend's god farm stays as it
    // was.
    request(M_Homeland::removeGodFarm, [this](const Plot& plot) { getModel().setGodFarmingData(plot, std::nullopt); });
}

void FarmLandCtr::helpFarmFriendList() {
    request(M_Homeland::helpFarmFriendList,
            [this](const M_Homeland::FarmFriends& reply) { getModel().setHelpFarmFriendList(reply); });
}

void FarmLandCtr::inviteHelpFarm(RoleId roleId, HELP_TYPE helpType) {
    request(M_Homeland::inviteHelpFarm, {.roleId = roleId, .helpType = static_cast<int>(helpType)},
            [this, roleId] { getModel().setInviteHelpFarm(roleId); });
}

void FarmLandCtr::reqFriendGodFarm(RoleId friendId) {
    request(M_Homeland::reqFriendGodFarm, friendId,
            [this](const M_Homeland::SeededGodFarm& reply) { getModel().setReqFriendGodFarm(reply); });
}

// Also runs on the friendRemoved signal, since the removed friend may be in the invitation list or
// own the homeland on show.
void FarmLandCtr::setRemoveFreind() {
    helpFarmFriendList();
    refreshShown();
    getModel().EVENT_PLANT_SUCCESS.fire();
}

void FarmLandCtr::refreshShown() {
    const XuanJingModel& homeland = model<XuanJingModel>();
    // Both are needed: the visit flag says that a friend's homeland is on show, and the friend
    // data says whose. Otherwise the player's own homeland is read.
    if (homeland.getXjFriendTag() && homeland.getFriendData()) {
        ctrl<XuanJingCtrl>().reqFriendHomeland(*homeland.getFriendData(), HomelandKind::noFarmland);
    } else {
        ctrl<XuanJingCtrl>().reqOpenSysData();
    }
}

}  // namespace cloudstep
