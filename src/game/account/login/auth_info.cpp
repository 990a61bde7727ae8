/*
 * Fills the login and notice records from JSON replies, field by field. The server lists of
 * AuthInfo are made of ServerEntry records, in which `sid` is the one field not read as optional.
 */
#include "game/account/login/auth_info.h"

#include "platform/row_reader.h"

namespace cloudstep {

void ServerEntry::read(RowReader& r) {
    r("sid", sid);
    r.optional("show_id", show_id);
    r.optional("name", name);
    r.optional("status", status);
    r.optional("open_time", open_time);
    r.optional("addr", addr);
    r.optional("port", port);
    r.optional("extra", extra);
    // Only the presence of the key counts: `"allowstatus": 0` sets this too.
    allowstatus = r.json().has("allowstatus");
    r.optional("level", level);
    r.optional("nickname", nickname);
    r.optional("lastLoginTime", lastLoginTime);
}

void AuthInfo::read(RowReader& r) {
    r("serverList", serverList);
    // An absent, empty or non-object value, such as `[]`, leaves lastServer unset, and the model
    // then falls back to the newest server.
    if (const Json last = r.json()["lastServer"]; last.isObject() && !last.empty()) r("lastServer", lastServer);
    r("comingSoon", comingSoon);
    r("roleInfoList", roleInfoList);
    r.optional("token", token);
    r.optional("time", time);
    r.optional("res_flag", res_flag);
    r.optional("res_flag2", res_flag2);
}

void NoticeRecord::read(RowReader& r) {
    r.optional("type", type);
    r.optional("title", title);
    r.optional("content", content);
    // Any value but false pins it, even 0.
    const Json pinned = r.json()["top"];
    top = !pinned.isNull() && pinned != Json(false);
    // Without the key the optional stays unset, which a reader can tell from an empty list.
    if (r.json().has("sidList")) r("sidList", sidList.emplace());
    r.optional("endTime", endTime);
}

}  // namespace cloudstep
