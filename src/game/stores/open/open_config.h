// The systems that open as the role grows, the functions that lead into them, and where goods come from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct SystemOpenRow {
    static constexpr auto table = "system_open_conf";

    SystemId id;
    std::string name;
    std::optional<int> openLv;  // Missing or 100: no level is announced.
    std::optional<int> guildLv;
    std::optional<int> homelandLv;
    std::optional<int> isVisible;  // The level from which its button shows while it is closed.
    std::optional<std::string> waitTips;
    bool isShow = false;  // Listed by the level-up popup.
    std::string showDesc;
    int showIcon = 0;
    bool isPreview = false;
    std::string previewDes;
    std::optional<int> vipOenPrivil;
    // Listed in the homeland's preview of what opens by role level, under this function.
    std::optional<int> roleLv;
    std::optional<int> functionId;
    int order = 0;  // Where the trials hub lists the mode that this system opens.

    void read(RowReader& r) {
        r("systemId", id);
        r("name", name);
        r("openLv", openLv);
        r("guildLv", guildLv);
        r("homelandLv", homelandLv);
        r("isVisible", isVisible);
        r("waitTips", waitTips);
        r.optional("isShow", isShow);
        r.optional("showDesc", showDesc);
        r.optional("showIcon", showIcon);
        r.optional("isPreview", isPreview);
        r.optional("previewDes", previewDes);
        r("vipOenPrivil", vipOenPrivil);
        r("roleLv", roleLv);
        r("functionId", functionId);
        r.optional("order", order);
    }
};

enum class JumpGateType { none = 0, guild = 1, homeland = 2 };

struct MainJumpRow {
    static constexpr auto table = "main_jump_conf";

    FunctionId id;
    SystemId systemId;
    std::string btnName;
    std::string viewName;
    std::optional<int> jumpViewType;  // Other than 1: the window is told which inner page to show.
    std::optional<int> showParam1;
    std::optional<int> showParam2;
    JumpGateType isGuildOrXuanjing{};
    int openType = 0;
    int btnIndex = 0;
    std::string viewNameSecond;
    std::string name;
    std::string des;
    int icon = 0;
    bool isGoto = false;  // Set: source lists offer no go button.
    bool isShow = false;  // Set: source lists leave it out.

    void read(RowReader& r) {
        r("functionId", id);
        r("systemId", systemId);
        r.optional("btnName", btnName);
        r.optional("viewName", viewName);
        r("jumpViewType", jumpViewType);
        r("showParam1", showParam1);
        r("showParam2", showParam2);
        r.optional("isGuildOrXuanjing", isGuildOrXuanjing);
        r.optional("openType", openType);
        r.optional("btnIndex", btnIndex);
        r.optional("viewNameSecond", viewNameSecond);
        r.optional("name", name);
        r.optional("des", des);
        r.optional("icon", icon);
        r.optional("isGoto", isGoto);
        r.optional("isShow", isShow);
    }
};

struct GoodsJumpRow {
    static constexpr auto table = "goods_jump_conf";

    int id = 0;
    std::vector<FunctionId> jumpLst;
    std::vector<int> levelIdLst;

    void read(RowReader& r) {
        r("id", id);
        r("jumpLst", jumpLst);
        r("levelIdLst", levelIdLst);
    }
};

// One paragraph of a system's help text.
struct GameTipsRow {
    static constexpr auto table = "game_tips";

    int id = 0;
    SystemId systemId;
    int order = 0;                   // The paragraph's number; without one the row is a centred line.
    std::optional<int> contentType;  // 1 leaves the number out, anything else the text too.
    std::string title;
    std::string desc;

    void read(RowReader& r) {
        r("id", id);
        r("systemId", systemId);
        r.optional("order", order);
        r("contentType", contentType);
        r.optional("title", title);
        r.optional("desc", desc);
    }
};

}  // namespace cloudstep
