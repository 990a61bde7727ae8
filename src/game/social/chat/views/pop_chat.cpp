// The chat: four tabs of lines, an input with emotions, the horn strip, the voice button with its recording overlay,
// the private tab's peers and the one talked with, and the barrage switch.
#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_reddots.h"
#include "game/social/chat/chat_view_util.h"
#include "game/social/chat/views/chat_msg_list.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/badges.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/html_label.h"
#include "ui/components/input_limit.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/components/tab_strip.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// The tabs from the top, as the store saves the one to open on.
constexpr int kTabChannels[]{Channel::SYSTEM, Channel::WORLD, Channel::P2P, Channel::UNION};

// The reverse of kTabChannels, with tabs counted from 1: WORLD gives 2 and P2P gives 3. A channel
// without a tab of its own, such as HORN, gives the first.
int tabOfChat(int channel) {
    for (int tab = 1; tab <= 4; ++tab) {
        if (kTabChannels[tab - 1] == channel) return tab;
    }
    return 1;
}

// A missing guild id and a guild id of 0 both mean that the player has no alliance.
bool inAllianceChat() {
    const auto guild = model<RoleModel>().getGuildId();
    return guild && *guild != 0;
}

// What the send buttons do with the text: the line to send, or why nothing goes.
struct Outgoing {
    int channel = 0;
    std::string text;
};

using ChatViewUtil::kVolumeBars;
using ChatViewUtil::volumeBar;

// A touch that neither began, moved nor ended counts as cancelled, so each event maps to exactly
// one phase.
VoiceModel::Touch phaseOf(const TouchEvent& touch) {
    if (touch.began()) return VoiceModel::Touch::began;
    if (touch.moved()) return VoiceModel::Touch::moved;
    return touch.ended() ? VoiceModel::Touch::ended : VoiceModel::Touch::cancelled;
}

// The window asks and the store answers: taps go to ChatModel or ChatCtrl, and the page is redrawn
// from the store's events. chooseTab() only picks a channel or asks for its lines, while
// showChannel() turns the page and is the one place that sets _channel. Code that needs the page
// on screen reads _channel; the store's own current channel can already be ahead of it.
class PopChat : public View<ChatArgs> {
    void initWidget() override {
        _imgBarrage = widget("imgBarrage");
        _pnlMenu = widget("pnlMenu");
        // Tab 3 is the private one. It is saved as the tab to open on, which active() then reads.
        if (args().p2p) chat().setSaveSelectIndex(3);
        _list = &widget("unitChat").add<ChatMsgList>(widget("pnlRow"));
        _tabs = &TabStrip::create(widget("pnlTabs"), guard([this](int tab) { chooseTab(tab); }));
        // Returning false refuses the tab. Only the alliance tab is ever refused, and the tip
        // tells the player why.
        _tabs->allows = [](int tab) {
            if (kTabChannels[tab - 1] != Channel::UNION || inAllianceChat()) return true;
            viewMgr().showTip("加入联盟后开启");
            return false;
        };
        widget("imgBarrage").setVisible(variables().getSysVar("closeVoice").asInt(0) == 1);
        // resetVoice() hides the parts of the recording overlay but not the panel around them, so
        // the panel is hidden separately.
        resetVoice();
        widget("pnlVoice").setVisible(false);
        widget("btnVoice").onTouch(guard([this](const TouchEvent& touch) { touchVoice(touch); }));
        _peers.create(*this, {.parent = &widget("pnlPrivateList"), .cell = &widget("pnlPeerRow"), .interval = 10},
                      [this](TableViewCell& row, const RoleId& peer, int) { fillPeer(row, peer); });
    }

    void initEventFunc() override {
        onClick("btnSend", [this] { sendCommon(); });
        onClick("btnPrivateSend", [this] { sendPrivate(); });
        // The player goes on typing after each line.
        input("editText").keepEditingThrough(widget("btnSend"));
        input("editPrivate").keepEditingThrough(widget("btnPrivateSend"));
        onClick("btnEmotion",
                [this] { viewMgr().showUI(pop_chat_emotion, {.emotionTyped = static_cast<int>(inputType())}); });
        onClick("btnFace", [this] {
            // Only the private tab has a name to hand to the phrase window; elsewhere it gets an
            // empty one.
            const bool privately = _channel == Channel::P2P;
            viewMgr().showUI(pop_chat_font_face, {.emotionTyped = static_cast<int>(inputType()),
                                                  .sendName = privately ? input("editName").getText() : std::string()});
        });
        onClick("btnBarrage", [this] {
            // This is the state after the tap. A stored 1 means off and any other value means on,
            // so 0 becomes 1 and the mark appears, and the next tap puts back 0.
            const bool off = variables().getSysVar("closeVoice").asInt(0) != 1;
            variables().setSysVar("closeVoice", off ? 1 : 0);
            _imgBarrage->setVisible(off);
        });
        onClick("btnJoin", [this] { joinAlliance(); });
        onClick("btnHorn", [] {
            if (!viewMgr().findShowUI(pop_chat_horn.name)) viewMgr().showUI(pop_chat_horn);
        });
        // An empty peer is what makes showPeers() list the players again instead of heading the
        // page with one of them.
        onClick("btnBack", [] { chat().setPrivateInfo({}, true); });
        // The recruiting text fills the common input, which stays closed to taps until a send uses
        // the recruit up. The recruit itself is kept because sendCommon() attaches its title and
        // team to the line.
        onUpdate<ZiweiRecruit>([this](const ZiweiRecruit& recruit) {
            _recruit = recruit;
            input("editText").setText(recruit.text, false);
            input("editText").setIsCanClick(false);
        });
        ChatModel& store = chat();
        addModelEvent(store.EVENT_SELECT_CHANNEL, [this](int channel) { showChannel(channel); });
        addModelEvent(store.EVENT_CHAT_MSG_ADDED, [this](const ChatAdded& added) {
            _list->addNewMsg(added);
            if (added.channel == Channel::HORN) showHorn();
            // Someone who writes while the players written with are listed joins the list at its top.
            if (added.channel == Channel::P2P && _channel == Channel::P2P && chat().getPrecentPrivateInfo().empty()) {
                showPeers();
            }
        });
        addModelEvent(store.EVENT_CHAT_MSG_REMOVED, [this] { _list->refresh(); });
        addModelEvent(store.EVENT_CHAT_MSG_READ_AGAIN, [this] {
            _list->refresh();
            // Lines read again may bring players written with whom the list does not show yet.
            if (_channel == Channel::P2P && chat().getPrecentPrivateInfo().empty()) showPeers();
        });
        addModelEvent(store.EVENT_EMOTION_SELECTED, [this](const EmotionPick& pick) { insertEmotion(pick); });
        addModelEvent(store.EVENT_INPUT_FONT_FANCE, [this](const PhrasePick& pick) { insertPhrase(pick); });
        refreshOn(store.EVENT_UPDATE_HORN_MSG);
        addModelEvent(store.EVENT_P2P_MSG_CACHE_ROLEINFO, [this] {
            if (_channel == Channel::P2P) showPeers();
        });
        addModelEvent(store.EVENT_UPDATE_P2P_MSG_CACHE, [this] {
            // This asks the store's channel and not _channel: when the private tab has just been
            // chosen, _channel still holds the tab before it, and this call is what turns the
            // page.
            if (chat().getCurrentChannelId() == Channel::P2P) showChannel(Channel::P2P);
        });
        listenToVoice(store);
        addModelEvent(store.EVENT_CHAT_OPERATION, [this](const ChatOperation& op) { showOperation(op); });
        onClick("pnlMenu", [this] { _pnlMenu->setVisible(false); });
        addModelEvent(store.EVENT_VOICE_PLAYING, [this](const std::string& fileId) { _list->voicePlaying(fileId); });
        addModelEvent(store.EVENT_VOICE_PLAYCOMPLETED, [this](const std::string&) { _list->voiceCompleted(); });
        timerRepeats(0.3, "voiceFrames", [this] { _list->tickVoice(); });
    }

    void active(bool show) override {
        View::active(show);
        chat().setChatWindowShown(show);
        // Runs each time the window is shown, so a tab whose lines are still missing is asked for
        // again.
        if (show) chooseTab(chat().getSaveSelectIndex());
    }

    void destroy() override {
        chat().setChatWindowShown(false);
        // The store is told that no channel is current, or it would go on holding the last tab as
        // the one in view.
        chat().setCurrentChannelId(std::nullopt);
        chat().delHornMsg();
        viewMgr().resetChatBtn();
    }

    static ChatModel& chat() { return model<ChatModel>(); }

    // Tells the emotion and phrase windows which box they were opened for. The pick brings the
    // value back, and insertEmotion() and insertPhrase() choose the box by it.
    EmotitonType inputType() const {
        return _channel == Channel::P2P ? EmotitonType::P2PTYPED : EmotitonType::COMMONTYPED;
    }

    ChatInputTextView& input(std::string_view name) { return child<ChatInputTextView>(name); }

    // Shows the tab at once when its lines are here, or asks for them first.
    void chooseTab(int tab) {
        // A saved index out of range falls to the nearest tab: 0 opens the system tab and 9 the
        // alliance tab.
        const int channel = kTabChannels[std::clamp(tab, 1, 4) - 1];
        _tabs->show(tabOfChat(channel));
        // The system tab has nothing to ask for. For the others the strip moves at once, but the
        // page keeps its old lines until a store event brings it to showChannel().
        if (channel == Channel::SYSTEM || chat().isGetRecentMsg(channel)) return chat().setCurrentChannelId(channel);
        if (channel == Channel::P2P) return ctrl<ChatCtrl>().getP2pMsgCache();
        ctrl<ChatCtrl>().getRecentMsg(channel);
    }

    void showChannel(int channel) {
        // Horn lines have no tab; they appear in the strip above the world and system tabs.
        if (channel == Channel::HORN) return;
        cleanChatRd(channel);
        chat().delChannelRedPoint(channel);
        // The private tab lists every private line, so all of them have been seen.
        _channel = channel;
        _tabs->show(tabOfChat(channel));
        const bool privately = channel == Channel::P2P;
        // chooseTab() does not test for an alliance, so a saved alliance tab can open for a player
        // who has none. The page then shows the joining tips in place of the lines and the input.
        const bool outside = channel == Channel::UNION && !inAllianceChat();
        const bool worldly = channel == Channel::WORLD || channel == Channel::SYSTEM;
        widget("pnlHorn").setVisible(worldly);
        // Where the build has a voice service: a button without one would do nothing.
        widget("btnVoice").setVisible(!privately && !outside && chat().getVoiceModel());
        if (worldly) showHorn();
        widget("pnlInput").setVisible(!outside);
        widget("pnlTips").setVisible(outside);
        widget("unitChat").setVisible(!outside);
        // These are the starting values for the private tab. showPeers() runs further down and may
        // change them, so setting them after it would undo its choice between the header and the
        // list.
        widget("pnlPeer").setVisible(privately);
        widget("pnlPeerHead").setVisible(false);
        widget("pnlPrivateList").setVisible(false);
        widget("btnSend").setVisible(!privately);
        widget("editText").setVisible(!privately);
        widget("editPrivate").setVisible(privately);
        widget("btnPrivateSend").setVisible(privately);
        text("txtChannel")
            .setString(channel == Channel::UNION ? (outside ? "" : "公 会")
                       : privately               ? "私 聊"
                                                 : "世 界");
        if (privately) {
            const PrivatePeer& peer = chat().getPrecentPrivateInfo();
            // The box prefers the receiver's name and falls back to the nickname, while the header
            // in showPeers() prefers the nickname.
            input("editName").setText(peer.receiverName.empty() ? peer.nickname : peer.receiverName);
        }
        // The peer's header takes its room first, so that the list opens at its newest line in what is left.
        if (privately) showPeers();
        _list->clearView();
        _list->setChatView(channel);
    }

    // With a peer, the header names them and the lines are theirs; without one, the players written with are listed
    // to choose from, and with none yet the player types a name.
    void showPeers() {
        const PrivatePeer& peer = chat().getPrecentPrivateInfo();
        const std::vector<RoleId> peers = chat().getP2pMsgCacheSort();
        if (!peer.empty()) {
            const std::string& name = !peer.nickname.empty() ? peer.nickname : peer.receiverName;
            widget("pnlPeerHead").setVisible(true);
            text("txtPeerHead").setString(fillText("与$1对话", name));
            // A peer whose name was typed by hand has no role id, and so no red point that could
            // be cleared.
            if (peer.senderRoleId) chat().delP2pRedPoint(*peer.senderRoleId);
            return;
        }
        if (peers.empty()) return;
        // Once an opening, the server tells what the list's players look like now.
        if (!std::exchange(_askedCards, true)) ctrl<ChatCtrl>().getP2pRoleInfo();
        // The list takes the place of the name box, the input and the lines. Only showChannel()
        // brings those three back, so leaving the list has to go through it.
        widget("pnlPeer").setVisible(false);
        widget("pnlInput").setVisible(false);
        widget("unitChat").setVisible(false);
        widget("pnlPrivateList").setVisible(true);
        _peers.set(peers);
    }

    // Rows are reused for other peers while scrolling, so every field, the red point and both
    // click handlers are set anew each time.
    void fillPeer(TableViewCell& row, RoleId peer) {
        const P2pRoleInfo info = chat().getP2pRoleInfoByPrivateId(peer);
        child<HeadCell>(row, "imgLogo").updateData({.iconId = info.teamLogo, .level = 0});
        row.text("txtName").setString(info.name);
        row.text("txtVip").setString(fmt::format("VIP{}", info.vipLevel));
        row.text("txtLv").setString(fmt::format("Lv.{}", info.level));
        showRedDian(row.widget("btnChat"), chat().isP2pRedPoint(peer));
        // The button and the row itself do the same. The handler holds its own copies of the peer
        // and the name because info ends with this call.
        auto open = [this, peer, name = info.name] { talkTo(peer, name); };
        row.onClick("btnChat", open);
        row.onClick(open);
    }

    static void talkTo(RoleId peer, const std::string& name) {
        ctrl<ChatCtrl>().readRoleP2pMsgCache(peer);
        // The peer is stored with its role id, which sendPrivate() keeps for as long as the name
        // in the box still matches.
        chat().setPrivateInfo({.senderRoleId = peer, .nickname = name}, true);
    }

    static bool mayTalk(const ChatInputTextView& box) {
        // A command passes at any level. Other text needs the limit or more, so a player exactly
        // at the limit may speak.
        const bool command = ChatModel::checkInputText(box.getText()) == InputKind::COMMAND;
        if (command || model<RoleModel>().getLv() >= ChatModel::getWolrdChatLimitLv()) return true;
        viewMgr().showTip(fillText("需等级$1才可发言", ChatModel::getWolrdChatLimitLv()));
        return false;
    }

    // A text that is only a "/name:" prefix goes out empty, so it is tested again after the cut.
    std::optional<Outgoing> readInput(ChatInputTextView& box, int channel) {
        // The kind is read from the whole text, before the prefix is cut off. The box is emptied
        // in every case, even when the line is then refused as empty.
        const InputKind kind = ChatModel::checkInputText(box.getText());
        const std::string text = ChatModel::cutPrefix(box.getText());
        box.setText("");
        if (kind == InputKind::EMPTY || ChatModel::checkInputText(text) == InputKind::EMPTY) {
            viewMgr().showTip("输入内容不能为空");
            return std::nullopt;
        }
        // A command leaves the tab's channel and goes out on GMCOMMAND, whichever box it was typed
        // in.
        return Outgoing{kind == InputKind::COMMAND ? Channel::GMCOMMAND : channel, text};
    }

    void sendCommon() {
        // The system tab has no sending of its own: what is typed there goes to the world channel
        // and waits for that channel's countdown.
        const int channel = _channel == Channel::SYSTEM ? Channel::WORLD : _channel;
        // Tested before readInput(), which empties the box, so a player who has to wait keeps the
        // text.
        if (const auto left = chat().isChatCdMiddle(channel)) {
            return viewMgr().showTip(fillText("$1秒后可发言，提升等级或VIP可缩短发言时间", *left));
        }
        // A refusal for the level keeps the text and its link; anything further uses them up.
        if (!mayTalk(input("editText"))) return;
        const auto line = readInput(input("editText"), channel);
        std::optional<M_Chat::TeamInfo> team;
        // Copied before the exchange below empties _recruit; the other way round, the line would
        // go out without its team.
        if (_recruit) team = M_Chat::TeamInfo{.title = _recruit->str, .extraData = _recruit->teamUid};
        // Sent or refused as empty, the recruiting text has had its turn.
        if (std::exchange(_recruit, std::nullopt)) input("editText").setIsCanClick(true);
        if (line) chat().sendChatMsg(line->channel, line->text, team);
    }

    void sendPrivate() {
        const std::string name = input("editName").getText();
        if (name.empty()) return viewMgr().showTip("玩家名字不能为空");
        const PrivatePeer& current = chat().getPrecentPrivateInfo();
        PrivatePeer peer{.receiverName = name, .nickname = name};
        // The role id is kept only while the typed name is still the current peer's. With a
        // nickname "A" and no receiver name, typing "A" keeps the id and "B" drops it. With
        // receiver name "A" and nickname "B", typing "B" counts as a new name and drops it too.
        const bool renamed = !current.receiverName.empty() && current.receiverName != name;
        if (!renamed && (current.receiverName == name || current.nickname == name))
            peer.senderRoleId = current.senderRoleId;
        // Stored before the level and the text are tested, so the chosen peer stays even when the
        // line is refused.
        chat().setPrivateInfo(peer, true);
        if (!mayTalk(input("editPrivate"))) return;
        const auto line = readInput(input("editPrivate"), Channel::P2P);
        // The recruiting text sits in the common box. A private send clears it and drops the
        // recruit, so neither is left to go out with a later world or alliance line.
        input("editText").setText("");
        if (std::exchange(_recruit, std::nullopt)) input("editText").setIsCanClick(true);
        if (line) chat().sendChatMsg(line->channel, line->text);
    }

    void insertEmotion(const EmotionPick& pick) {
        // Picks made for any other input are ignored here.
        if (pick.emotionTyped != EmotitonType::COMMONTYPED && pick.emotionTyped != EmotitonType::P2PTYPED) return;
        ChatInputTextView& box = input(pick.emotionTyped == EmotitonType::P2PTYPED ? "editPrivate" : "editText");
        // The emotion is added at the end as its number between two signs: "hi" with emotion 5
        // becomes "hi#5#". If the result would be too long, the box stays as it was, so no half
        // code is left in it.
        const std::string text = box.getText() + fmt::format("#{}#", pick.emotionId);
        if (!isOutTextCount(text, MAX_UTF8_STR)) box.setText(text);
    }

    void insertPhrase(const PhrasePick& pick) {
        if (pick.emotionTyped != EmotitonType::COMMONTYPED && pick.emotionTyped != EmotitonType::P2PTYPED) return;
        // A phrase replaces the whole text of the box, unlike an emotion, so only its own length
        // counts.
        if (isOutTextCount(pick.content, MAX_UTF8_STR)) return;
        input(pick.emotionTyped == EmotitonType::P2PTYPED ? "editPrivate" : "editText").setText(pick.content);
    }

    void redraw() override { showHorn(); }

    // The oldest horn line the store keeps: the sender's name and the text in white.
    void showHorn() {
        const ChatList& horns = chat().getMsgByChannel(Channel::HORN);
        auto& strip = child<HTMLLabel>("lblHorn");
        // Clears the strip, or the last horn would stay on screen after the store has dropped it.
        if (horns.empty()) return strip.setString("");
        const ChatMsg& oldest = horns.front();
        strip.setString(fillText("<font color=#ffffff size=24>$1</font><font color=#ffffff size=24> : $2</font>",
                                 ChatViewUtil::senderName(oldest), ChatViewUtil::messageText(oldest)));
    }

    // Every phase of a press on the voice button goes to the store, which records while the finger is down.
    void touchVoice(const TouchEvent& touch) {
        // Both refusals show their tip on release only, so that one press gives one tip and not
        // one for every move of the finger.
        if (!chat().getIsCanVoice()) {
            if (touch.released()) viewMgr().showTip("麦克风授权失败,无法使用语音聊天功能");
            return;
        }
        if (_uploading) {
            if (touch.released()) viewMgr().showTip("语音正在上传,请稍后");
            return;
        }
        // The system tab speaks on the world channel, as its text does.
        const int channel = _channel == Channel::SYSTEM ? Channel::WORLD : _channel;
        // A voice line waits for the channel's countdown as a typed one does, so the player is told before he records
        // what the server would refuse after: a press while it runs records nothing until released.
        if (touch.began()) {
            if (const auto left = chat().isChatCdMiddle(channel)) {
                _heldBack = true;
                return viewMgr().showTip(fillText("$1秒后可发言，提升等级或VIP可缩短发言时间", *left));
            }
        }
        // The rest of a held-back press is swallowed, even if the countdown runs out under the
        // finger. Its release is not passed on either, so the store gets no end for a recording
        // that it never saw begin.
        if (_heldBack) {
            if (touch.released()) _heldBack = false;
            return;
        }
        chat().sendVoiceMsg(phaseOf(touch), touch.position, channel);
    }

    // Each store event puts the recording overlay into one state. The recording, cancel and
    // too-short states start with resetVoice(), which clears the parts of the state before and any
    // pending hiding of the panel.
    void listenToVoice(ChatModel& store) {
        addModelEvent(store.EVENT_RECORDING_VIOCE, [this] {
            resetVoice();
            showVoice({"imgMic"}, "手指上滑,取消发送");
            // resetVoice() has just cleared _polling and cancelled the timer, so every recording
            // event starts the poll anew.
            if (!std::exchange(_polling, true)) timerRepeats(0.3, "voicePoll", [this] { pollVolume(); });
        });
        addModelEvent(store.EVENT_DELETE_VIOCE, [this] {
            resetVoice();
            showVoice({"imgCancel"}, "松开手指,取消发送");
            image("imgTips").loadTexture("res/csbimages/chat/record_tips_cancel.png");
            // resetVoice() leaves the volume bars alone, so the cancel state has to hide them
            // itself.
            for (int bar = 1; bar <= kVolumeBars; ++bar) widget(fmt::format("imgVolume{}", bar)).setVisible(false);
        });
        addModelEvent(store.EVENT_RECORDING_VIOCE_TO_SHORT, [this] {
            resetVoice();
            showVoice({"imgWarn"}, "说话时间太短");
            // The warning stays for half a second. If a new recording starts sooner, resetVoice()
            // cancels this timer, which would otherwise hide the new overlay.
            timerAfter(0.5, "voiceShortHide", [this] { widget("pnlVoice").setVisible(false); });
        });
        addModelEvent(store.EVENT_CONFIRM_DELETE_VIOCE, [this] {
            // Only the poll stops here, without a full reset, so that the cancel picture stays in
            // view for the 0.2 s before the panel goes.
            stopPoll();
            timerAfter(0.2, "voiceCancelHide", [this] { widget("pnlVoice").setVisible(false); });
        });
        addModelEvent(store.EVENT_RECORD_VIOCE_COMPLETE, [this] {
            stopPoll();
            widget("pnlVoice").setVisible(false);
        });
        // Between this event and the finished one, touchVoice() turns every press away.
        addModelEvent(store.EVENT_VIOCE_UPDATING, [this] { _uploading = true; });
        addModelEvent(store.EVENT_VIOCE_UPDAE_FINISHED, [this] { _uploading = false; });
    }

    void resetVoice() {
        for (const char* part : {"imgTips", "imgMic", "imgWarn", "imgCancel"}) widget(part).setVisible(false);
        image("imgTips").loadTexture("res/csbimages/chat/record_tips.png");
        stopPoll();
        cancelTimer("voiceShortHide");
        cancelTimer("voiceCancelHide");
    }

    // Only switches parts on, so resetVoice() has to come first or the parts of the former state
    // would show as well.
    void showVoice(std::initializer_list<const char*> parts, std::string_view tips) {
        widget("pnlVoice").setVisible(true);
        widget("imgTips").setVisible(true);
        for (const char* part : parts) widget(part).setVisible(true);
        text("txtTips").setString(std::string(tips));
    }

    void stopPoll() {
        _polling = false;
        cancelTimer("voicePoll");
    }

    // Above the fifth bar the fifth shows and the others keep what they showed.
    void pollVolume() {
        const VoiceModel* voice = chat().getVoiceModel();
        if (!voice) return;
        const int bar = volumeBar(voice->getMicLevel(), voice->getSpeakerLevel());
        if (bar > kVolumeBars) return widget(fmt::format("imgVolume{}", kVolumeBars)).setVisible(true);
        // One picture at a time: for 3 only imgVolume3 shows, and 0 matches none and hides them
        // all.
        for (int each = 1; each <= kVolumeBars; ++each)
            widget(fmt::format("imgVolume{}", each)).setVisible(each == bar);
    }

    // What can be done with a tapped sender: befriend, blacklist or talk to them, as far as the friends feature is open
    // to both.
    void showOperation(const ChatOperation& op) {
        // A line without a sender's role id has nobody to act on, so no menu opens.
        if (!op.msg.senderRoleId.has()) return;
        const RoleId sender = *op.msg.senderRoleId;
        const Relations& relations = service<Relations>();
        // Blacklisting is tested before friendship, so a sender who is on both lists gets the
        // entries for a foe.
        const bool foe = relations.isFriendBlack(sender);
        std::vector<std::string> entries;
        if (_channel == Channel::P2P) {
            entries = {foe ? "加好友" : "加仇敌"};
        } else if (foe) {
            entries = {"私 聊", "加好友"};
        } else if (relations.isFriend(sender)) {
            entries = {"加仇敌", "私 聊"};
        } else {
            entries = {"加仇敌", "私 聊", "加好友"};
        }
        const SystemId friends = systemOf("btnHaoYou", "sys_friend");
        const std::int64_t level = op.msg.sendRoleInfo->level.orElse(0);
        // A sender whose level is unknown counts as level 0. When this test fails only the private
        // talk can remain, and in the private tab, which does not offer it, nothing does.
        if (!model<OpenModel>().systemIsOpen(friends) || level < OpenModel::getSystemOpenLv(friends).value_or(0)) {
            std::erase_if(entries, [](const std::string& entry) { return entry == "加好友" || entry == "加仇敌"; });
        }
        if (entries.empty()) return;

        Widget& menu = widget("pnlMenu");
        menu.setVisible(true);
        // The tapped point is in screen coordinates and the parts of the menu are placed in the
        // menu's own. The test for the lower half of the screen keeps to the screen's.
        const Vec2 at = menu.convertToNodeSpace(op.pos);
        widget("imgMenuFrame").setPosition(at);
        // Below the point, or above it in the lower half of the screen.
        const bool above = op.pos.y < display().size().height / 2;
        Widget& arrow = widget("imgMenuArrow");
        arrow.setPosition(at.x, above ? at.y + 45 : at.y - 40);
        arrow.setRotation(above ? 180 : 0);
        Widget& background = widget("pnlMenuBg");
        // 53 for each entry and 10 over: one entry makes the frame 63 high and three make it 169.
        background.setContentSize({130, 10 + 53 * static_cast<float>(entries.size())});
        // The anchor is the edge next to the arrow, bottom when the menu stands above the point
        // and top when it hangs below, so the frame grows away from the point whatever its height.
        background.setAnchorPoint({0.5f, above ? 0.f : 1.f});
        background.setPosition(at.x, above ? at.y + 55 : at.y - 50);
        // The layout has three buttons, and no case above gives more than three entries.
        for (int slot = 1; slot <= 3; ++slot) {
            Widget& button = widget(fmt::format("btnMenu{}", slot));
            const bool used = slot <= std::ssize(entries);
            button.setVisible(used);
            if (!used) continue;
            const std::string entry = entries[static_cast<size_t>(slot - 1)];
            text(button, "txtLabel").setString(entry);
            image(button, "imgIcon").loadTexture(iconRes(entry));
            // The handler runs after this event is over, so it holds its own copies of the entry,
            // the line and the foe flag.
            button.setClickFunc(guard([this, entry, msg = op.msg, foe] {
                widget("pnlMenu").setVisible(false);
                operate(entry, msg, foe);
            }));
        }
    }

    // The entry's text is what selects the action, so the labels here must match those in
    // showOperation() to the letter.
    void operate(const std::string& entry, const ChatMsg& msg, bool foe) {
        const RoleId sender = *msg.senderRoleId;
        Relations& relations = service<Relations>();
        if (entry == "私 聊") {
            // Tapping one's own line opens no private talk with oneself.
            if (sender != model<RoleModel>().getRoleId()) {
                chat().setPrivateInfo({.senderRoleId = sender, .nickname = *msg.sendRoleInfo->nickname}, true);
            }
        } else if (entry == "加仇敌") {
            // The actions in Relations are functions that may be unset, so each is tested before
            // use. With none set, the tap only closes the menu.
            if (relations.addEnemy) relations.addEnemy(sender, [] {});
        } else if (!relations.applicationFriend) {
            return;
        } else if (!foe) {
            relations.applicationFriend(sender);
        } else {
            // Befriending a foe waits for the player's consent. The handler keeps only the
            // sender's id, since msg may be gone by the time the button is pressed.
            viewMgr().showUI(pop_two_btn, {.desc = "对方为仇敌,加为好友后将清空仇敌状态,是否继续?",
                                           .btnStr = {"取  消", "确  定"},
                                           .cb2 = guard([sender] { service<Relations>().applicationFriend(sender); })});
        }
    }

    void joinAlliance() {
        if (_channel != Channel::UNION) return;
        const SystemId alliance = systemOf("btnLianMeng", "sys_guild_main");
        OpenModel& open = model<OpenModel>();
        // A closed alliance system gives its reason, while a player already in an alliance or a
        // window that cannot show ends the tap quietly. The chat closes only after the alliance
        // window was asked to open.
        if (!open.systemIsOpen(alliance)) return viewMgr().showTip(open.getNoOpenTip(alliance));
        if (inAllianceChat() || !viewMgr().canShow("sys_guild")) return;
        viewMgr().showUI("sys_guild");
        close();
    }

    ChatMsgList* _list = nullptr;
    TabStrip* _tabs = nullptr;
    ListOf<RoleId> _peers;
    // The channel on the page, or 0 until showChannel() first runs.
    int _channel = 0;
    // Present from the recruiting event until the next send from either box that passes the level
    // test.
    std::optional<ZiweiRecruit> _recruit;
    bool _uploading = false;
    // A press came while the channel's countdown ran.
    bool _heldBack = false;
    bool _askedCards = false;
    bool _polling = false;

    Weak<Widget> _imgBarrage;
    Weak<Widget> _pnlMenu;
};

}  // namespace

VIEW_CLASS(pop_chat, PopChat, {.desc = "聊天", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
