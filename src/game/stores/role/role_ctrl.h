// The role's traffic with the server: its detail, name and head, its settings, its titles and the elements trial.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_windows.h"
#include "pb/wanliuye.h"

namespace cloudstep {

class RoleCtrl : public Ctrl<RoleModel> {
public:
    void init();

    void getDetailInfo(Callback<> onDone = {}, Callback<> onFailed = {});
    void changeName(const std::string& name, Callback<> onNamed);
    void getRandomName(int gender, bool announce);
    void changeIcon(int id, bool isFrame, Callback<> onChanged = {});
    void changeGender();
    void exchangeGift(const std::string& code, Callback<> onAccepted = {});
    void problemFeedback(const std::string& text, Callback<> onSent = {});
    void getDetainData(Callback<M_WanLiuYe::DetainData> onData);

    void reqGetGameSetup();
    bool canSaveGameSetup() const { return isConnected(); }
    void reqSetGameSetup(const M_GameSetup::Setup& entry);

    void reqTitleInfo();
    void putOnTitle(int titleId, Callback<> onWorn = {});
    // Fetches the title's progress, then opens its details.
    void getTargetNum(TitleDetailArgs title);
    // Announces the title changes held during the battle that ended.
    void showBattleTitleTips();

    void reqLevelList();
    void reqShiLianResult(int levelId);
    void reqFirstReward(const GoodsAmounts& rewards);
    // At the end of a trial battle: the first reward, if the trial brought one.
    void showShiLianView();

private:
    void onTitleChange(const M_Title::TitleInfo& change);
    void onTrialFought(M_WXSL::TrialResult result);
};

}  // namespace cloudstep
