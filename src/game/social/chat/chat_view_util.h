// How chat lines read in rich text: emotions as animated images, names in their quality's colour, marquees filled
// in. What another player wrote is escaped, and a peer's markup keeps only its font runs (ui/components/peer_text.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/social/chat/chat_model.h"
#include "game/social/chat/marquee.h"

namespace cloudstep::ChatViewUtil {

// "<dynimg path='7/frame' />"
std::string formatTextByEmotionId(int emotionId);
// Each "#n#" of an emotion there is becomes its image; any other stays as typed.
std::string formatEmotionText(std::string_view text);

// "聊 天", "公 会", "私 聊" or "喇 叭"; any other channel throws.
std::string getChannelName(int channelId);

// "[name]" of the goods.
std::string getWrappedItemName(GoodsId goodsTid);
// The goods' name as a run in the colour of its quality.
std::string formatTextByGoodsTid(GoodsId goodsTid, int fontSize);
// The text shown as written, its first "[name]" of the goods turned into the goods' run; other brackets stay.
std::string formatItemText(std::string_view text, int fontSize, GoodsId goodsTid);
// The same, with the emotions as images.
std::string getFormatedText(std::string_view text, int fontSize, GoodsId goodsTid);

// What a line of the player's says of itself, stamped with the server's time.
struct MsgInfo {
    RoleId senderId;
    std::string senderName;
    std::string content;
    ItemId itemId;
    RoleId recieverId;
    std::int64_t timeStamp = 0;
};
MsgInfo genMsgInfo(RoleId senderId, std::string senderName, std::string content, ItemId itemId, RoleId recieverId);

// The line's text as rich text: a team's title in place of its content, the peer's words escaped.
std::string messageText(const ChatMsg& msg);
// The sender's name, escaped; empty for the system.
std::string senderName(const ChatMsg& msg);
// A role's or an alliance's name that the server sent, as plain text no longer than a name may be.
std::string shownName(std::string_view name);
int senderQuality(const ChatMsg& msg);

// Puts the values in place of the text's "%s" in one pass; a "%s" without a value stays, values without one go.
std::string fillSlots(std::string_view text, const std::vector<std::string>& values);

// A marquee's line: its template with the names in their colours, each in the run that `nameRun` makes of a colour
// and an escaped text.
struct NameRun {
    std::string_view format;  // "<font color=$1 ...>$2</font>"
};
std::string marqueeText(const MarqueeEntry& entry, NameRun run, bool swapsForTemplate3 = true);
// The marquee entry of a line of the marquee channel; an empty entry when its template is not there.
MarqueeEntry marqueeEntryOf(const ChatMsg& msg);

// A barrage line: its channel's tag, the sender's name and the text.
std::string barrageText(const ChatMsg& msg);

// 100 up to 3 s, then wider by 200 for each 15 s, at most 300.
float voiceWidth(std::int64_t recordTime);

// Which of the five volume bars a recording lights: the microphone's share of the second level the voice service
// reports, five times over, the first bar at least. Without a second level to compare with it is the first.
inline constexpr int kVolumeBars = 5;
int volumeBar(int mic, int speaker);

}  // namespace cloudstep::ChatViewUtil
