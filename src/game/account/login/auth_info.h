// What the account and notice services say, as their replies are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/account/login/login_const.h"

namespace cloudstep {

class RowReader;

struct ServerEntry {
    std::int64_t sid = 0;
    std::int64_t show_id = 0;  // The number that players know it by.
    std::string name;
    SERVER_STATS_TYPE status = SERVER_STATS_TYPE::NORMAL;
    std::int64_t open_time = 0;
    std::string addr;
    int port = 0;
    std::string extra;         // Why it is stopped.
    bool allowstatus = false;  // Closed at night, for the older server list.

    // Only in the entries of `roleInfoList`: the account's role there.
    int level = 0;
    std::string nickname;
    std::int64_t lastLoginTime = 0;

    void read(RowReader& r);
    std::string numberText() const { return std::to_string(show_id) + "区"; }
};

struct AuthInfo {
    std::vector<ServerEntry> serverList;
    std::optional<ServerEntry> lastServer;  // The chosen one.
    std::vector<ServerEntry> comingSoon;
    std::vector<ServerEntry> roleInfoList;
    std::string token;
    std::int64_t time = 0;
    int res_flag = 0;       // 1 while the store reviews the game.
    std::string res_flag2;  // The function flags.

    void read(RowReader& r);
};

struct NoticeRecord {
    int type = 0;
    std::string title;
    std::string content;  // Rich-text markup.
    bool top = false;
    std::optional<std::vector<std::int64_t>> sidList;
    std::int64_t endTime = 0;

    void read(RowReader& r);
};

}  // namespace cloudstep
