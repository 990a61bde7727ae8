// The alliance's traffic with the server: joining and leaving, the details, members, halls and posts, and the pushes
// that the server sends about them. Every reply goes into the alliance model.
#pragma once

#include <functional>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/social/guild/guild_model.h"

namespace cloudstep {

struct BubbleEntry;

// The bubble of a friend's invitation into their alliance; accepting it joins with `join`.
BubbleEntry invitationBubble(const M_Guild::Invitation& invitation, Callback<std::int64_t> join);

class GuildCtrl : public Ctrl<GuildModel> {
public:
    void init();

    void createGuild(const M_Guild::Creation& creation);
    void reqRecommendGuild();
    void reqApplyList();
    void searchGuild(const std::string& name);
    void applyJoin(std::int64_t guildId);
    void repealApply(std::int64_t guildId);
    void fastJoin(std::int64_t guildId);
    // `onJoined` runs once the player is in: the chat in which the link was tapped leaves.
    void joinByLink(const std::string& token, Callback<> onJoined = {});
    void leaveGuild();
    void reqGuildDetail(std::optional<std::int64_t> guildId);
    void reqGuildMembers(const M_Guild::MemberQuery& query = {});
    void getPartMembers(int branch = 1);
    void reqAuditList();
    void agreeApplication(RoleId roleId);
    void refuseApplication(RoleId roleId);
    void inviteInGuild(RoleId roleId, const std::string& successTip);
    void modProperties(const M_Guild::Properties& changes);
    void changeGuildName(const std::string& name);
    void changeGuildIcon(std::int64_t iconId);
    void reqGuildDTS();
    void sendInviteLink(const M_Guild::InviteLink& link);
    // The alliance mail, to every member.
    void sendMessage(const std::string& text);

    void getTechnologrData();
    // Raises the technology of that kind a level; the new levels come with the next technology data.
    void reqTechnologyUpLv(int kind);

    void appoint(const M_Guild::Appointment& appointment, int showType = 0);
    void transferPos(const M_Guild::Appointment& appointment, int showType = 0);
    void changeBranch(const M_Guild::BranchMove& move);
    void removePosition(RoleId memberId);
    void expelMember(RoleId memberId);

private:
    // After a post changes hands: the members first.
    void refreshA(std::string_view tip);
    // After a member moves or goes: the details first.
    void refreshB(std::string_view tip);
    void refreshAll(std::optional<std::int64_t> guildId);
    std::optional<std::int64_t> roleGuildId() const;

    bool _hadFirstDetail = false;
};

}  // namespace cloudstep
