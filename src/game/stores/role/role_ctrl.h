// The role's traffic with the server: its detail, name and head, its settings, its titles and the elements trial.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_windows.h"

namespace cloudstep {

class RoleCtrl : public Ctrl<RoleModel> {
public:
    void init();

    void getDetailInfo(Callback<> onDone = {}, Callback<> onFailed = {});
    void changeName(const std::string& name);
    void getRandomName(int gender, bool announce);
    void changeIcon(int id, bool isFrame);
    void changeGender();
    void exchangeGift(const std::string& code);
    void problemFeedback(const std::string& text);
    void getDetainData();

    void reqGetGameSetup();
    bool canSaveGameSetup() const { return isConnected(); }
    void reqSetGameSetup(const M_GameSetup::Setup& entry);

    void reqTitleInfo();
    void putOnTitle(int titleId);
    // Fetches the title's progress, then opens its details.
    void getTargetNum(TitleDetailArgs title);

    void reqLevelList();
    void reqShiLianResult(int levelId);
    void reqFirstReward(const GoodsAmounts& rewards);

private:
    void onTitleChange(const M_Title::TitleInfo& change);
    void onTrialFought(M_WXSL::TrialResult result);
};

}  // namespace cloudstep
