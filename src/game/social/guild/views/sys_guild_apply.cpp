// The application screen of a player without an alliance: the recommended alliances, a search and the player's own
// applications, with quick join, founding one and the wait after a leave.
#include "game/common/bars/tab_bar.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Runs three tabbed lists of alliances: recommended, found by search, and applied to. Choosing a
// tab shows its page, builds its list on the first visit and, except for search, sends a request;
// the answer comes back as a model event naming the list that changed, and listChanged copies that
// list from the model into the view. Tabs count from 1 while the arrays count from 0, so each
// lookup uses tab - 1. A recommended answer also restarts the countdown that holds after leaving
// an alliance. Joining or the model's exit event closes the screen.
constexpr int kApplicationCap = 5;

class SysGuildApply : public View<> {
    void initWidget() override {
        // chooseTab indexes both arrays, so they are filled before the tab bar receives its
        // callback.
        _pages = {widget("pnlTj"), widget("pnlSearch"), widget("pnlSq")};
        _listParents = {widget("pnlTjList"), widget("pnlSearchList"), widget("pnlSqList")};
        child<TabBar>("nodeTop").setTabs({"推荐道盟", "搜索道盟", "申请列表"},
                                         guard([this](int tab) { chooseTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btnCreate", [] { viewMgr().showUI(pop_guild_create); });
        onClick("btnQuick", [] {
            // Takes the first recommended alliance, in list order, that admits without an
            // application. The return skips the tip, which is left for an empty list or one
            // without such an alliance.
            for (const GuildEntry& entry : model<GuildModel>().getTjGuilds()) {
                if (entry.fastJoin) return ctrl<GuildCtrl>().fastJoin(entry.guildId);
            }
            viewMgr().showTip("尚未有合适的道盟可加入，请稍后再试");
        });
        onClick("btnSearch", [this] {
            const std::string name = _input->getText();
            if (name.empty()) return viewMgr().showTip("请输入搜索道盟名称");
            ctrl<GuildCtrl>().searchGuild(name);
        });
        GuildModel& guild = model<GuildModel>();
        addModelEvent(guild.EVENT_UPDATE_APPLY, [this](ApplyList list) { listChanged(list); });
        addModelEvent(guild.EVENT_JOINED, [this] { close(); });
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Tab 2, for example, shows page 1 and uses list 1. The list must exist before the request
    // goes out, because setList drops entries for a list that has no view yet.
    void chooseTab(int tab) {
        _tab = tab;
        for (size_t page = 0; page < _pages.size(); ++page) _pages[page]->setVisible(static_cast<int>(page) == tab - 1);
        ListOf<GuildEntry>& list = _lists.at(static_cast<size_t>(tab - 1));
        if (!list.view()) {
            // The filler captures the tab by value, so each list keeps its own set of buttons
            // whichever tab is chosen later.
            list.create(
                *this,
                {.parent = _listParents.at(static_cast<size_t>(tab - 1)).get(), .cell = _pnlRow.get(), .interval = 6},
                [tab](TableViewCell& row, const GuildEntry& entry, int) { fillRow(row, entry, tab); });
        }
        if (tab == 1) ctrl<GuildCtrl>().reqRecommendGuild();
        if (tab == 3) ctrl<GuildCtrl>().reqApplyList();
    }

    // One of the three buttons shows per row: cancel on tab 3, otherwise join or apply depending
    // on fastJoin. The handlers keep a copy of the id, since entry is only a reference.
    static void fillRow(TableViewCell& row, const GuildEntry& entry, int tab) {
        fillGuildRow(row, entry);
        const std::int64_t guildId = entry.guildId;
        row.widget("btnJoin").setVisible(tab != 3 && entry.fastJoin);
        row.widget("btnApply").setVisible(tab != 3 && !entry.fastJoin);
        row.widget("btnCancel").setVisible(tab == 3);
        row.onClick("btnJoin", [guildId] { ctrl<GuildCtrl>().fastJoin(guildId); });
        row.onClick("btnApply", [guildId] { ctrl<GuildCtrl>().applyJoin(guildId); });
        row.onClick("btnCancel", [guildId] { ctrl<GuildCtrl>().repealApply(guildId); });
    }

    void listChanged(ApplyList list) {
        GuildModel& guild = model<GuildModel>();
        switch (list) {
            case ApplyList::recommended: startWait(); return setList(1, guild.getTjGuilds());
            // No search result at all is shown as an empty list.
            case ApplyList::search: return setList(2, guild.getSearchGuild().value_or(std::vector<GuildEntry>()));
            case ApplyList::applied: {
                const std::vector<GuildEntry>& applied = guild.getSqGuilds();
                // The cap is only the second figure of this label; nothing here compares the count
                // with it before applying.
                _txtApplyNum->setString(fillText("申请数量：$1/$2", applied.size(), kApplicationCap));
                _listParents[2]->setVisible(!applied.empty());
                _pnlEmpty->setVisible(applied.empty());
                return setList(3, applied);
            }
        }
    }

    // Entries for a tab not opened yet are dropped without loss for tabs 1 and 3, as opening those
    // asks again.
    void setList(int tab, const std::vector<GuildEntry>& entries) {
        ListOf<GuildEntry>& list = _lists.at(static_cast<size_t>(tab - 1));
        if (list.view()) list.set(entries);
    }

    // Shows how long the player must still wait before joining, or hides the panel when rejoinWait
    // gives nothing. The old timer is cancelled before that early return, so a countdown from an
    // earlier answer cannot go on.
    void startWait() {
        const RoleDetail& role = model<RoleModel>().getDetailInfo();
        const std::int64_t lastLeave = role.lastLeaveGuildTime;
        const std::optional<std::int64_t> wait =
            rejoinWait(role.leaveGuildCount, lastLeave, model<RoleModel>().getServerTime());
        cancelTimer("wait");
        _pnlWait->setVisible(wait.has_value());
        if (!wait) return;
        // Keeping the end time instead of a counter means a late tick cannot make the figure
        // drift: at server time 1000 with 90 s to wait the end is 1090, so a tick at 1030 shows 60
        // s and one at 1090 hides the panel.
        const std::int64_t until = model<RoleModel>().getServerTime() + *wait;
        const auto tick = [this, until] {
            const std::int64_t left = until - model<RoleModel>().getServerTime();
            if (left <= 0) {
                cancelTimer("wait");
                return _pnlWait->setVisible(false);
            }
            _txtWait->setString("加入道盟倒计时: " + countdownText(left));
        };
        // Writes the first figure at once, as the repeating timer comes only after a second.
        tick();
        timerRepeats(1, "wait", tick);
    }

    int _tab = 1;
    std::array<ListOf<GuildEntry>, 3> _lists;
    std::array<Weak<Widget>, 3> _pages;
    std::array<Weak<Widget>, 3> _listParents;
    Found<Widget> _pnlRow{this, "pnlRow"};
    Found<ChatInputTextView> _input{this, "imgInput"};
    Found<Text> _txtApplyNum{this, "txtApplyNum"};
    Found<Widget> _pnlEmpty{this, "pnlEmpty"};
    Found<Widget> _pnlWait{this, "pnlWait"};
    Found<Text> _txtWait{this, "txtWait"};
};

}  // namespace

VIEW_CLASS(sys_guild_apply, SysGuildApply, {.desc = "道盟申请", .wtype = VC::SYSTEM})

}  // namespace cloudstep
