// Finding a player by nickname.
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopFriendFind : public View<> {
    void initWidget() override { _imgInput = child<ChatInputTextView>("imgInput"); }

    void initEventFunc() override {
        // Sent as typed, also when empty: the server says what is wrong with it.
        onClick("btnAdd", [this] { ctrl<FriendCtrl>().searchRole(_imgInput->getText()); });
        onClick("btnDel", [this] { close(); });
        addModelEvent(model<FriendModel>().EVENT_APPLIED, [this] { close(); });
    }

    Weak<ChatInputTextView> _imgInput;
};

}  // namespace

VIEW_CLASS(pop_friend_find, PopFriendFind, {.desc = "查找好友", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
