/*
 * Sends the alliance's requests to the server and feeds the replies and pushes into GuildModel,
 * whose events tell the screens to redraw. Requests for details, members, halls and technology
 * note the player's alliance id when they are sent, and a reply is dropped if that id has changed
 * by the time it arrives. Where a success reply carries no data, the handler either writes the
 * accepted value into the model itself or asks for fresh data. Changes of posts and membership end
 * in refreshA or refreshB, which reload the member lists and then announce the change.
 */
#include "game/social/guild/guild_ctrl.h"

#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/guild_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/guild.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// Must run before the pushes matter: the subscriptions made here are what carries server pushes
// and role events into the model and the windows.
void GuildCtrl::init() {
    addEvent(M_Guild::onAgreeApply, [](const std::string& guildName) {
        viewMgr().showUI(pop_two_btn, {.desc = fillText("你向$1的入盟申请已被通过，快点前往大家庭和大家会合吧。",
                                                        escapeText(guildName)),
                                       .title = "加入联盟",
                                       .btnStr = {"取消", "确认"},
                                       .cb2 = [] { viewMgr().showUI(sys_guild_main); }});
    });
    addEvent(M_Guild::onFriendInvite, [this](const M_Guild::Invitation& invitation) {
        // A blank push carries no invitation, so no bubble is raised for it.
        if (invitation.blank()) return;
        // Accepting the bubble goes through fastJoin, so an invited player enters at once instead
        // of filing an application.
        addPao("yaoqingDM", invitationBubble(invitation, guard([this](std::int64_t guildId) { fastJoin(guildId); })));
    });
    // Passes the model's update on to the bars, which listen to their own hook and not to the
    // alliance model.
    getModel().EVENT_UPDATE_GUILD.subscribe(guard([] { barHooks().EVENT_UPDATE_GUILD.fire(); }));
    addEvent(M_Guild::onSynGuildData, [this](const GuildDetails& changes) {
        // The push is merged first, so the details already name the new post holders when the
        // member list is asked for again.
        getModel().OnUpdateGuildData(changes);
        // Who holds the posts changed: the members say who leads and who captains a hall, which decide what the
        // member rows offer.
        if (changes.chief.has() || changes.viceChief.has() || changes.leaderName.has()) reqGuildMembers();
    });
    // This follows the role losing its alliance, whatever the cause. The alliance views are told
    // to go first, then the open window is closed, and only then is the main screen shown.
    model<RoleModel>().EVENT_EXIT_GUILD.subscribe(guard([this] {
        getModel().onExitGuildView();
        viewMgr().closePopView();
        viewMgr().showTip("已退出道盟");
        viewMgr().showUI(sys_main);
    }));
}

BubbleEntry invitationBubble(const M_Guild::Invitation& invitation, Callback<std::int64_t> join) {
    // The id is copied out because the accept callback runs later, when the invitation passed by
    // reference may be gone.
    const std::int64_t guildId = invitation.guildId;
    // An invitation without a quality is coloured as quality 1.
    const std::string colour(getQuality16Color(invitation.quality.orElse(1)));
    TeamInvite team{
        .name = *invitation.guildName,
        .level = fillText("$1级", *invitation.guildLv),
        .iconFrame = "res/csbimages/common/tongyong_0068.png",
        .icon = fillText("res/csbimages/guild/$1.png", GuildModel::getGuildIcon(invitation.guildIcon)),
        .descMarkup = fillText("上仙，您的好友<font size='22' color='$1'>$2</font>邀请您加入道盟"
                               "<font size='22' color='#CE1CBB'>$3</font>，是否加入？",
                               colour, escapeText(*invitation.friendName), escapeText(*invitation.guildName)),
        .count = fillText("$1/$2", *invitation.memberCount, getSumMember(invitation.guildLv))};
    // The count above reads as members over the cap for the alliance's level: 12 members with a
    // cap of 40 give "12/40".
    return {.team = team, .accept = [join, guildId] { join(guildId); }};
}

std::optional<std::int64_t> GuildCtrl::roleGuildId() const {
    return model<RoleModel>().getGuildId();
}

void GuildCtrl::createGuild(const M_Guild::Creation& creation) {
    // The details go into the model before EVENT_JOINED fires, so listeners and the window opened
    // last already find the new alliance there.
    request(M_Guild::createGuild, creation, [this](const GuildDetails& details) {
        viewMgr().showTip("创建道盟成功");
        getModel().updateGuildDetails(details);
        getModel().EVENT_JOINED.fire();
        viewMgr().showUI(sys_guild_info);
    });
}

void GuildCtrl::reqRecommendGuild() {
    request(M_Guild::reqRecommendGuild,
            [this](const M_Guild::EntryList& reply) { getModel().updateTjGuilds(*reply.list); });
}

void GuildCtrl::reqApplyList() {
    request(M_Guild::reqApplyList, [this](const M_Guild::EntryList& reply) { getModel().updateSqGuilds(*reply.list); });
}

void GuildCtrl::searchGuild(const std::string& name) {
    request(M_Guild::searchGuild, name, [this](const M_Guild::EntryList& reply) {
        // A list that is present but empty means nothing matched: the player gets a tip and the
        // earlier results stay. A reply without any list goes on as nullopt and replaces them.
        if (reply.list.has() && reply.list->empty()) return viewMgr().showTip("不存在该道盟请重新输入");
        getModel().updateSearchGuild(reply.list.has() ? std::optional(*reply.list) : std::nullopt);
    });
}

void GuildCtrl::applyJoin(std::int64_t guildId) {
    // The success reply names no alliance, so the id asked for is captured and used to take the
    // entry off the recommended list.
    request(M_Guild::applyJoin, guildId, [this, guildId] {
        viewMgr().showTip("申请成功");
        getModel().removeOneTjGuilds(guildId);
    });
}

void GuildCtrl::repealApply(std::int64_t guildId) {
    // Mirrors applyJoin on the other list: the entry leaves the applied ones once the server has
    // confirmed the withdrawal.
    request(M_Guild::repealApply, guildId, [this, guildId] {
        viewMgr().showTip("撤销成功");
        getModel().removeOneSqGuilds(guildId);
    });
}

void GuildCtrl::fastJoin(std::int64_t guildId) {
    // Follows the same order as createGuild but opens the main alliance window; invitation bubbles
    // end here too.
    request(M_Guild::fastJoin, guildId, [this](const GuildDetails& details) {
        viewMgr().showTip("直接加入成功");
        getModel().updateGuildDetails(details);
        getModel().EVENT_JOINED.fire();
        viewMgr().showUI(sys_guild_main);
    });
}

void GuildCtrl::joinByLink(const std::string& token, Callback<> onJoined) {
    // The callback runs after the model holds the alliance and before the reloads are sent. The id
    // for the reload comes from the reply itself, not from the role model.
    request(M_Guild::joinByLink, token, [this, onJoined](const GuildDetails& details) {
        getModel().updateGuildDetails(details);
        getModel().EVENT_JOINED.fire();
        if (onJoined) onJoined();
        refreshAll(*details.guildId);
        getTechnologrData();
    });
}

void GuildCtrl::refreshAll(std::optional<std::int64_t> guildId) {
    reqGuildDetail(guildId);
    reqGuildMembers();
    reqGuildDTS();
}

void GuildCtrl::leaveGuild() {
    // Only resets the level and tells the alliance views to go. The closing of the window, the tip
    // and the main screen belong to the EVENT_EXIT_GUILD handler in init.
    request(M_Guild::leaveGuild, [this] {
        getModel().setLeavelGuild();
        getModel().EVENT_EXIT_VIEW.fire();
    });
}

void GuildCtrl::reqGuildDetail(std::optional<std::int64_t> guildId) {
    // Without an alliance there is nothing to ask about.
    if (!guildId) return;
    request(M_Guild::reqGuildDetail, *guildId, [this, guildId](const GuildDetails& details) {
        // A reply for an alliance the player has left meanwhile changes nothing.
        if (roleGuildId() != guildId) return;
        getModel().updateGuildDetails(details);
        // exchange returns the old flag, so the hook runs for the first accepted details alone. A
        // reply dropped above returns before this line and does not use up that first time.
        if (std::exchange(_hadFirstDetail, true)) return;
        if (const auto& hook = service<GuildHooks>().onFirstDetail) hook();
    });
}

void GuildCtrl::reqGuildMembers(const M_Guild::MemberQuery& query) {
    // The id is taken at sending time. If the player moves from alliance 7 to 9 while the request
    // is under way, 9 is not 7 and the old list is ignored.
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_Guild::reqGuildMembers, query, [this, asked](const M_Guild::MemberList& reply) {
        if (roleGuildId() == asked) getModel().updateGMembers(*reply.list);
    });
}

void GuildCtrl::getPartMembers(int branch) {
    const std::optional<std::int64_t> asked = roleGuildId();
    // The hall number is captured because the reply is stored under the hall that was asked for.
    const auto onHall = [this, asked, branch](const M_Guild::MemberList& reply) {
        if (roleGuildId() == asked) getModel().setPartMembers(*reply.list, branch);
    };
    request(M_Guild::reqGuildMembers, {.branch = branch}, onHall, [this](ErrorCode code) {
        // When the alliance no longer exists the halls are emptied, so that the lists stop showing
        // old members. The error is shown in either case.
        if (code == GuildError::guildNotExists) getModel().setGuildNoExists();
        showErrorMsg(code);
    });
}

void GuildCtrl::reqAuditList() {
    request(M_Guild::reqAuditList,
            [this](const M_Guild::ApplicantList& reply) { getModel().updateAMembers(*reply.list); });
}

void GuildCtrl::agreeApplication(RoleId roleId) {
    // Accepting and refusing both just take the applicant off the list; a newly accepted member
    // shows up with the next member list.
    request(M_Guild::agreeApplication, roleId, [this, roleId] { getModel().removeOneAMembers(roleId); });
}

void GuildCtrl::refuseApplication(RoleId roleId) {
    request(M_Guild::refuseApplication, roleId, [this, roleId] { getModel().removeOneAMembers(roleId); });
}

void GuildCtrl::inviteInGuild(RoleId roleId, const std::string& successTip) {
    // The tip is copied into the callback, since the caller's string may be gone when the reply
    // comes.
    request(M_Guild::inviteInGuild, roleId, [successTip] { viewMgr().showTip(successTip); });
}

void GuildCtrl::modProperties(const M_Guild::Properties& changes) {
    // The reply returns nothing, so the changes sent are kept and applied to the model once the
    // server has accepted them. On failure the model keeps its old values.
    request(M_Guild::modProperties, changes, [this, changes] { getModel().setOnModProperties(changes); });
}

void GuildCtrl::changeGuildName(const std::string& name) {
    // The new name reaches the model only on success, so a refused name is never displayed as the
    // alliance's own.
    request(M_Guild::changeGuildName, name, [this, name] {
        getModel().updateGuildName(name);
        viewMgr().showTip("道盟更名成功");
    });
}

void GuildCtrl::changeGuildIcon(std::int64_t iconId) {
    request(M_Guild::changeGuildIcon, iconId, [this, iconId] { getModel().updateGuildIcon(iconId); });
}

void GuildCtrl::reqGuildDTS() {
    request(M_Guild::reqGuildDTS, [this](const M_Guild::LogLines& reply) { getModel().setDtsData(*reply.list); });
}

void GuildCtrl::getTechnologrData() {
    const std::optional<std::int64_t> asked = roleGuildId();
    // Without an alliance no request goes out, and the technology held in the model stays as it
    // is.
    if (!asked) return;
    request(M_Guild::getTechnologrData, [this, asked](const M_Guild::TechnologyList& reply) {
        if (roleGuildId() == asked) getModel().setTechnologrData(reply);
    });
}

void GuildCtrl::reqTechnologyUpLv(int kind) {
    // The event fires before new levels are stored, so a listener reading the model here still
    // gets the old level. setTechnologrData fires the same event again when the data arrives.
    request(M_Guild::reqTechnologyUpLv, kind, [this] {
        viewMgr().showTip("鼎纹升级成功");
        getModel().EVENT_DINGWEN.fire();
    });
}

void GuildCtrl::sendMessage(const std::string& text) {
    request(M_Guild::sendMessage, text, [this] {
        viewMgr().showTip("发送成功");
        reqGuildDetail(roleGuildId());
    });
}

void GuildCtrl::sendInviteLink(const M_Guild::InviteLink& link) {
    // Stamps the sending time locally, so the wait for the next link can be counted without
    // loading the details again.
    request(M_Guild::sendInviteLink, link, [this] {
        viewMgr().showTip("发送成功");
        getModel().setLastSendInviteTime();
    });
}

void GuildCtrl::refreshA(std::string_view tip) {
    reqGuildMembers();
    reqGuildDetail(roleGuildId());
    // Each hall is a separate request, so its list is replaced on its own when its reply comes.
    for (int branch = 1; branch <= GuildConst::kBranches; ++branch) getPartMembers(branch);
    viewMgr().showTip(tip);
    // Fires once the requests are sent, not once they are answered: listeners must take the new
    // lists from the model's own events.
    getModel().EVENT_POSTS_CHANGED.fire();
}

void GuildCtrl::refreshB(std::string_view tip) {
    reqGuildDetail(roleGuildId());
    reqGuildMembers();
    for (int branch = 1; branch <= GuildConst::kBranches; ++branch) getPartMembers(branch);
    viewMgr().showTip(tip);
    getModel().EVENT_POSTS_CHANGED.fire();
}

void GuildCtrl::appoint(const M_Guild::Appointment& appointment, int showType) {
    // Type 1 words the tip as a transfer and any other value, the default 0 included, as an
    // appointment; the reload is the same.
    request(M_Guild::appoint, appointment, [this, showType] { refreshA(showType == 1 ? "转让成功" : "任命成功"); });
}

void GuildCtrl::transferPos(const M_Guild::Appointment& appointment, int showType) {
    request(M_Guild::transferPos, appointment, [this, showType] { refreshA(showType == 1 ? "转让成功" : "任命成功"); });
}

void GuildCtrl::changeBranch(const M_Guild::BranchMove& move) {
    request(M_Guild::changeBranch, move, [this] { refreshB("换堂成功"); });
}

void GuildCtrl::removePosition(RoleId memberId) {
    request(M_Guild::removePosition, {.memberId = memberId}, [this] { refreshB("撤除成功"); });
}

void GuildCtrl::expelMember(RoleId memberId) {
    request(M_Guild::expelMember, memberId, [this] { refreshB("逐出成功"); });
}

}  // namespace cloudstep
