#include "game/social/chat/views/chat_msg_list.h"

#include "engine/layout/layout_node.h"
#include "engine/widgets/image.h"
#include "game/base/battle_guard.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_view_util.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/components/table_view_cell.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

constexpr float kBubbleText = 400;
// What a bubble's box holds beside its body: the rim round it and the tail below it.
constexpr Size kBubbleFrame{2, 14};
// A talk row is its text's height and this: the bubble's top 70 below the row's, its body 17 higher than its text, and
// the room under it.
constexpr float kTalkRoom = 77 + 35;
// A voice line's bubble body is 40 high, as a text of this height would make it.
constexpr float kVoiceText = 40 - 17;
// A notice card holds its tag, the gap after it and its text in this width, and is 17 higher than its text, at least
// 72 + 17, standing 8 above the row's bottom. A horn's or system line's row is at least 110 high; it grows by 20 a
// row of 27 past 4 rows, or enough to hold its card 8 from each edge.
constexpr float kNoticeRoom = 492;
constexpr float kNoticeTagGap = 8;
constexpr float kNoticeLeastCard = 72 + 17;
constexpr float kNoticeBelow = 8;
constexpr float kNoticeLeast = 110;

enum class ChatMsgListKind { OWN, OTHER, NOTICE };

bool isPlayerChatMsgList(const ChatMsg& msg) {
    return msg.senderRoleId.has() && *msg.senderRoleId == model<RoleModel>().getRoleId();
}

ChatMsgListKind kindOfChatMsgList(const ChatMsg& msg) {
    const int type = static_cast<int>(msg.messageType);
    if (type == Channel::HORN || type == Channel::SYSTEM || type == Channel::MARQUEE) return ChatMsgListKind::NOTICE;
    return isPlayerChatMsgList(msg) ? ChatMsgListKind::OWN : ChatMsgListKind::OTHER;
}

bool isVoice(const ChatMsg& msg) {
    return msg.fileId.has() && !msg.fileId->empty();
}

// The voice icon at rest, or one of its three frames while the line plays.
std::string voiceIcon(int frame) {
    const std::string path =
        frame == 0 ? "res/csbimages/chat/voice.png" : fmt::format("res/csbimages/chat/voice_{}.png", frame);
    return fillText("<img path=$1 />", path);
}

std::string noticeText(const ChatMsg& msg) {
    if (msg.messageType == Channel::MARQUEE) {
        return ChatViewUtil::marqueeText(ChatViewUtil::marqueeEntryOf(msg),
                                         {"<font color=$1 outline=#000000,1 size=21>$2</font>"});
    }
    const std::string text = ChatViewUtil::messageText(msg);
    if (msg.messageType == Channel::SYSTEM || msg.linkType == LinkType::GUILD) return text;
    const std::string name = ChatViewUtil::senderName(msg);
    return fillText("<font color=$1 outline=#211d29,1>$2</font>:<font size=21>$3</font>",
                    std::string(nameColor(ChatViewUtil::senderQuality(msg))), name, text);
}

const MarqueeRow* marqueeRowOf(const ChatMsg& msg) {
    if (msg.messageType != Channel::MARQUEE || !msg.maqueeId.has()) return nullptr;
    return config<MarqueeRow>().find(msg.maqueeId);
}

std::string tagOf(const ChatMsg& msg) {
    if (msg.messageType == Channel::HORN) return "传音";
    if (msg.messageType == Channel::SYSTEM) return "系统";
    const MarqueeRow* row = marqueeRowOf(msg);
    return row && !row->title2.empty() ? row->title2 : "公告";
}

// An alliance's marquee wears the alliance's tag; every other notice the tag of its style.
std::string tagBackgroundOf(const ChatMsg& msg) {
    const MarqueeRow* row = marqueeRowOf(msg);
    return row && row->type == 1 ? "res/csbimages/chat/liaotian-0009.png" : themeImage("tag");
}

// 22 high, and 18 wide for each three bytes of its text and 18 more.
Size tagSize(std::string_view tag) {
    return {static_cast<float>(18 * (tag.size() / 3) + 18), 22};
}

float noticeTextWidth(const ChatMsg& msg) {
    return kNoticeRoom - tagSize(tagOf(msg)).width - kNoticeTagGap;
}

// "3月8号  09:05 我对<name>说", or "... <name>对我说".
std::string privateTimeLine(const ChatMsg& msg, bool own) {
    const Date date = serverTime().getTimeDate(msg.sendTime);
    const std::string when = fmt::format("{:02}月{:02}号  {:02}:{:02}", date.month, date.day, date.hour, date.min);
    const std::string name =
        fillText("<font size=20 color=#03beed outline=#211d29,1>$1</font>",
                 escapeText(ChatViewUtil::shownName(own ? *msg.receiverName : *msg.sendRoleInfo->nickname)));
    return own ? fillText("$1 我对$2说", when, name) : fillText("$1 $2对我说", when, name);
}

}  // namespace

ChatMsgList::ChatMsgList(const Widget& rowTemplate) : _template(rowTemplate.cloneWidget()) {
    BoxRules rules;
    rules.width = rules.height = Length::fill();
    setBoxRules(rules);
    // A short list stands at the bottom, its newest line by the input.
    setRowsAtEnd(true);
    _measure = &add<HTMLLabel>(RichTextParams{.textWidth = kBubbleText, .fontSize = CHAT_FONT_SIZE, .space = 5});
    _measure->setVisible(false);
}

void ChatMsgList::readLines() {
    ChatModel& chat = model<ChatModel>();
    if (_channel == Channel::SYSTEM) {
        _lines = chat.getMsgByChannel2();
    } else if (_channel == Channel::UNION) {
        _lines = chat.getMsgChannel3();
    } else if (_channel == Channel::P2P) {
        _lines = chat.getPrivateMsgOf(chat.getPrecentPrivateInfo());
    } else if (isChannel(_channel)) {
        const auto& list = chat.getMsgByChannel(_channel);
        _lines.assign(list.begin(), list.end());
    } else {
        _lines.clear();
    }
    _heights.clear();
    for (const ChatMsg& msg : _lines) _heights.push_back(rowHeight(msg));
}

void ChatMsgList::setChatView(int channelId) {
    _channel = channelId;
    refresh();
}

void ChatMsgList::refresh() {
    readLines();
    reloadData();
    jumpToBottom();
}

void ChatMsgList::addNewMsg(const ChatAdded& added) {
    if (_channel == 0) return;
    const int type = added.channel;
    const bool belongs = _channel == Channel::SYSTEM ? type == Channel::HORN || type == Channel::SYSTEM ||
                                                           type == Channel::MARQUEE || type == Channel::WORLD
                                                     : type == _channel;
    if (belongs) refresh();
}

// Measured as it is shown, emotions as their pictures and a team link as its title, so that the bubble fits its row.
float ChatMsgList::rowHeight(const ChatMsg& msg) const {
    if (kindOfChatMsgList(msg) == ChatMsgListKind::NOTICE) {
        _measure->setTextWidth(noticeTextWidth(msg), true);
        _measure->setString(noticeText(msg));
        const float h = _measure->getContentSize().height;
        const float card = std::max(kNoticeLeastCard, h + 17);
        const float held = card + 2 * kNoticeBelow;
        if (msg.messageType == Channel::MARQUEE) return std::max(kTalkRoom + h, held);
        const float rows = h / 27;
        return std::max({kNoticeLeast, 22 + 15 * rows + 5 * (rows - 1), held});
    }
    if (isVoice(msg)) return kTalkRoom + kVoiceText;
    _measure->setTextWidth(kBubbleText, true);
    _measure->setString(ChatViewUtil::messageText(msg));
    return kTalkRoom + _measure->getContentSize().height;
}

float ChatMsgList::cellLength(int index) const {
    return _heights.at(static_cast<size_t>(index));
}

std::unique_ptr<Widget> ChatMsgList::makeCell(int) {
    return std::make_unique<TableViewCell>(*_template);
}

void ChatMsgList::fillCell(Widget& anyCell, int index) {
    auto& cell = static_cast<TableViewCell&>(anyCell);
    const ChatMsg& msg = _lines.at(static_cast<size_t>(index));
    cell.fitRow({getViewSize().width, cellLength(index)}, true);
    const ChatMsgListKind kind = kindOfChatMsgList(msg);
    Widget& own = cell.widget("pnlItem_1");
    Widget& other = cell.widget("pnlItem_2");
    Widget& notice = cell.widget("pnlItem4");
    own.setVisible(kind == ChatMsgListKind::OWN);
    other.setVisible(kind == ChatMsgListKind::OTHER);
    notice.setVisible(kind == ChatMsgListKind::NOTICE);
    if (kind == ChatMsgListKind::NOTICE) return fillNotice(notice, msg);
    fillTalk(kind == ChatMsgListKind::OWN ? own : other, msg, kind == ChatMsgListKind::OWN);
}

void ChatMsgList::fillTalk(Widget& item, const ChatMsg& msg, bool own) {
    const M_Chat::SenderCard& card = msg.sendRoleInfo;
    auto& head = child<HeadCell>(item, "head");
    if (own) {
        // The player's present head, on the quality the line went out with, as every other client shows it.
        head.showRole();
        head.updateData({.quality = ChatViewUtil::senderQuality(msg)});
    } else {
        head.updateData(
            {.iconId = card.icon, .frameId = card.border, .level = 0, .quality = ChatViewUtil::senderQuality(msg)});
    }
    const bool privately = own ? msg.messageType == Channel::P2P : _channel == Channel::P2P;
    Text& name = text(item, "txtName");
    auto& timeLine = child<HTMLLabel>(item, "lblTime");
    name.setVisible(!privately);
    timeLine.setVisible(privately);
    if (privately) {
        timeLine.setString(privateTimeLine(msg, own));
    } else {
        name.setString(own ? model<RoleModel>().getName() : ChatViewUtil::shownName(*card.nickname));
        name.setTextColor(colorToRGB(nameColor(own ? 1 : ChatViewUtil::senderQuality(msg))));
    }
    showBadges(item, msg, own, privately);
    // A chat admin's badge, while the office lasts, tells of their rules and its time left.
    Widget& admin = widget(item, "btnAdmin");
    const std::int64_t adminEnd = card.adminEndTime.orElse(0);
    admin.setVisible(!privately && adminEnd > model<RoleModel>().getServerTime());
    admin.setClickFunc(guard([adminEnd] { viewMgr().showUI(pop_chat_manage, {.adminEndTime = adminEnd}); }));

    Widget& bubble = widget(item, "btnChat");
    auto& label = child<HTMLLabel>(item, "lblText");
    Text& seconds = text(item, "txtVoice");
    seconds.setVisible(isVoice(msg));
    // A voice line's icon stands at the bubble's end beside its seconds.
    BoxRules place = label.getBoxRules();
    place.at = !isVoice(msg) ? std::nullopt : std::optional(own ? anchor::right : anchor::left);
    place.margin = !isVoice(msg) ? Edges{} : Edges{0, own ? 8.0F : 0.0F, 0, own ? 0.0F : 8.0F};
    label.setBoxRules(place);
    if (isVoice(msg)) {
        seconds.setString(fmt::format("{}''", *msg.recordTime));
        const bool playing = _playing == *msg.fileId;
        if (playing) _playingBubble = &label;
        label.setString(voiceIcon(playing ? _frame : 0));
        bubble.setContentSize(
            {ChatViewUtil::voiceWidth(msg.recordTime) + kBubbleFrame.width, 40 + kBubbleFrame.height});
    } else {
        if (_playingBubble == &label) _playingBubble.reset();
        label.setTextWidth(0, true);
        label.setString(ChatViewUtil::messageText(msg));
        if (label.getContentWidth() > kBubbleText) label.setTextWidth(kBubbleText);
        // Sized by its label, as a cell may have shown a voice line's bubble of a set size.
        BoxRules rules = bubble.getBoxRules();
        rules.width = rules.height = Length{};
        bubble.setBoxRules(rules);
    }
    bubble.setClickFunc(guard([this, msg, shown = Weak<HTMLLabel>(&label)] {
        // The bubble tapped last is the one that animates; the one before goes still.
        if (isVoice(msg)) {
            if (HTMLLabel* before = _playingBubble.get(); before && before != shown.get())
                before->setString(voiceIcon(0));
            _playingBubble = shown;
        }
        tapBubble(msg);
    }));
    head.setClickFunc(guard([msg, own] {
        if (own || !msg.senderRoleId.has() || *msg.senderRoleId == RoleId(0)) return;
        if (battleGuard().getIsInBatter()) return viewMgr().showTip("战斗结束后方可以点击");
        ctrl<ChatCtrl>().readRoleP2pMsgCache(*msg.senderRoleId);
        viewMgr().showUI(pop_chat_player, msg);
    }));
}

// Beside the name: the sender's god name, worn title and alliance post, the player's own god name and title from
// their record.
void ChatMsgList::showBadges(Widget& item, const ChatMsg& msg, bool own, bool privately) {
    const M_Chat::SenderCard& card = msg.sendRoleInfo;
    const RoleModel& role = model<RoleModel>();
    const std::int64_t godNameLv = own ? *role.getDetailInfo().godNameLv : card.godNameLv.orElse(0);
    const std::optional<int> titleId =
        own ? role.getTitleId() : (card.titleId.has() ? std::optional<int>(*card.titleId) : std::nullopt);

    Image& godName = image(item, "imgGodName");
    const GodNameRow* godRow = godNameLv > 0 ? getGodNameConfById(godNameLv) : nullptr;
    godName.setVisible(!privately && godRow && godRow->icon);
    if (godName.isVisible()) godName.loadTexture(iconMgr::getXianMingIcon(godRow->icon));

    Image& post = image(item, "imgPos");
    const auto badge =
        card.posType.has() ? service<ChatLinks>().positionBadge(static_cast<int>(*card.posType)) : std::nullopt;
    post.setVisible(!privately && badge.has_value());
    if (badge) post.loadTexture(*badge);

    Image& title = image(item, "imgTitle");
    const TitleRow* titleRow = titleId ? config<TitleRow>().find(*titleId) : nullptr;
    title.setVisible(!privately && titleRow && titleRow->showIcon);
    if (title.isVisible()) title.loadTexture(iconMgr::getTitleIcon(titleRow->showIcon));
}

void ChatMsgList::fillNotice(Widget& item, const ChatMsg& msg) {
    const std::string tag = tagOf(msg);
    Text& shownTag = text(item, "txtTag");
    shownTag.setString(tag);
    BoxRules rules = shownTag.getBoxRules();
    rules.width = Length::points(tagSize(tag).width);
    rules.height = Length::points(tagSize(tag).height);
    shownTag.setBoxRules(rules);
    for (Node* part : shownTag.getChildren()) {
        if (auto* behind = dynamic_cast<Image*>(part)) behind->loadTexture(tagBackgroundOf(msg));
    }
    auto& label = child<HTMLLabel>(item, "lblText");
    label.setTextWidth(0, true);
    label.setString(noticeText(msg));
    if (label.getContentWidth() > noticeTextWidth(msg)) label.setTextWidth(noticeTextWidth(msg));
}

void ChatMsgList::clearView() {
    _playing.reset();
    _playingBubble.reset();
    _frame = 0;
}

void ChatMsgList::voicePlaying(const std::string& fileId) {
    _playing = fileId;
    _frame = 0;
}

void ChatMsgList::voiceCompleted() {
    if (HTMLLabel* bubble = _playingBubble.get()) bubble->setString(voiceIcon(0));
    clearView();
}

void ChatMsgList::tickVoice() {
    HTMLLabel* bubble = _playingBubble.get();
    if (!_playing || !bubble) {
        _frame = 0;
        return;
    }
    _frame = _frame % 3 + 1;
    bubble->setString(voiceIcon(_frame));
}

void ChatMsgList::tapBubble(const ChatMsg& msg) {
    if (isVoice(msg)) {
        if (VoiceModel* voice = model<ChatModel>().getVoiceModel()) voice->onVoicePlayedBtnClicked(msg.fileId);
    }
    if (msg.linkType != LinkType::ZIWEI && msg.linkType != LinkType::GUILD) return;
    if (battleGuard().getIsInBatter()) return viewMgr().showTip("战斗结束后方可以点击");
    ChatLinks& links = service<ChatLinks>();
    if (msg.linkType == LinkType::ZIWEI && msg.teamInfo.has() && links.joinTeam) {
        links.joinTeam(msg.teamInfo->extraData);
        viewMgr().closeUI(firstInstance(pop_chat));
    } else if (msg.linkType == LinkType::GUILD && links.joinByLink) {
        // The chat leaves once the player is in the alliance, not before: a refusal keeps it open.
        links.joinByLink(msg.strData, [] { viewMgr().closeUI(firstInstance(pop_chat)); });
    }
}

}  // namespace cloudstep
