// The choice of a server before entering the game: the player's own, those to come and the rest by area.
#include "engine/widgets/list_view.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/login_windows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kAreaSize = 30;
// How the name of a role begins until its player has chosen one.
constexpr std::string_view kUnnamedRole = "拓荒者";

class PopServer : public View<> {
    struct Tab {
        enum Kind { Own, Coming, Area } kind;
        std::string name;
        std::int64_t startId = 0;
    };

    void initWidget() override {
        _auth = model<LoginModel>().getAuthInfo().value_or(AuthInfo{});
        std::stable_sort(_auth.roleInfoList.begin(), _auth.roleInfoList.end(),
                         [](const ServerEntry& a, const ServerEntry& b) { return a.lastLoginTime > b.lastLoginTime; });

        if (!_auth.roleInfoList.empty()) addTab({Tab::Own, "我的服务器"});
        if (!_auth.comingSoon.empty()) addTab({Tab::Coming, "即将开启"});
        const std::int64_t areas = (model<LoginModel>().getMaxSvrNums() + kAreaSize - 1) / kAreaSize;
        for (std::int64_t area = areas; area > 0; --area) {
            const std::int64_t first = (area - 1) * kAreaSize + 1;
            Widget& button = addTab({Tab::Area, fmt::format("{}-{}区", first, first + kAreaSize - 1), first});
            widget(button, "img_tag").setVisible(area == areas);
        }
        if (_tabs.empty()) return;
        select(0);
        if (_tabs.front().kind == Tab::Area) listInPairs("pnl_model3", _auth.serverList);
    }

    void initEventFunc() override {
        addModelEvent(model<LoginModel>().EVENT_UPDATE_SERLS, [this](const AreaServers& area) {
            if (!_tabs.empty() && _tabs[_selected].startId == area.startId) listInPairs("pnl_model3", area.serverList);
        });
    }

    Widget& addTab(const Tab& tab) {
        Widget& button = child<ListView>("ListView_1").pushBackClone(widget("pnl_model1"));
        text(button, "lbl_name").setString(tab.name);
        onClick(button, [this, index = _tabs.size(), tab] {
            select(index);
            if (tab.kind == Tab::Area) ctrl<LoginCtrl>().httpRequestChangeAreaForSerLs(tab.startId);
        });
        _tabs.push_back(tab);
        return button;
    }

    void select(size_t index) {
        const std::vector<Widget*> buttons = child<ListView>("ListView_1").getItems();
        image(*buttons[_selected], "img_sel").loadTexture("res/csbimages/login/denglu_0020.png");
        image(*buttons[index], "img_sel").loadTexture("res/csbimages/login/denglu_0019.png");
        _selected = index;
        text("lbl_serArea").setString(_tabs[index].name);
        if (_tabs[index].kind == Tab::Own) listInPairs("pnl_model2", _auth.roleInfoList);
        if (_tabs[index].kind == Tab::Coming) listComing();
    }

    ListView& emptyList() {
        ListView& list = child<ListView>("ListView_2");
        list.removeAllItems();
        list.jumpToTop();
        return list;
    }

    void listComing() {
        ListView& list = emptyList();
        for (const ServerEntry& server : _auth.comingSoon) {
            Widget& row = list.pushBackClone(widget("pnl_model4"));
            describe(row, server);
            const Date opens = serverTime().getTimeDate(server.open_time);
            const std::string when = fillText("$1月$2日$3时$4分", opens.month, opens.day, opens.hour, opens.min);
            text(row, "lbl_time").setString(when);
            // It cannot be chosen yet; a tap says so rather than nothing.
            onClick(row,
                    [name = server.name, when] { viewMgr().showTip(fillText("$1将于$2开启，敬请期待", name, when)); });
        }
    }

    void listInPairs(std::string_view rowModel, const std::vector<ServerEntry>& servers) {
        ListView& list = emptyList();
        const Widget& pattern = widget(rowModel);
        for (size_t first = 0; first < servers.size(); first += 2) {
            Widget& row = list.pushBackClone(pattern);
            offer(widget(row, "btn_item1"), servers[first]);
            if (first + 1 < servers.size()) {
                offer(widget(row, "btn_item2"), servers[first + 1]);
            } else {
                widget(row, "btn_item2").setVisible(false);
            }
        }
    }

    void offer(Widget& button, const ServerEntry& server) {
        describe(button, server);
        onClick(button, [this, server] {
            model<LoginModel>().updateLastServer(server);
            close();
        });
    }

    void describe(Widget& cell, const ServerEntry& server) {
        text(cell, "lbl_ser").setString(server.numberText());
        text(cell, "lbl_serName").setString(server.name);
        if (Image* status = cell.find<Image>("img_tag")) return status->loadTexture(RES_PATH_STATUS(server.status));
        text(cell, "lbl_level").setString(fmt::format("{}级", server.level));
        text(cell, "lbl_role").setString(server.nickname);
        text(cell, "lbl_role").setVisible(!server.nickname.empty() && !server.nickname.starts_with(kUnnamedRole));
    }

    AuthInfo _auth;
    std::vector<Tab> _tabs;
    size_t _selected = 0;
};

}  // namespace

VIEW_CLASS(pop_server, PopServer, {.desc = "选择服务器", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
