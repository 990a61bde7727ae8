// The horn: a line of at most thirty characters that every player sees, paid with a free use or a horn item.
#include "game/base/windows/chat_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/input_limit.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

constexpr int kHornLimit = 30;

// No entry for the horn's number counts as no free use, so the callers need no null test.
Amount freeHorns() {
    const NumberInfo* uses = model<NumberModel>().getNumberInfoByType(ChatModel::gethornNumberId());
    return uses ? *uses->freeNumber : 0;
}

Amount hornItems() {
    return model<BagModel>().getGoodsCountById(ChatModel::hornGoodsId());
}

// A player who never touched the switch has no stored value; the default 0 then means that the
// subtitle is on.
bool subtitleOff() {
    return variables().getUserVar("closeVoice").asInt(0) == 1;
}

// Two roads lead to send(): the button, by way of pressSend(), which first looks for something to
// pay with, and EVENT_HORN_USE, which goes there directly. A ZiweiRecruit handed to the window
// fills the input and is kept until send() attaches its team to the message.
class PopChatHorn : public View<> {
    void initWidget() override {
        _txtCount = text("txtCount");
        _imgTick = widget("imgTick");
        const Item* leader = model<BagModel>().getLeaderData();
        const RoleModel& role = model<RoleModel>();
        // Quality 1 is the fallback when the bag names no leader.
        child<HeadCell>("head").updateData(
            {.iconId = *role.getDetailInfo().icon,
             .frameId = 0,
             .level = 0,
             .quality = leader ? model<BagModel>().getGoodsQuality(leader->goodsId) : 1});
        text("txtName").setString(role.getName());
        input().setCallback(guard([this](const std::string&) { updateSend(); }));
        // The tick marks the subtitle as off, not as on.
        widget("imgTick").setVisible(subtitleOff());
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<RoleModel>().EVENT_RES_INFO_CHANGED);
        // Sets the button's first state, before any typing has run the input's callback.
        updateSend();
    }

    void initEventFunc() override {
        onClick("btnSend", [this] { pressSend(); });
        onClick("btnSubtitle", [this] {
            const bool off = !subtitleOff();
            variables().setUserVar("closeVoice", off ? 1 : 0);
            _imgTick->setVisible(off);
        });
        onClick("btnEmotion", [this] {
            // Places the emotion panel by the height of this window, but never below zero. A
            // display of 1280 and a window of 700 give 640 - 595 = 45; a window of 900 would give
            // -125, which becomes 0.
            const float below = display().size().height / 2 - 0.85f * getUiNode().getContentSize().height;
            viewMgr().showUI(pop_chat_emotion, {.emotionTyped = static_cast<int>(EmotitonType::ACOUSTICTYPED),
                                                .posY = std::max(below, 0.f),
                                                .isVisibleBg = true});
        });
        ChatModel& chat = model<ChatModel>();
        addModelEvent(chat.EVENT_EMOTION_SELECTED, [this](const EmotionPick& pick) { insertEmotion(pick); });
        addModelEvent(chat.EVENT_HORN_USE, [this] { send(); });
        // The recruit text belongs to the team kept in _recruit, so the input stops taking clicks
        // once it is filled in.
        onUpdate<ZiweiRecruit>([this](const ZiweiRecruit& recruit) {
            _recruit = recruit;
            input().setText(recruit.text, false);
            input().setIsCanClick(false);
            updateSend();
        });
    }

    // The free uses while there are any, else the horn items in the bag.
    void redraw() override {
        // Free uses hide the item count: with 2 free uses and 5 horns the line speaks only of the
        // 2.
        const Amount free = freeHorns();
        _txtCount->setString(free > 0 ? fillText("免费$1次", free) : fillText("当前剩余小喇叭：$1", hornItems()));
    }

    ChatInputTextView& input() { return child<ChatInputTextView>("editHorn"); }

    // Dim while there is nothing to send; a press still says why.
    void updateSend() { button("btnSend").setGray(input().getText().empty()); }

    // The limit is tested on the whole text with the emotion added, so one that does not fit is
    // dropped complete and never cut in the middle of its "#id#" code. The pick arrives through
    // the shared ChatModel, hence the test of its type before the input changes.
    void insertEmotion(const EmotionPick& pick) {
        const std::string text = input().getText() + fmt::format("#{}#", pick.emotionId);
        if (isOutTextCount(text, kHornLimit)) return;
        if (pick.emotionTyped == EmotitonType::ACOUSTICTYPED) input().setText(text);
        updateSend();
    }

    void pressSend() {
        if (input().getText().empty()) return viewMgr().showTip("输入不能为空");
        // Either means of payment is enough: no free use but one horn item passes. This window
        // stays open under the shop, so the typed text is still there afterwards.
        if (freeHorns() < 1 && hornItems() < 1) {
            // A second press while the shop is up opens no second one.
            if (!viewMgr().findShowUI(pop_chat_buy_horn.name)) viewMgr().showUI(pop_chat_buy_horn);
            return;
        }
        send();
    }

    // A text that is only a "/name:" prefix would go out empty, so it is tested again after the cut.
    void send() {
        const std::string typed = input().getText();
        const std::string text = ChatModel::cutPrefix(typed);
        if (ChatModel::checkInputText(typed) == InputKind::EMPTY ||
            ChatModel::checkInputText(text) == InputKind::EMPTY) {
            return viewMgr().showTip("输入内容不能为空");
        }
        // Stays empty for an ordinary line; only a recruit message carries a title and a team id.
        std::optional<M_Chat::TeamInfo> team;
        if (_recruit) team = M_Chat::TeamInfo{.title = _recruit->str, .extraData = _recruit->teamUid};
        // Sends the text after the cut, not what was typed. The window then closes without waiting
        // for a reply.
        model<ChatModel>().sendChatMsg(Channel::HORN, text, team);
        close();
    }

    std::optional<ZiweiRecruit> _recruit;

    Weak<Widget> _imgTick;
    Weak<Text> _txtCount;
};

}  // namespace

VIEW_CLASS(pop_chat_horn, PopChatHorn, {.desc = "传音号角", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
