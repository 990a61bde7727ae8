#include "game/stores/role/role_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/detainment_windows.h"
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

void RoleCtrl::init() {
    RoleModel& role = getModel();
    addEvent(M_Role::onSynRes, [&role](const M_Role::SynResInfo& change) { role.updateResInfo(change); });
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

void RoleCtrl::changeName(const std::string& name) {
    request(M_Role::changeName, name, [this, name] {
        getModel().setNameSuccessful(name);
        viewMgr().updateData(pop_establish_name, NameAccepted{});
        viewMgr().updateData(pop_name_change, NameAccepted{});
    });
}

void RoleCtrl::getRandomName(int gender, bool announce) {
    request(M_Auth::getRandomName, {.gender = gender}, [this, announce](const M_Auth::RetRandomName& reply) {
        getModel().setTenRandName(reply.randomName, announce);
    });
}

void RoleCtrl::changeIcon(int id, bool isFrame) {
    request(M_Role::changeIcon, id, [this, id, isFrame] {
        getModel().updateRoleHeadIcon(id, isFrame);
        viewMgr().showTip(isFrame ? "头像边框更换成功" : "头像更换成功");
        viewMgr().closeUI(firstInstance(pop_tx_change));
    });
}

void RoleCtrl::changeGender() {
    request(M_Role::changeGender, [this] {
        getModel().EVENT_GENDER_CHANGED.fire();
        viewMgr().showTip("转换性别成功");
    });
}

void RoleCtrl::exchangeGift(const std::string& code) {
    request(M_Role::exchangeGift, code, [] { viewMgr().updateData(pop_gift_convert, GiftAccepted{}); });
}

void RoleCtrl::problemFeedback(const std::string& text) {
    request(M_Role::problemFeedback, text, [] {
        viewMgr().showTip("反馈成功");
        viewMgr().closeUI(firstInstance(pop_question_feedback));
    });
}

void RoleCtrl::getDetainData() {
    request(M_WanLiuYe::getData,
            [](const M_WanLiuYe::DetainData& data) { viewMgr().updateData(pop_detainment_main, data); });
}

void RoleCtrl::reqGetGameSetup() {
    request(M_GameSetup::getGameSetup,
            [this](const M_GameSetup::SetupList& reply) { getModel().onGetGameSetup(reply); });
}

void RoleCtrl::reqSetGameSetup(const M_GameSetup::Setup& entry) {
    if (!canSaveGameSetup()) return printErr("RoleCtrl:reqSetGameSetup session not ready");
    requestQuietly(M_GameSetup::setGameSetup, entry, [this, entry] { getModel().onSetGameSetup(entry); });
}

void RoleCtrl::reqTitleInfo() {
    request(M_Title::reqTitleInfo, [this](const M_Title::TitleInfo& info) {
        getModel().setTitleInfo(info);
        RoleModel::showTitleTipsLogin(info);
        viewMgr().updateData(sys_title, TitlesChanged{});
        viewMgr().updateData(sys_wear, TitlesChanged{});
        viewMgr().updateData(pop_detailed_display, TitlesChanged{});
    });
}

void RoleCtrl::putOnTitle(int titleId) {
    request(M_Title::putOnTitle, titleId, [] {
        viewMgr().showTip("称号穿戴成功");
        viewMgr().closeUI(sys_wear);
    });
}

void RoleCtrl::getTargetNum(TitleDetailArgs title) {
    const TitleRow& row = config<TitleRow>().at(title.titleId);
    title.name = row.name;
    const Window<TitleDetailArgs> window = row.desc ? pop_detailed_display : pop_detailed_nodisplay;
    request(M_Title::getTargetNum, title.titleId, [this, window, title](const M_Title::TargetNum& progress) {
        getModel().setTargetNum(progress);
        viewMgr().showUI(window, title);
    });
}

void RoleCtrl::onTitleChange(const M_Title::TitleInfo& change) {
    if (battleGuard().getIsInBatter()) {
        getModel().updateBattleTitleInfo(change);
    } else {
        getModel().updateTitleInfo(change);
        RoleModel::showTitleTips(change);
    }
    viewMgr().updateData(sys_wear, TitlesChanged{});
}

void RoleCtrl::reqLevelList() {
    request(M_WXSL::reqLevelList, [this](const M_WXSL::LevelList& list) { getModel().setShiLianList(list); });
}

void RoleCtrl::reqShiLianResult(int levelId) {
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onFought = [this](const M_WXSL::TrialResult& result) { onTrialFought(result); };
    request(M_WXSL::startBattle, levelId, onFought, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void RoleCtrl::onTrialFought(M_WXSL::TrialResult result) {
    service<RoleHooks>().playTrial(result);
    result.report.unset();
    getModel().setShiLianResult(result);
    viewMgr().updateData(pop_choice_difficulty, TrialChanged{});
    viewMgr().updateData(sys_tempering_main, TrialChanged{});
}

void RoleCtrl::reqFirstReward(const GoodsAmounts& rewards) {
    request(M_WXSL::reqFirstReward, [this, rewards] {
        getModel().setFirstReward();
        showGoodsGained(rewards);
    });
}

}  // namespace cloudstep
