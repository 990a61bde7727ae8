/*
 * Carries the role's requests to the server and puts what comes back into RoleModel, which fires
 * the events that windows listen to. init() subscribes to the pushes for resources, level, VIP
 * level, detail and titles; the other methods send a request and do their work in its reply
 * handler. Title changes take one of two paths, chosen by the battle guard: shown at once, or held
 * in the model until showBattleTitleTips(). The trial shares that guard: reqShiLianResult() raises
 * it, onTrialFought() plays and stores the result, and showShiLianView() later reads it back.
 */
#include "game/stores/role/role_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/detainment_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/trial_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_hooks.h"
#include "game/stores/role/role_windows.h"
#include "pb/auth.h"
#include "pb/wanliuye.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

std::string titleName(const M_Title::Title& title) {
    return config<TitleRow>().at(title.titleId).name;
}

// Shows at most one tip for a title, so the order of the tests matters. An unexpired title at
// level 1 counts as activated whatever its params; one at level 3 with params 1 counts as
// upgraded.
void showTitleTips(const M_Title::TitleInfo& change) {
    for (const M_Title::Title& title : change.list) {
        if (title.level == 1 && !title.overdueFlag) {
            viewMgr().showTip("成功激活" + titleName(title) + "称号");
        } else if (title.params == 1) {
            viewMgr().showTip(titleName(title) + "称号升级");
        } else if (title.overdueFlag) {
            viewMgr().showTip(titleName(title) + "称号已过期");
        }
    }
}

// The login reply lists titles that may be long held, so only those with params 1 are announced;
// the rest pass silently.
void showTitleTipsLogin(const M_Title::TitleInfo& info) {
    for (const M_Title::Title& title : info.list) {
        if (title.params == 1 && !title.overdueFlag) viewMgr().showTip("成功激活" + titleName(title) + "称号");
    }
}

}  // namespace

void RoleCtrl::init() {
    RoleModel& role = getModel();
    role.EVENT_SHOW_LEVEL_POPUP.subscribe(guard([] { viewMgr().showUI(pop_system_open); }));
    addEvent(M_Role::onSynRes, [&role](const M_Role::SynResInfo& change) { role.updateResInfo(change); });
    // A level of zero or less is dropped, so it can neither overwrite the known level nor raise
    // the popup.
    addEvent(M_Role::onLevelUp, [&role](std::int64_t level) {
        if (level > 0) role.setLv(static_cast<int>(level));
    });
    addEvent(M_Role::onDataChange, [&role](const RoleDetail& fields) {
        if (!fields.blank()) role.onDataChange(fields);
    });
    addEvent(M_Role::onVipLevelUp, [&role](std::int64_t level) {
        if (level > 0) role.setVipLv(static_cast<int>(level));
    });
    addEvent(M_Role::onResRecoverTime, [&role](const M_Role::ResRecover& recovery) {
        if (!recovery.blank()) role.updateResRecoverTime(recovery);
    });
    addEvent(M_Title::onSynData, [this](const M_Title::TitleInfo& change) {
        if (!change.blank()) onTitleChange(change);
    });
    addEvent(M_WXSL::onSynOpenTime, ignore);
}

// The model is filled before onDone runs, so the callback can read the new detail from it. On
// failure the error is shown first, then onFailed runs.
void RoleCtrl::getDetailInfo(Callback<> onDone, Callback<> onFailed) {
    const auto onDetail = [this, onDone](const RoleDetail& detail) {
        getModel().setDetailInfo(detail);
        onDone();
    };
    request(M_Role::getDetailInfo, onDetail, [onFailed](ErrorCode code) {
        showErrorMsg(code);
        onFailed();
    });
}

// The handler keeps its own copy of the name, as the caller's string may be gone when the reply
// arrives.
void RoleCtrl::changeName(const std::string& name, Callback<> onNamed) {
    request(M_Role::changeName, name, [this, name, onNamed] {
        getModel().setNameSuccessful(name);
        onNamed();
    });
}

void RoleCtrl::getRandomName(int gender, bool announce) {
    request(M_Auth::getRandomName, {.gender = gender}, [this, announce](const M_Auth::RetRandomName& reply) {
        getModel().setTenRandName(reply.randomName, announce);
    });
}

void RoleCtrl::changeIcon(int id, bool isFrame, Callback<> onChanged) {
    request(M_Role::changeIcon, id, [this, id, isFrame, onChanged] {
        getModel().updateRoleHeadIcon(id, isFrame);
        viewMgr().showTip(isFrame ? "头像边框更换成功" : "头像更换成功");
        onChanged();
    });
}

// The model's own gender is not touched here. getSex() keeps giving the old one until a listener
// of the event has fetched the detail again.
void RoleCtrl::changeGender() {
    request(M_Role::changeGender, [this] {
        getModel().EVENT_GENDER_CHANGED.fire();
        viewMgr().showTip("转换性别成功");
    });
}

void RoleCtrl::exchangeGift(const std::string& code, Callback<> onAccepted) {
    request(M_Role::exchangeGift, code, [onAccepted] { onAccepted(); });
}

void RoleCtrl::problemFeedback(const std::string& text, Callback<> onSent) {
    request(M_Role::problemFeedback, text, [onSent] {
        viewMgr().showTip("反馈成功");
        onSent();
    });
}

void RoleCtrl::getDetainData(Callback<M_WanLiuYe::DetainData> onData) {
    request(M_WanLiuYe::getData, [onData](const M_WanLiuYe::DetainData& data) { onData(data); });
}

void RoleCtrl::reqGetGameSetup() {
    request(M_GameSetup::getGameSetup,
            [this](const M_GameSetup::SetupList& reply) { getModel().onGetGameSetup(reply); });
}

// The reply brings no setting back, so the entry that was sent is what the model stores, and only
// after the server has accepted it. Without a connection nothing is sent and the model stays as it
// was.
void RoleCtrl::reqSetGameSetup(const M_GameSetup::Setup& entry) {
    if (!canSaveGameSetup()) return printErr("RoleCtrl:reqSetGameSetup session not ready");
    requestQuietly(M_GameSetup::setGameSetup, entry, [this, entry] { getModel().onSetGameSetup(entry); });
}

void RoleCtrl::reqTitleInfo() {
    request(M_Title::reqTitleInfo, [this](const M_Title::TitleInfo& info) {
        getModel().setTitleInfo(info);
        showTitleTipsLogin(info);
        getModel().EVENT_TITLES_CHANGED.fire();
    });
}

void RoleCtrl::putOnTitle(int titleId, Callback<> onWorn) {
    request(M_Title::putOnTitle, titleId, [onWorn] {
        viewMgr().showTip("称号穿戴成功");
        onWorn();
    });
}

// The title is taken by value so that its name can be filled in here and the copy can travel with
// the reply handler. Progress is stored before the window opens, so that the window can read it
// from the model.
void RoleCtrl::getTargetNum(TitleDetailArgs title) {
    const TitleRow& row = config<TitleRow>().at(title.titleId);
    title.name = row.name;
    const Window<TitleDetailArgs> window = row.desc ? pop_detailed_display : pop_detailed_nodisplay;
    request(M_Title::getTargetNum, title.titleId, [this, window, title](const M_Title::TargetNum& progress) {
        getModel().setTargetNum(progress);
        viewMgr().showUI(window, title);
    });
}

// The full list from reqTitleInfo() is left alone; a push goes into a separate field, one for
// changes during a battle and one for the rest. The event fires in both cases, but tips wait while
// a battle runs.
void RoleCtrl::onTitleChange(const M_Title::TitleInfo& change) {
    if (battleGuard().getIsInBatter()) {
        getModel().updateBattleTitleInfo(change);
    } else {
        getModel().updateTitleInfo(change);
        showTitleTips(change);
    }
    getModel().EVENT_TITLES_CHANGED.fire();
}

// Taking the held change also empties it, so a second call shows no tips.
void RoleCtrl::showBattleTitleTips() {
    showTitleTips(getModel().takeBattleTitleInfo());
}

void RoleCtrl::showShiLianView() {
    const M_WXSL::TrialResult& result = getModel().getShiLianResult();
    if (result.firstReward.empty()) return;
    viewMgr().showUI(pop_tempering_reward,
                     {.data = toAmounts(result.firstReward), .levelId = static_cast<int>(result.notGetLevelId)});
    reqLevelList();
}

void RoleCtrl::reqLevelList() {
    request(M_WXSL::reqLevelList, [this](const M_WXSL::LevelList& list) { getModel().setShiLianList(list); });
}

// The guard goes up before the request is sent, so a second call made while the first awaits its
// reply returns at once. A refusal lowers it again; a successful reply leaves it raised, as the
// fight is then played.
void RoleCtrl::reqShiLianResult(int levelId) {
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onFought = [this](const M_WXSL::TrialResult& result) { onTrialFought(result); };
    request(M_WXSL::startBattle, levelId, onFought, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

// The hook must get the result while it still has its report. The report is then removed from this
// copy, so the model keeps just the outcome.
void RoleCtrl::onTrialFought(M_WXSL::TrialResult result) {
    service<RoleHooks>().playTrial(result);
    result.report.unset();
    getModel().setShiLianResult(result);
}

// The pending reward is cleared only once the server has granted it.
void RoleCtrl::reqFirstReward(const GoodsAmounts& rewards) {
    request(M_WXSL::reqFirstReward, [this, rewards] {
        getModel().setFirstReward();
        showGoodsGained(rewards);
    });
}

}  // namespace cloudstep
