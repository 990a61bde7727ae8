// The Ziwei palace's traffic: the palace record, refreshes, searches, challenges and the token board, the teams
// with their room codes and invitations, and the pushes that keep a team in step between its players.
#pragma once

#include <optional>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/challenges/ziwei/ziwei_model.h"

namespace cloudstep {

class ZiweiCtrl : public Ctrl<ZiweiModel> {
public:
    void init();

    void reqZwgData();
    void refresh(const M_ZWG::RefreshRequest& request);
    void search();
    // `onRewardsRead` runs when the player closes the popup of the rewards won.
    void oneKeyChal(Callback<> onRewardsRead);
    void challenge();
    void combineXinwu();
    void removeXinwu(int place);
    void createTeam(int slot);
    void leaveTeam();
    void reqTeamData(const std::string& teamUid, std::optional<M_ZWG::ListEntry> entry = std::nullopt);
    void reqTeamList();
    // From chat a refusal is quiet, but a wrong room code opens the keypad.
    void joinTeam(const M_ZWG::JoinRequest& join, bool fromChat = false);
    void kickTeamMember(std::int64_t roleId);
    // `onListed` runs once the candidates are in the model.
    void reqInviteList(Callback<> onListed);
    void inviteFriend(std::int64_t roleId);
    void changePwd(std::optional<std::string> pwd);

private:
    void onJoined(const M_ZWG::Team& team);
    void onInvited(const M_ZWG::Invitation& invitation);
};

}  // namespace cloudstep
