/*
 * Turns notice records into windows from two sources: the text of a server push, which is decoded
 * and opened at once, and the login model's stored list, which is walked on request. Both paths
 * hand a maintenance to the same helper, which puts up a badge and a dialog. A push also fires the
 * model's event before its own window opens, so that windows already up can give way to it.
 */
#include "game/account/login/notice/notice_ctrl.h"

#include "game/account/login/login_model.h"
#include "game/account/login/notice/notice_windows.h"
#include "pb/notice.h"
#include "platform/try_decode.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace NoticeType;

// Reads sidList without a check, so the caller makes sure first that it is set.
bool namesThisServer(const NoticeRecord& notice) {
    return std::count(notice.sidList->begin(), notice.sidList->end(), model<LoginModel>().getServerId()) > 0;
}

// The badge outlasts the dialog and opens it again at a tap, so the countdown stays within reach
// after the dialog is closed.
void showMaintenance(const NoticeArgs& args) {
    viewMgr().showPermanentView(pop_system_maintain, {.data = args.data});
    viewMgr().showUI(pop_notice_main_maintain, args);
}

void onSendNotice(const std::string& text) {
    const std::optional<Json> json = Json::tryParse(text);
    const std::optional<NoticeRecord> notice = json ? tryDecode<NoticeRecord>(*json) : std::nullopt;
    // Text that is no JSON and JSON that does not fit the record both end here.
    if (!notice) return log4misc.warn("维护/系统公告推送的数据问题 {}", text);

    if (notice->type != MAINTAIN && notice->type != SYSTEM && notice->type != SYSTEMUPDADE) return;
    // Has to come before the new window opens: the listeners close themselves by type, so a window
    // opened earlier would hear its own event.
    model<LoginModel>().EVENT_NOTICE_PUSHED.fire(notice->type);
    if (notice->type == MAINTAIN) return showMaintenance({.data = *notice});
    viewMgr().showUI(notice->type == SYSTEM ? pop_notice_main_system : pop_notice_update, {.data = *notice});
}

}  // namespace

void NoticeCtrl::init() {
    addEvent(M_Notice::onSendNotice, [](const M_Notice::Notice& push) { onSendNotice(push.data); });
}

void NoticeCtrl::showGameNotices() const {
    const std::vector<NoticeRecord> notices = model<LoginModel>().getNoticeList();
    const auto firstOf = [&](int type) {
        const auto found = std::find_if(notices.begin(), notices.end(),
                                        [type](const NoticeRecord& notice) { return notice.type == type; });
        return found == notices.end() ? std::nullopt : std::optional(*found);
    };
    // One SERVER_2 anywhere in the list holds back every SERVER notice, whichever comes first.
    const bool serverNoticesReplaced = firstOf(SERVER_2).has_value();
    for (const NoticeRecord& notice : notices) {
        const NoticeArgs args{notice, firstOf(KEFU)};
        // No id list means all servers. An empty one matches none, which still lets a SERVER
        // notice through below but not a MAINTAIN one.
        const bool forThisServer = !notice.sidList || namesThisServer(notice);
        const bool serverNotice =
            notice.type == SERVER && !serverNoticesReplaced && (forThisServer || notice.sidList->empty());
        if (serverNotice || notice.type == SERVER_2) viewMgr().showUI(pop_notice_main, args);
        if (notice.type == SYSTEM) viewMgr().showUI(pop_notice_main_system, args);
        if (notice.type == MAINTAIN && forThisServer) showMaintenance(args);
    }
}

}  // namespace cloudstep
