// The editor of the alliance's notice or its declaration.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kBound = 24;

class PopGuildChangeInfo : public View<GuildChangeInfoArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().title);
        _txtProbe = text("txtProbe");
        _input = child<ChatInputTextView>("inputText");
        _input->setPlaceHolder(args().placeholder);
        _input->setMaxLength(args().maxInputLength);
        _input->setText(args().desc);
    }

    void initEventFunc() override {
        onClick("btnSend", [this] { send(); });
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void send() {
        const std::string typed = _input->getText();
        if (hasRareCharacters(*_txtProbe, typed)) return viewMgr().showTip("无法使用生僻字取名，请重新输入");
        if (!viewMgr().checkStrValid(typed, args().title, kBound)) return;
        M_Guild::Properties changes;
        if (args().typed == 1) {
            changes.notice = typed;
        } else {
            changes.declaration = typed;
        }
        ctrl<GuildCtrl>().modProperties(changes);
        close();
    }

    Weak<Text> _txtProbe;
    Weak<ChatInputTextView> _input;
};

}  // namespace

VIEW_CLASS(pop_guild_change_info, PopGuildChangeInfo,
           {.desc = "道盟公告", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
