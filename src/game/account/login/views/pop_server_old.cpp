// The list of servers that the player has played on, to go back to one.
#include "engine/widgets/list_view.h"
#include "game/account/login/login_model.h"
#include "game/account/login/login_windows.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kDistrictSize = 999;

std::string stateImage(SERVER_STATS_TYPE status) {
    const int state = static_cast<int>(status);
    const std::string_view name = state == 1 ? "a-deng0024" : state == 4 ? "a-deng0023" : "a-deng0025";
    return fmt::format("res/csbimages/login_1/{}.png", name);
}

class ServerListView : public View<> {
    void initWidget() override {
        _auth = model<LoginModel>().getAuthInfo().value_or(AuthInfo{});
        widget("LastLoginServer").setVisible(_auth.lastServer.has_value());
        if (_auth.lastServer) describe(widget("LastLoginServer"), *_auth.lastServer);

        addTab("我的角色", 0);
        std::int64_t highest = 0;
        for (const ServerEntry& server : _auth.serverList) highest = std::max(highest, server.sid);
        for (std::int64_t district = (highest + kDistrictSize - 1) / kDistrictSize; district > 0; --district) {
            const std::int64_t first = (district - 1) * kDistrictSize + 1;
            addTab(fmt::format("{:03d}-{:03d}区", first, first + kDistrictSize - 1), first);
        }
        select(_tabs.size() > 1 ? 1 : 0);
    }

    void initEventFunc() override {
        if (_auth.lastServer) onClick("LastLoginServer", [this] { pick(*_auth.lastServer); });
    }

    void addTab(const std::string& name, std::int64_t first) {
        Widget& tab = child<ListView>("listTabs").pushBackClone(widget("pnlTab"));
        text(tab, "lbl_name").setString(name);
        onClick(tab, [this, index = _tabs.size()] { select(index); });
        _tabs.emplace_back(name, first);
    }

    void select(size_t index) {
        const std::vector<Widget*> tabs = child<ListView>("listTabs").getItems();
        image(*tabs[_selected], "img_sel").loadTexture("res/csbimages/login/denglu_0020.png");
        image(*tabs[index], "img_sel").loadTexture("res/csbimages/login/denglu_0019.png");
        _selected = index;
        text("lbl_district").setString(_tabs[index].first);

        const std::int64_t first = _tabs[index].second;
        std::vector<ServerEntry> servers;
        if (first == 0) {
            servers = _auth.roleInfoList;
        } else {
            for (const ServerEntry& server : _auth.serverList) {
                if (server.sid >= first && server.sid < first + kDistrictSize) servers.push_back(server);
            }
            std::stable_sort(servers.begin(), servers.end(),
                             [](const auto& a, const auto& b) { return a.sid > b.sid; });
        }
        list(servers);
    }

    void list(const std::vector<ServerEntry>& servers) {
        ListView& list = child<ListView>("listServers");
        list.removeAllItems();
        list.jumpToTop();
        for (size_t first = 0; first < servers.size(); first += 2) {
            Widget& row = list.pushBackClone(widget("pnlRow"));
            for (size_t column = 0; column < 2; ++column) {
                Widget& button = widget(row, fmt::format("btnServer{}", column + 1));
                button.setVisible(first + column < servers.size());
                if (!button.isVisible()) continue;
                const ServerEntry& server = servers[first + column];
                describe(button, server);
                onClick(button, [this, server] { pick(server); });
            }
        }
    }

    void describe(Widget& cell, const ServerEntry& server) {
        text(cell, "txtServer").setString(fmt::format("{} {}", server.numberText(), server.name));
        image(cell, "imgState").loadTexture(stateImage(server.status));
        if (Text* role = cell.find<Text>("txtRole")) {
            role->setString(server.nickname.empty() ? "" : fmt::format("{} {}级", server.nickname, server.level));
            role->setVisible(!server.nickname.empty());
        }
    }

    void pick(const ServerEntry& server) {
        if (server.allowstatus) return viewMgr().showTip("系统玩命维护中…\n24:00—6:00");
        model<LoginModel>().updateLastServer(server);
        close();
    }

    AuthInfo _auth;
    std::vector<std::pair<std::string, std::int64_t>> _tabs;
    size_t _selected = 0;
};

}  // namespace

VIEW_CLASS(pop_server_old, ServerListView, {.desc = "服务器列表", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
