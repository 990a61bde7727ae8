// The alliance's red packets in three tabs: the alliance's packets to take or look at, the player's own to send or
// open, and the tasks that grant packets.
#include "engine/widgets/image.h"
#include "game/base/task_config.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Runs one screen with three lists, of which only the chosen tab's is visible. Choosing a tab
// empties the lists and sends that tab's request; the model's update events then call redraw(),
// which fills the current tab from what the model has stored. The row fillers decide which buttons
// a packet or task offers, and the taps lead on to the windows that send, open or show a packet.
constexpr SystemId kGuildRedHelp{1040};

// The picture type is passed apart from the row: the two packet lists give the packet's own
// packetType, the task list the config row's.
void fillPacket(TableViewCell& row, const RedPacketRow& conf, int packetType) {
    row.image("imgPacket").loadTexture(packetPicture(packetType, PacketPicture::row));
    row.text("txtText").setString(conf.text);
    row.text("txtTotal").setString(fillText("x$1", conf.total));
}

class SysGuildRed : public View<> {
    void initWidget() override {
        _empty = widget("pnlNull");
        _txtEmpty = text("txtNull");
        // Tabs count from 1 and the array from 0, so pnlList1 is _lists[0].
        for (int tab = 1; tab <= 3; ++tab) _lists[tab - 1] = widget(fillText("pnlList$1", tab));
        _guild.create(*this, {.parent = _lists[0].get(), .cell = &widget("pnlGuildRow"), .interval = 16},
                      [this](TableViewCell& row, const RedPacket& packet, int) { fillGuildRow(row, packet); });
        _mine.create(*this, {.parent = _lists[1].get(), .cell = &widget("pnlMyRow"), .interval = 16},
                     [this](TableViewCell& row, const RedPacket& packet, int) { fillMyRow(row, packet); });
        _tasks.create(*this, {.parent = _lists[2].get(), .cell = &widget("pnlTaskRow"), .interval = 16},
                      [](TableViewCell& row, const RedPacketTask& task, int) { fillTaskRow(row, task); });
        auto& tabs = child<TabBar>("nodeTopBar");
        pushRedDot(tabs.tab(1));
        tabs.setTabs({"道盟红包", "我的红包", "获取红包"}, guard([this](int tab) { chooseTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btnHelper", [] { viewMgr().showUI(pop_game_tips, {.systemId = kGuildRedHelp}); });
        RedPacketModel& packets = model<RedPacketModel>();
        refreshOn(packets.EVENT_UPDATE_REDGUILD, packets.EVENT_UPDATE_MYRED, packets.EVENT_UPDATE_REDTASKS);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // The lists are emptied and the empty notice hidden before the request goes out, so neither
    // old rows nor a false "nothing here" stands while the reply is on its way.
    void chooseTab(int tab) {
        _tab = tab;
        for (int each = 1; each <= 3; ++each) _lists[each - 1]->setVisible(each == tab);
        _guild.set({});
        _mine.set({});
        _tasks.set({});
        _empty->setVisible(false);
        RedPacketCtrl& packets = ctrl<RedPacketCtrl>();
        if (tab == 1) {
            // The visit puts out the tab's badge. The next EVENT_UPDATE_REDGUILD works it out
            // again and relights it if a sent packet still has no share of the player's.
            redDots().cleanRedDotId(redDots().idOf(getUiName(), "imgBtn1"), true);
            packets.reqGuildRedPackets();
        } else if (tab == 2) {
            packets.reqMyRedPackets();
        } else {
            packets.reqRedPacketTasks();
        }
    }

    void redraw() override {
        const RedPacketModel& packets = model<RedPacketModel>();
        size_t shown = 0;
        // Tells a list that has not arrived from one that arrived empty: the notice shows only
        // when the data is there and leaves no rows.
        bool known = false;
        // An update meant for another tab also lands here, and then merely redraws the current one
        // from its stored data.
        if (_tab == 1 && packets.getGuildRedPackets()) {
            _guild.set(guildPacketsTab(*packets.getGuildRedPackets()->list), true);
            shown = _guild.size();
            known = true;
        } else if (_tab == 2 && packets.getMyRedPackets()) {
            _mine.set(myPacketsTab(*packets.getMyRedPackets()->list), true);
            shown = _mine.size();
            known = true;
        } else if (_tab == 3 && packets.getRedPacketTasks()) {
            _tasks.set(packetTasksTab(*packets.getRedPacketTasks()->list), true);
            shown = _tasks.size();
            known = true;
        }
        _empty->setVisible(known && shown == 0);
        _txtEmpty->setString(_tab == 1 ? "暂无道盟红包" : "暂无自己的红包");
    }

    void fillGuildRow(TableViewCell& row, const RedPacket& packet) {
        const RedPacketRow* conf = packetRow(packet.confId);
        if (!conf) return;
        fillPacket(row, *conf, packet.packetType);
        row.text("txtName").setString(*packet.nickname);
        const PacketStatus status = statusOf(packet);
        // Exactly one of the three widgets shows. A sent packet without the player's share offers
        // btnGet; a sent one already taken, or a closed one, offers btnLook; an unsent one gets
        // the stamp.
        const bool canTake = status == PacketStatus::sent && !packet.got;
        const bool canLook = !canTake && status != PacketStatus::unsent;
        row.widget("btnGet").setVisible(canTake);
        row.widget("btnLook").setVisible(canLook);
        row.widget("imgStamp").setVisible(!canTake && !canLook);
        // The taps capture the packet by value, because the list can be replaced before the player
        // taps.
        row.onClick("btnGet", [packet] { viewMgr().showUI(pop_guild_open_red, {.redData = packet, .getType = 1}); });
        row.onClick("btnLook", [this, packet] {
            // The receipts window opens from the callback, with openType 1 so that it reads the
            // look just stored.
            ctrl<RedPacketCtrl>().checkPacket(packet.packetId, guard([packet] {
                                                  viewMgr().showUI(pop_get_redvalue, {.openType = 1, .info = packet});
                                              }));
        });
    }

    void fillMyRow(TableViewCell& row, const RedPacket& packet) {
        const RedPacketRow* conf = packetRow(packet.confId);
        if (!conf) return;
        fillPacket(row, *conf, packet.packetType);
        // Closed and opened packets were left out by myPacketsTab(), so a row here is either sent
        // and ready to open or still to be sent.
        const bool sent = statusOf(packet) == PacketStatus::sent;
        row.widget("btnOpen").setVisible(sent);
        row.widget("btnSend").setVisible(!sent);
        // getType 2 makes the open window request the player's own list again after the share is
        // taken.
        row.onClick("btnOpen", [packet] { viewMgr().showUI(pop_guild_open_red, {.redData = packet, .getType = 2}); });
        row.onClick("btnSend", [packet] { viewMgr().showUI(pop_set_red, {.redData = packet}); });
    }

    static void fillTaskRow(TableViewCell& row, const RedPacketTask& task) {
        // A task's id is also the id of the packet row it grants, so its text, total and condition
        // come from the packet table.
        const RedPacketRow* conf = packetRow(task.taskId);
        if (!conf) return;
        const RedPacketRow& shown = *conf;
        fillPacket(row, shown, shown.packetType);
        Text& last = row.text("txtTime");
        // The last time is shown only for a repeatable task that has one; the text is set under
        // the same test, so an absent time is never formatted.
        last.setVisible(shown.isRepeat && task.lastGetTime.has());
        if (last.isVisible()) {
            last.setString("上次获得时间：" + serverTime().getTimeStr("%Y.%m.%d", task.lastGetTime));
        }
        // A condition missing from the table leaves the text empty and the jump at a default
        // FunctionId.
        const TaskConditionRow* condition = config<TaskConditionRow>().find(shown.condId);
        row.text("txtCond").setString(condition ? condition->desc : std::string());
        row.widget("imgDone").setVisible(task.complete);
        row.widget("btnGo").setVisible(!task.complete);
        const FunctionId jump = condition ? condition->jumpId : FunctionId();
        row.onClick("btnGo", [jump] { ctrl<JumpCtrl>().jumpToFunction(jump); });
    }

    int _tab = 1;
    std::array<Weak<Widget>, 3> _lists;
    ListOf<RedPacket> _guild;
    ListOf<RedPacket> _mine;
    ListOf<RedPacketTask> _tasks;
    Weak<Widget> _empty;
    Weak<Text> _txtEmpty;
};

}  // namespace

VIEW_CLASS(sys_guild_red, SysGuildRed, {.desc = "道盟红包", .wtype = VC::SYSTEM})

}  // namespace cloudstep
