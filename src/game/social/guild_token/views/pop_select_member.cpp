// The defender of one slot of a hall, chosen among the hall's members; the one who guards now comes first.
#include "engine/widgets/check_box.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/guild/guild_member_row.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lists the hall's members with at most one of them ticked. The tick lives in _picked as a role
// id, 0 for none, and not in the check boxes, so each row is drawn from it and a refresh brings
// all rows into line. Nothing is sent until btnSure calls confirm().
class PopSelectMember : public View<SelectMemberArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 8},
                     [this](TableViewCell& row, const GuildMember& member, int index) { fillRow(row, member, index); });
        std::vector<GuildMember> members =
            model<GuildModel>().getPartMembers(static_cast<int>(args().branch)).value_or(std::vector<GuildMember>{});
        std::set<std::string> defenders;
        for (const LingfuSlot& slot : args().loadList) {
            // The set takes the guards of every slot in this hall, whichever idx is being filled.
            if (slot.branch == args().branch && slot.defender.has()) defenders.insert(std::to_string(*slot.defender));
        }
        // Walks from the back and swaps a guard to the front: with A, B, C and C on guard the list
        // becomes C, B, A. An empty list skips the loop, so members[0] is never touched without an
        // entry.
        for (size_t at = members.size(); at-- > 0;) {
            if (defenders.contains(std::to_string(members[at].roleId->value()))) std::swap(members[at], members[0]);
        }
        // Remembered apart from the list, because fillRow sees one row at a time and uses it to
        // hide the check box of the first.
        _firstDefends = !members.empty() && defenders.contains(std::to_string(members[0].roleId->value()));
        _rows.set(std::move(members));
        widget("txtEmpty").setVisible(_rows.empty());
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void fillRow(TableViewCell& row, const GuildMember& member, int index) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        row.widget("imgOwnBg").setVisible(*member.roleId == model<RoleModel>().getRoleId());
        const bool defends = index == 0 && _firstDefends;
        row.widget("imgDefender").setVisible(defends);
        auto& pick = row.get<CheckBox>("chkPick");
        pick.setVisible(!defends);
        pick.setSelected(_picked == member.roleId->value());
        const std::int64_t roleId = member.roleId->value();
        // The id is captured by value rather than the member by reference, as the handler outlives
        // this call. Ticking a second row replaces the first pick, and the refresh clears the old
        // box; unticking sets the pick back to 0.
        pick.onEvent(guard([this, roleId](bool on) {
            _picked = on ? roleId : 0;
            _rows.refresh();
        }));
        const RoleId other = *member.roleId;
        const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
        onClick(row.widget("imgIcon"), [other, player] {
            if (other != model<RoleModel>().getRoleId()) viewMgr().showUI(pop_friend_msg, PlayerCard::of(player));
        });
    }

    void confirm() {
        // Without a pick the popup just closes, and the cooldown is not even read.
        if (_picked == 0) return close();
        // Any stored value above 0 refuses the change with a tip; the popup closes either way.
        if (TokenCooldowns::load().defender <= 0) {
            M_Lingfu::Defender defender{.branch = args().branch, .idx = args().idx, .memberId = _picked};
            // Set only when the caller named a token, so that the request otherwise leaves the
            // field unset.
            if (args().lingfuId) defender.lingfuId = *args().lingfuId;
            ctrl<TokenCtrl>().setLingfuDefender(defender);
        } else {
            viewMgr().showTip("更换守卫冷却中");
        }
        close();
    }

    ListOf<GuildMember> _rows;
    bool _firstDefends = false;
    std::int64_t _picked = 0;
};

}  // namespace

VIEW_CLASS(pop_select_member, PopSelectMember,
           {.desc = "选择守卫", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
