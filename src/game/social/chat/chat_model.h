// The chat store: the lines of every channel as the server sends them, filtered as they arrive, with the red points,
// the private peer, the barrage lanes, the held-back marquees and the rules a line must pass before it is sent.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/base/goods.h"
#include "game/base/ids.h"
#include "game/base/number_const.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/voice_model.h"
#include "pb/chat.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ChatMsg = M_Chat::Line;
using ChatList = std::deque<ChatMsg>;

struct ChatAdded {
    int channel = 0;
    ChatMsg msg;
};

// Whom a private line goes to. An empty record is no peer.
struct PrivatePeer {
    std::optional<RoleId> senderRoleId;
    std::string receiverName;
    std::string nickname;

    bool empty() const { return !senderRoleId && receiverName.empty() && nickname.empty(); }
};

// What the private list shows of a peer, read from the lines with them.
struct P2pRoleInfo {
    std::string name;
    std::int64_t vipLevel = 0;
    std::int64_t level = 0;
    std::int64_t teamLogo = 0;
};

// The bubble that tells of a private line, for the layer of notification bubbles to show under its tag; a tap on it
// answers the sender.
struct PrivateBubble {
    std::string tag = "siliao";
    RoleId senderRoleId;
    std::string nickname;
    std::string txtDes = "上仙，您有新的私聊信息";
};

// A tap on a sender: where it was, on the screen, and the line.
struct ChatOperation {
    Vec2 pos;
    ChatMsg msg;
};

struct EmotionPick {
    ChatConst::EmotitonType emotionTyped = ChatConst::EmotitonType::COMMONTYPED;
    int emotionId = 0;
};

struct PhrasePick {
    ChatConst::EmotitonType emotionTyped = ChatConst::EmotitonType::COMMONTYPED;
    std::string content;
};

// What a tap on a line's link does: the features behind the links fill these in from their install().
struct ChatLinks {
    // Joins the team of the Ziwei palace that the link names, as a join from chat.
    std::function<void(const std::string& teamUid)> joinTeam;
    // Joins the alliance that recruits, with the token of its line; `onJoined` runs once the player is in.
    std::function<void(const std::string& token, Callback<> onJoined)> joinByLink;
    // The badge of a sender's post in their alliance; none without one.
    std::function<std::optional<std::string>(int position)> positionBadge = [](int) {
        return std::optional<std::string>();
    };
};

// What became of a pushed line.
enum class Taken { KEPT, DROPPED, NO_SUCH_EMOTION };

// What the input held: nothing to send, a line, or a console command.
enum class InputKind { EMPTY, TEXT, COMMAND };

class ChatModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    ChatModel();
    ~ChatModel();

    Event<int> EVENT_SELECT_CHANNEL;
    Event<ChatAdded> EVENT_CHAT_MSG_ADDED;
    // Lines were taken out of the lists: the player deleted private lines.
    Event<> EVENT_CHAT_MSG_REMOVED;
    // Lines read again have taken their places among those there: the lists show themselves again.
    Event<> EVENT_CHAT_MSG_READ_AGAIN;
    Event<> EVENT_DEL_SYSMSG;
    Event<> EVENT_UPDATE_HORN_MSG;
    Event<> EVENT_DEL_P2P_REDPOINT;
    Event<> EVENT_PRIVATE_TIPS;
    // The cards of the players written with have come.
    Event<> EVENT_P2P_MSG_CACHE_ROLEINFO;
    // Private lines were dropped: the private tab shows itself again.
    Event<> EVENT_UPDATE_P2P_MSG_CACHE;
    Event<ChatOperation> EVENT_CHAT_OPERATION;
    Event<EmotionPick> EVENT_EMOTION_SELECTED;
    Event<PhrasePick> EVENT_INPUT_FONT_FANCE;
    Event<> EVENT_HORN_USE;
    // A private line from another player while the private tab is not shown: whatever shows bubbles takes it.
    Event<PrivateBubble> EVENT_PRIVATE_BUBBLE;
    // A barrage lane has a line to fly: the first of getCacheTip() at that lane.
    Event<int> EVENT_SHOW_BARRAGE;
    // Voice lines.
    Event<> EVENT_RECORDING_VIOCE;
    Event<> EVENT_DELETE_VIOCE;
    Event<> EVENT_CONFIRM_DELETE_VIOCE;
    Event<> EVENT_RECORD_VIOCE_COMPLETE;
    Event<> EVENT_RECORDING_VIOCE_TO_SHORT;
    Event<> EVENT_VIOCE_UPDATING;
    Event<> EVENT_VIOCE_UPDAE_FINISHED;
    Event<std::string> EVENT_VOICE_PLAYING;
    Event<std::string> EVENT_VOICE_PLAYCOMPLETED;
    // What the player should be told of the voice service.
    Event<std::string> EVENT_VOICE_TIP;

    // The friends feature keeps the blacklist (Relations). A blacklisted sender's new lines are refused; what he said
    // before stays.
    static bool isFriendBlack(std::optional<RoleId> roleId);

    // Taking lines in.
    // A refused line changes nothing.
    Taken addMsg(int channel, ChatMsg msg);
    // A reading of a list: what was said in it before the player asked is its history, which raises nothing; what
    // was said since is news, which only a push brings or, once pushes were let go, a reading again. `askedAt` is the
    // second on the server's clock when the reading was asked for; none, now.
    void getRecentMsg(const M_Chat::RecentMsg& reply, int channelId, std::optional<std::int64_t> askedAt = {});
    void setP2pMsgCache(const M_Chat::P2pMsgCache& reply, std::optional<std::int64_t> askedAt = {});
    bool isGetRecentMsg(int channel) const { return _isGetRecentMsg.contains(channel); }
    // A list read again, once pushes were missed or a reading gave only a part of it: the server keeps only the
    // newest few of others' lines for a link that is down or slow, and gives a long history a part at a time. The
    // lines not here yet take their places, each list in the order said; a line of the history goes before what the
    // list holds of its conversation and raises nothing, and one that is news comes in as a pushed one does, with its
    // bubble and red points.
    void readP2pMsgCacheAgain(const M_Chat::P2pMsgCache& reply);
    void readRecentMsgAgain(const M_Chat::RecentMsg& reply, int channelId);

    // Reading lists. An unknown channel throws.
    const ChatList& getMsgByChannel(int channel) const;
    // The system tab: system, world, horn and marquee lines by their time.
    std::vector<ChatMsg> getMsgByChannel2() const;
    // The alliance tab: the alliance's lines and the marquees of its templates.
    std::vector<ChatMsg> getMsgChannel3() const;
    // The private lines with one peer, either way.
    std::vector<ChatMsg> getPrivateMsgById(RoleId roleId) const;
    // The private tab's lines: those with the peer, by role id or else by name; every private line without a peer.
    std::vector<ChatMsg> getPrivateMsgOf(const PrivatePeer& peer) const;
    // The system notices the ticker has yet to play, oldest first; delSysMsg() drops the one it played. The system
    // tab keeps its lines whatever the ticker does.
    const ChatList& getSysTicker() const { return _sysTicker; }
    void delSysMsg();
    void delHornMsg();
    void delChannelMsg(int channel);
    void delAllP2pMsg();
    void delP2pMsgOf(RoleId roleId);

    // The channel the chat window shows, and the tab it opens on next (1 system, 2 world, 3 private, 4 alliance).
    void setCurrentChannelId(std::optional<int> channelId);
    std::optional<int> getCurrentChannelId() const { return _currentChannelId; }
    void setSaveSelectIndex(std::optional<int> index) { _saveSelectIndex = index; }
    int getSaveSelectIndex() const { return _saveSelectIndex.value_or(1); }
    // The chat window says when it is on screen: it then reads the lines of its channel as they come.
    void setChatWindowShown(bool shown) { _windowShown = shown; }
    bool isChannelShown(int channel) const { return _windowShown && _currentChannelId == channel; }

    // Red points.
    bool isChannelRedPoint(int channel) const;
    void delChannelRedPoint(int channel);
    bool isP2pRedPoint(RoleId roleId) const { return _p2pRedPoint.contains(roleId); }
    void delP2pRedPoint(RoleId roleId);
    void readRoleP2pMsgCache(RoleId roleId) { delP2pRedPoint(roleId); }

    // Private chat.
    void setPrivateInfo(PrivatePeer peer, bool isTurn);
    const PrivatePeer& getPrecentPrivateInfo() const { return _precentPrivateInfo; }
    // The players the player has private lines with, the latest first.
    std::vector<RoleId> getP2pMsgCacheSort() const;
    // The peer's card as the server gave it, else as their lines tell.
    P2pRoleInfo getP2pRoleInfoByPrivateId(RoleId roleId) const;
    void setP2pRoleInfo(const M_Chat::PeerCards& reply);

    // The canned phrases, in their order.
    static const Table<ChatInfoRow>& getChatConf() { return config<ChatInfoRow>(); }

    // Relays for the windows: a sender tapped in a channel view, and the pickers' choices.
    void chatOperation(ChatOperation operation) { EVENT_CHAT_OPERATION.fire(operation); }
    void setEmotionSelect(EmotionPick pick) { EVENT_EMOTION_SELECTED.fire(pick); }
    void setInputFontFace(PhrasePick pick) { EVENT_INPUT_FONT_FANCE.fire(pick); }
    void setUseHorn() { EVENT_HORN_USE.fire(); }

    // Sending rules.
    static InputKind checkInputText(std::string_view text);
    // What follows the first balanced "/...:" span; the whole text without one.
    static std::string cutPrefix(std::string_view text);
    static int getWolrdChatLimitLv() { return 1; }
    void setChatLastTime(int channel);
    // The whole seconds left of the channel's cooldown; none when the player may speak.
    std::optional<std::int64_t> isChatCdMiddle(int channel) const;
    void setBannedEndTime(std::int64_t endTime) { _bannedEndTime = endTime; }
    bool isBanned() const;
    // The horn's price, its first element the goods id of the horn item; and the counter of the free horn uses.
    static std::vector<std::int64_t> getHornCostInfo();
    static NumberType gethornNumberId();
    static GoodsId hornGoodsId();
    void sendChatMsg(int channel, const std::string& text, std::optional<M_Chat::TeamInfo> teamInfo = std::nullopt,
                     std::string fileId = {}, std::int64_t recordTime = 0);

    // Voice lines, where the build has a voice service: none otherwise.
    void createVoice();
    VoiceModel* getVoiceModel() const { return _voice.get(); }
    bool getIsCanVoice() const { return _isCanVoice; }
    void sendVoiceMsg(VoiceModel::Touch touch, Vec2 position, int channelId);

    // Barrage and marquees.
    bool IsMaquee(const ChatMsg& msg) const;
    static bool isSystemOpenbarrage();
    const std::map<int, std::deque<ChatMsg>>& getCacheTip() const { return _cacheTip; }
    // The lane's line has flown off.
    void clearMarqueeTip(int lane);
    // After a city-defence battle: the marquees that named the player.
    void dequeueMarqueeData();

private:
    // Each peer's share of the private list, worked out once for a reading and again only when a line is filed.
    struct PeerShare;
    struct Shares;
    using DropKey = std::tuple<int, int, std::int64_t>;

    ChatList& listOf(int channel);
    Taken admit(int channel, ChatMsg& msg) const;
    // How a line is filed: as a push, with its bubble and red points, flying or running as a marquee; as a push that
    // was let go and read again, with its bubble and red points, too late to fly; or as history, which raises nothing.
    enum class Filed { PUSHED, LET_GO, HISTORY };
    // Files a line that passed admit(). A reading again hands over the shares of the private list that it worked out.
    void file(int channel, ChatMsg msg, Filed filed, Shares* shares = nullptr);
    // Whether a line that a reading brings was said once the player had asked for its list's history.
    bool isNews(int channel, const ChatMsg& msg) const;
    // Which lines of each conversation, in the order said, the list holds already, each line of the list standing for
    // one of them; the rest are missing.
    std::vector<std::vector<bool>> heldOf(int channel, const std::vector<std::vector<ChatMsg>>& conversations) const;
    // Keeps the lines that a reading of the channel gave, so that the same line pushed after it is not filed twice.
    void noteGiven(int channel, std::vector<ChatMsg> lines);
    // Files the lines of lists read again that are not there yet, each list one conversation in the order said (a
    // channel's history is one), and puts the lines of each in that order: history as a reading files it, news as
    // pushes. A line that its list let go, or one older than a line let go of its conversation, was heard, and news
    // that a full list would give up at once would only raise a bubble for nothing: each is passed over.
    void fileReadAgain(int channel, std::vector<std::vector<ChatMsg>> conversations);
    // Moves the line just filed, the index-th of those said, to its place among them: after the nearest before it that
    // the list holds; else, with `beforeHeld`, a line of the history before what the list held of its conversation
    // from its second on, and otherwise before the nearest after it. `listed` tells which of them the list may hold.
    void placeAsSaid(int channel, const std::vector<ChatMsg>& said, const std::vector<bool>& listed, size_t index,
                     bool beforeHeld);
    // The conversations that the channel's list holds lines of: of the private list its peers, else the channel's.
    std::set<std::optional<RoleId>> conversationsIn(int channel) const;
    static std::optional<RoleId> conversationOf(int channel, const ChatMsg& msg);

    Shares sharesOf(const ChatList& list) const;
    static DropKey dropKeyOf(const ChatMsg& msg, const Shares& shares);
    // The line that goes when the channel's list is full: its oldest; of the private list a stranger's before one of
    // the player's own conversations, and of the busiest conversation the oldest, so that however much strangers
    // say, his own conversations and the others' stay.
    ChatList::iterator lineToDrop(int channel, const Shares* shares);
    // Whether a line not there yet would stay in its full list, rather than be the one it gives up.
    bool wouldStay(int channel, const ChatMsg& msg, const Shares& shares) const;

    // What a list let go: of a channel, and of each private conversation, the second of the newest line it let go and
    // which lines of that second. A list gives up the oldest line of a channel or of a conversation first, so that
    // this tells every line it let go, in a few bytes whatever the number.
    struct LetGo {
        std::optional<std::int64_t> upTo;
        std::vector<std::uint64_t> ofThatSecond;
        // More of that second went than are told apart: all of that second count as gone.
        bool wholeSecond = false;
    };
    // What the private list keeps of a conversation once lines of it have gone: what went, and whether the player
    // spoke in it, which keeps it his own after his lines have gone.
    struct Remembered {
        LetGo letGo;
        bool spoken = false;
        // How many of its lines went, as many as a reading again gives of one conversation at most: as many of them
        // would raise a bubble again once the record is forgotten.
        size_t guarded = 0;
        std::uint64_t touched = 0;
    };
    void letGo(int channel, const ChatMsg& msg);
    bool wasLetGo(int channel, const ChatMsg& msg) const;
    bool hasSpokenWith(RoleId peer) const;
    // With a friend, or where the player has spoken, though his lines have left the list.
    bool isOwnConversation(RoleId peer) const;
    // Of more conversations than are remembered, strangers' are forgotten before the player's own and his friends',
    // which a reading again gives first whatever their age; of those, the ones that let go the fewest lines, and then
    // those that went on longest ago.
    void forgetOldConversations();

    // Whom a private line is with: its receiver when the player said it, else its sender.
    static std::optional<RoleId> peerOf(const ChatMsg& msg);
    bool passesFilters(ChatMsg& msg) const;
    void offerBarrage(ChatMsg& msg);
    void addPersionBubbleChat(int channel, const ChatMsg& msg);
    void showMarquee(const ChatMsg& msg);

    std::map<int, ChatList> _chatMsgs;
    std::map<int, LetGo> _letGoOfChannel;
    std::map<RoleId, Remembered> _remembered;
    std::uint64_t _touches = 0;
    // Of each channel, the lines that readings gave that no push had brought before, the newest few: the same line
    // pushed after it is not filed twice.
    std::map<int, ChatList> _givenByReading;
    // Of each list read, the second on the server's clock when its history was first asked for: what was said before
    // is history.
    std::map<int, std::int64_t> _historyAskedAt;
    std::set<int> _isGetRecentMsg;
    std::map<int, std::int64_t> _lastChatTime;
    std::int64_t _bannedEndTime = 0;
    std::optional<int> _currentChannelId;
    std::optional<int> _saveSelectIndex;
    bool _windowShown = false;
    std::vector<int> _channelRedPoint;
    std::set<RoleId> _p2pRedPoint;
    PrivatePeer _precentPrivateInfo;
    std::map<RoleId, M_Chat::PeerCard> _p2pRoleInfo;
    ChatList _sysTicker;
    std::vector<ChatMsg> _cacheMarqueeDatas;
    std::map<int, std::deque<ChatMsg>> _cacheTip;
    std::unique_ptr<VoiceModel> _voice;
    bool _isCanVoice = true;
};

}  // namespace cloudstep
