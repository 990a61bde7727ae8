/*
 * Builds chat rows from messages and animates the voice line that is playing. updataChannelView()
 * has to run first: it takes the channel and makes the list, and addMsgItem() does nothing until
 * there is one. addMsgItem() then measures the text, makes a row of that height and adds a
 * ChatMsgView, which draws itself in its constructor. A tap on a voice button goes to the voice
 * model, while the chat model's playing and completed events make the list look up the button by
 * its file id and step or reset its icon.
 */
#include "game/social/chat/views/chat_channel_msg_view.h"

#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_view_util.h"
#include "game/stores/role/role_model.h"
#include "platform/services.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/display.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

constexpr float kChatChannelMsgViewHeadSize = 72;
constexpr float kOwnInset = 50;
constexpr auto kStillIcon = "res/csbimages/chat/voice.png";
const Color kLevelColor{101, 45, 45};

// A line without a sender is nobody's own.
bool isOwnLineChatChannelMsgView(std::optional<RoleId> roleId) {
    return roleId && *roleId == model<RoleModel>().getRoleId();
}

std::string frameIcon(int frame) {
    return frame == 0 ? std::string(kStillIcon) : fmt::format("res/csbimages/chat/voice_{}.png", frame);
}

}  // namespace

// The sender is read from _msg, not from params, whose message has been moved out by then; this
// relies on _msg being declared before _system. A missing sender and the id 0 both make a system
// line.
ChatMsgView::ChatMsgView(Params params)
    : _msg(std::move(params.msg)),
      _width(params.layoutWidth),
      _height(params.layoutHeight),
      _system(!_msg.senderRoleId.has() || *_msg.senderRoleId == RoleId(0)) {
    setName("msgView");
    setAnchorPoint({0, 0});
    setContentSize({_width, _height});
    if (isVoiceMsg()) _msg.content = std::string();
    if (_system) {
        drawSystem();
    } else {
        // The sender can be read without a check here, as a line without one counts as a system
        // line.
        drawTalk(isOwnLineChatChannelMsgView(*_msg.senderRoleId));
    }
}

std::optional<RoleId> ChatMsgView::getSenderId() const {
    return _msg.senderRoleId.has() ? std::optional(*_msg.senderRoleId) : std::nullopt;
}

std::string ChatMsgView::processedText(const ChatMsg& msg) {
    if (!msg.linkType.has()) return ChatViewUtil::messageText(msg);
    const std::vector<std::string> pieces = splitText(*msg.content, "#");
    std::string text;
    for (size_t at = 0; at < pieces.size(); ++at) {
        // Only pieces with a "#" on both sides are inner. "a#b#c#d" gives link runs for b and c
        // and plain text for a and d, while "a#b" has no inner piece and reads "ab".
        const bool inner = at > 0 && at + 1 < pieces.size() && !pieces[at].empty();
        if (!inner) {
            text += escapeText(pieces[at]);
        } else if (msg.linkType != static_cast<int>(MsgTouchType::TOUCH_HB)) {
            // Each piece is escaped before it goes into the markup, so that its own characters
            // can't open or close a tag. The link's type goes along as the run's event.
            text +=
                fillText("<font color=#f60205 drawLine=true event=$1>$2</font>", *msg.linkType, escapeText(pieces[at]));
        }
    }
    return text;
}

void ChatMsgView::drawSystem() {
    auto& label = add<HTMLLabel>(RichTextParams{.text = "【系统消息】" + processedText(_msg),
                                                .textWidth = _width,
                                                .fontSize = SYS_TEXT_FONT_SIZE,
                                                .color = SYS_TEXT_COLOR});
    // Anchored at its middle, so the text stays centred in the row however many lines it wraps to.
    label.setAnchorPoint({0, 0.5f});
    label.setPosition(0, _height / 2);
}

// The head, the name with the level and VIP, and under them the bubble or the voice button; the player's own line is
// laid out from the right edge, another's from the left.
void ChatMsgView::drawTalk(bool own) {
    const M_Chat::SenderCard& card = _msg.sendRoleInfo;
    const float side = own ? _width : 0;
    const float toward = own ? -1.f : 1.f;
    const float anchor = own ? 1.f : 0.f;
    // Places a node by its distance from the speaker's edge and from the row's top. With a width
    // of 500 and x = 82, another's node starts at 82, and the player's own ends at 418.
    auto at = [&](Node& node, float x, float fromTop) {
        node.setAnchorPoint({anchor, 1});
        node.setPosition(side + toward * x, _height - fromTop);
    };

    auto& head = add<HeadCell>();
    head.setName("btnHead");
    head.setScale(kChatChannelMsgViewHeadSize / 104);
    if (own) {
        head.showRole();
    } else {
        // The team's logo goes before the sender's icon; with neither the id is 0.
        head.updateData({.iconId = card.teamLogo.orElse(card.icon.orElse(0)),
                         .frameId = 0,
                         .level = 0,
                         .quality = ChatViewUtil::senderQuality(_msg)});
    }
    at(head, 0, 4);

    const RoleModel& role = model<RoleModel>();
    // The player's own VIP and level are the present ones from the role model; another's are those
    // carried by the message, or 0.
    const std::int64_t vip = own ? role.getVipLv() : card.vipLevel.orElse(0);
    const std::int64_t level = own ? role.getLv() : card.level.orElse(0);
    auto& line = add<Row>(8);
    line.add<Text>(own ? role.getName() : std::string(*card.nickname), 18).setTextColor(SYS_TEXT_COLOR);
    line.add<Text>(fmt::format("Lv.{}", level), 18).setTextColor(kLevelColor);
    auto& badge = line.add<Text>(fmt::format("VIP{}", vip), 18);
    badge.setName("txtVip");
    badge.setVisible(vip > 0);
    at(line, kChatChannelMsgViewHeadSize + 10, 6);

    if (isVoiceMsg()) {
        auto& voice = add<Panel>(Size{ChatViewUtil::voiceWidth(_msg.recordTime), 40});
        voice.setName("btnVoice");
        voice.setBackGroundImage("theme/bubble.png");
        auto& icon = voice.add<Image>(kStillIcon);
        icon.setName("imgVoice");
        // The icon stands 24 from the end of the button that is nearer the head, on either side.
        icon.setPosition(own ? voice.getContentSize().width - 24 : 24, 20);
        at(voice, kChatChannelMsgViewHeadSize + 10, 34);
        auto& seconds = add<Text>(fmt::format("{}'", *_msg.recordTime), 18);
        seconds.setTextColor(SYS_TEXT_COLOR);
        // Ten beyond the button's far end: a button 100 wide covers 82 to 182 from the speaker's
        // edge, and the seconds start at 192.
        at(seconds, kChatChannelMsgViewHeadSize + 20 + voice.getContentSize().width, 44);
        voice.setClickFunc(guard([this] {
            // The local pointer hides the model() template from its own initialiser on, hence the
            // qualified call. Without a voice model the tap does nothing.
            if (VoiceModel* model = cloudstep::model<ChatModel>().getVoiceModel()) {
                model->onVoicePlayedBtnClicked(_msg.fileId);
            }
        }));
    } else {
        const float room = (_width - 170) * display().yScale;
        auto& bubble = add<Panel>();
        bubble.setName("btnChat");
        bubble.setBackGroundImage("theme/bubble.png");
        auto& text = bubble.add<HTMLLabel>(RichTextParams{
            .text = processedText(_msg), .textWidth = 0, .fontSize = CHAT_FONT_SIZE, .color = SYS_TEXT_COLOR});
        // The text is laid out at its natural width first and wrapped only when that exceeds the
        // room, so a short line gets a narrow bubble.
        if (text.getContentWidth() > room) text.setTextWidth(room);
        text.setName("lblText");
        // Read after the wrapping, which changes both width and height. Text of 200 by 23 gives a
        // bubble of 225 by 40.
        const Size inner = text.getContentSize();
        bubble.setContentSize({inner.width + 25, inner.height + 17});
        text.setAnchorPoint({0.5f, 0.5f});
        text.setPosition(bubble.getContentSize().width / 2, bubble.getContentSize().height / 2);
        at(bubble, kChatChannelMsgViewHeadSize + 10, 34);
    }
    // A tap on another's head offers what can be done with them.
    if (own) return;
    head.onTouch(guard([this](const TouchEvent& touch) {
        if (!touch.ended() || isOwnLineChatChannelMsgView(getSenderId())) return;
        // The head's box is taken at the time of the tap, since scrolling moves the row after it
        // was built.
        const Rect box = widget(*this, "btnHead").getWorldBox();
        model<ChatModel>().chatOperation({.pos = box.center(), .msg = _msg});
    }));
}

ChatChannelMsgView::ChatChannelMsgView() {
    setName("chatChannelMsgView");
    setAnchorPoint({0, 0});
    ChatModel& chat = model<ChatModel>();
    chat.EVENT_VOICE_PLAYING.subscribe(guard([this](const std::string& fileId) { playBegin(fileId); }));
    // The finished file's id is ignored, as playComplete() resets the icons of the whole list.
    chat.EVENT_VOICE_PLAYCOMPLETED.subscribe(guard([this](const std::string&) { playComplete(); }));
}

void ChatChannelMsgView::updataChannelView(const ViewParams& params) {
    _size = params.size;
    _systemWidth = _size.width - 22;
    _channel = params.channelId;
    setContentSize(_size);
    ChatModel& chat = model<ChatModel>();
    _lines.clear();
    if (_channel == Channel::P2P) {
        // Without a chosen peer the lines stay empty.
        if (const auto& peer = chat.getPrecentPrivateInfo().senderRoleId) _lines = chat.getPrivateMsgById(*peer);
    } else {
        const ChatList& list = chat.getMsgByChannel(_channel);
        _lines.assign(list.begin(), list.end());
    }
    // The list is made on the first call and reused for later channels, with its size set anew and
    // its rows removed.
    if (!_list) {
        _list = &add<ListView>();
        _list->setAnchorPoint({0, 0});
        _list->setBounceEnabled(true);
        _list->setItemsMargin(ITEM_MARGIN);
    }
    _list->setContentSize(_size);
    _list->removeAllItems();
    log("channel {} holds {} lines", _channel, _lines.size());
}

float ChatChannelMsgView::getMsgContentHeight(const std::string& content, std::optional<RoleId> senderRoleId) const {
    const bool system = !senderRoleId || *senderRoleId == RoleId(0);
    HTMLLabel measure(RichTextParams{.text = content,
                                     .textWidth = system ? _systemWidth : static_cast<float>(CHAT_TEXT_WIDTH),
                                     .fontSize = static_cast<float>(system ? SYS_TEXT_FONT_SIZE : CHAT_FONT_SIZE),
                                     .space = 5});
    // A text 46 high counts as two lines of 23 and gives 65 + 10 + 30 + 5 = 110, or 80 for a
    // system notice. One line gives exactly the minimum of 90, and an empty text is raised to it.
    const float lines = measure.getContentSize().height / 23;
    const float height = std::max(90.f, 65 + 10 + 15 * lines + 5 * (lines - 1));
    return system ? height - 30 : height;
}

void ChatChannelMsgView::addMsgItem(const ItemParams& params) {
    if (!_list) return;
    const ChatMsg& msg = params.msg;
    const std::optional<RoleId> sender = msg.senderRoleId.has() ? std::optional(*msg.senderRoleId) : std::nullopt;
    const bool own = isOwnLineChatChannelMsgView(sender);
    // The view starts at the row's left, so a narrower width brings the player's own lines, laid
    // out from the right, 50 in from the row's right edge.
    const float width = own ? _size.width - kOwnInset : _size.width;
    const float height = getMsgContentHeight(msg.content.orElse(""), sender);
    auto row = std::make_unique<Panel>(Size{_size.width, height});
    row->setTouchEnabled(true);
    row->add<ChatMsgView>(
        ChatMsgView::Params{.msg = msg, .channel = params.channel, .layoutWidth = width, .layoutHeight = height});
    // The oldest row goes before the new one is added, so the count doesn't pass the limit.
    if (_list->getItemCount() >= static_cast<int>(MAX_MSG_NUM)) _list->removeItem(0);
    _list->pushBackCustomItem(std::move(row));
    scrollToBottom();
}

void ChatChannelMsgView::scrollToBottom() {
    // The jump waits for a timer instead of running within the call that adds the row. The list
    // needs no check here, as addMsgItem() returns early without one.
    timerAfter(0, "bottom", [this] { _list->jumpToBottom(); });
}

std::vector<Widget*> ChatChannelMsgView::getVoiceBtnList() const {
    std::vector<Widget*> buttons;
    std::vector<std::string> files;
    if (!_list) return buttons;
    for (Widget* row : _list->getItems()) {
        // Rows are found by the name that ChatMsgView gives itself, so the two must stay the same.
        // When a file occurs in several rows, only the first of them counts.
        auto* view = dynamic_cast<ChatMsgView*>(row->getChildByName("msgView"));
        if (!view || !view->isVoiceMsg() || std::ranges::count(files, *view->msg().fileId)) continue;
        files.push_back(view->msg().fileId);
        buttons.push_back(&widget(*view, "btnVoice"));
    }
    return buttons;
}

// One animation for the whole list: the icon of the line that plays steps through three frames every 0.3 s.
void ChatChannelMsgView::playBegin(const std::string& fileId) {
    for (Widget* button : getVoiceBtnList()) {
        const auto* view = dynamic_cast<const ChatMsgView*>(button->getParent());
        // File ids are unique among these buttons, so at most one passes this check.
        if (!view || *view->msg().fileId != fileId) continue;
        _playing = &image(*button, "imgVoice");
        _frame = 0;
        timerRepeats(0.3, "voiceFrames", [this] {
            // Runs 1, 2, 3, 0 and round again, so the still icon is part of the cycle.
            _frame = (_frame + 1) % 4;
            // The row may have been removed while the timer goes on; the weak reference is then
            // empty and the tick does nothing.
            if (Image* icon = _playing.get()) icon->loadTexture(frameIcon(_frame));
        });
    }
}

void ChatChannelMsgView::playComplete() {
    // Every button is set to rest, so this works without knowing which one was playing.
    for (Widget* button : getVoiceBtnList()) image(*button, "imgVoice").loadTexture(kStillIcon);
    cancelTimer("voiceFrames");
    _playing.reset();
    _frame = 0;
}

}  // namespace cloudstep
