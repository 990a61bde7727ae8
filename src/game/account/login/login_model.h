// What the account service said of the account, and the server that the player chose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/account/login/auth_info.h"
#include "runtime/model_base.h"

namespace cloudstep {

// One reply of the enter-game loads, for the loading popup to count.
struct LOAD_NUM {
    std::string_view modelName;
    std::string_view msgName;
};

// The server that the login screen advertises beside the chosen one.
struct FeaturedServer {
    const ServerEntry* server = nullptr;  // Null when there is none.
    bool coming = false;                  // Otherwise it has just opened.
};

struct AreaServers {
    std::int64_t startId = 0;  // The first number of the area that was asked for.
    std::vector<ServerEntry> serverList;
};

class LoginModel : public ModelBase {
public:
    Event<> EVENT_AUTH;
    Event<> EVENT_UPDATE_SERVER;
    Event<> EVENT_SDK_LOGIN_SUCCESS;
    Event<> EVENT_UPDATE_VERSION;
    Event<std::vector<NoticeRecord>> EVENT_UPDATE_NOTICE;
    Event<AreaServers> EVENT_UPDATE_SERLS;
    // False when the attempt to enter has failed and the player may try again.
    Event<bool> EVENT_ENTER_GAME;
    Event<> EVENT_CREATE_NEW_ROLE;
    // The server has pushed a notice of this type: the one of its type that is shown gives way to it.
    Event<int> EVENT_NOTICE_PUSHED;
    // An enter-game load has been answered.
    Event<LOAD_NUM> EVENT_LOAD_NUM;

    // False when it offers no server.
    bool onAuth(AuthInfo info);
    const std::optional<AuthInfo>& getAuthInfo() const { return _authInfo; }
    bool hasServers() const { return _authInfo && !_authInfo->serverList.empty(); }
    const std::vector<ServerEntry>& getCsServerList() const;
    // The highest number of a server, as the first accepted reply gave it.
    std::int64_t getMaxSvrNums() const { return _maxSvrNums.value_or(0); }
    const ServerEntry& getNewstSvr() const;
    FeaturedServer getFeaturedServer() const;

    void updateLastServer(const ServerEntry& server);
    // The chosen server; until there is one, the newest; a blank entry before any login.
    const ServerEntry& getServerInfo() const;
    std::int64_t getServerId() const { return getServerInfo().sid; }
    std::int64_t getShowServerId() const { return getServerInfo().show_id; }
    const std::string& getServerName() const { return getServerInfo().name; }
    SERVER_STATS_TYPE getServerStatus() const { return getServerInfo().status; }
    const std::string& getServerStopInfo() const { return getServerInfo().extra; }
    bool isFirstLoginServer() const;

    const std::string& getAccountName() const { return _accountName; }
    void setAccountName(std::string name) { _accountName = std::move(name); }
    const std::vector<NoticeRecord>& getNoticeList() const { return _notices; }
    void updateNoticeInfo(std::vector<NoticeRecord> notices);

    void updateChangeSerLs(const AreaServers& area) const { EVENT_UPDATE_SERLS.fire(area); }
    void updateEnterGame(bool suc) const { EVENT_ENTER_GAME.fire(suc); }
    void updateCreateNewRole() const { EVENT_CREATE_NEW_ROLE.fire(); }
    void updateAssertVersion() const { EVENT_UPDATE_VERSION.fire(); }

private:
    std::optional<AuthInfo> _authInfo;
    std::optional<std::int64_t> _maxSvrNums;
    std::string _accountName;
    std::vector<NoticeRecord> _notices;
};

}  // namespace cloudstep
