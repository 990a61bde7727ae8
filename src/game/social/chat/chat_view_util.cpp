/*
 * Turns chat data into the rich text and sizes that the chat's views show. Lines, marquees and
 * barrages each have a builder, and all of them end in formatEmotionText, which swaps emotion
 * codes for image tags. Players' plain words are cut and escaped before that step, while markup
 * lines go through peerMarkup instead. A marquee takes two calls: marqueeEntryOf gathers its
 * template and slots, then marqueeText fills them in.
 */
#include "game/social/chat/chat_view_util.h"

#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep::ChatViewUtil {
namespace {

using namespace ChatConst;

bool isDigitChatViewUtil(char c) {
    return c >= '0' && c <= '9';
}

// Markup that the server's players sent: a horn line, a recruit line that the server built from a leader's words.
bool isPeerMarkup(const ChatMsg& msg) {
    return msg.messageType == Channel::HORN || msg.linkType == LinkType::GUILD;
}

// What a bubble shows of a player's line, in characters: a typed line as the input box lets it be, emotion codes
// counting with all their characters; a line of markup, whose names and link text the server adds, twice that.
constexpr size_t kShownLine = MAX_UTF8_STR;
constexpr size_t kShownMarkup = 2 * MAX_UTF8_STR;

}  // namespace

std::string formatTextByEmotionId(int emotionId) {
    return fmt::format("<dynimg path='{}/frame' />", emotionId);
}

// Replaces each code of digits between two # signs: "#12#" becomes the image of emotion 12 if
// MAX_EMOTION reaches that far. A # that opens no code is copied as one character and the scan
// goes on right after it, so in "#5 #6#" the second code is still found.
std::string formatEmotionText(std::string_view text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at + 1;
        if (text[at] == '#') {
            while (end < text.size() && isDigitChatViewUtil(text[end])) ++end;
        }
        if (text[at] != '#' || end == at + 1 || end >= text.size() || text[end] != '#') {
            out += text[at++];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, end - at - 1);
        // More than two digits count as 0, which is no emotion, so std::stoi never meets a number
        // too long for an int.
        const int emotion = digits.size() <= 2 ? std::stoi(std::string(digits)) : 0;
        if (emotion >= 1 && emotion <= MAX_EMOTION) {
            out += formatTextByEmotionId(emotion);
        } else {
            // An unknown code such as "#0#" stays as typed, both signs included. Its closing # is
            // used up and can't open the next code.
            out += text.substr(at, end - at + 1);
        }
        at = end + 1;
    }
    return out;
}

// The order of the cases matters: a team line shows its title whatever its type, and a system line
// keeps its markup and full length.
std::string messageText(const ChatMsg& msg) {
    if (msg.linkType == LinkType::ZIWEI && msg.teamInfo.has())
        return formatEmotionText(peerMarkup(msg.teamInfo->title, kShownMarkup));
    if (msg.messageType == Channel::SYSTEM) return formatEmotionText(*msg.content);
    if (isPeerMarkup(msg)) return formatEmotionText(peerMarkup(*msg.content, kShownMarkup));
    // The limit is applied to the words before escaping lengthens them. Emotion tags come last, as
    // escaping after them would turn the tags into plain text.
    return formatEmotionText(escapeText(fitText(*msg.content, kShownLine)));
}

std::string senderName(const ChatMsg& msg) {
    return escapeText(shownName(*msg.sendRoleInfo->nickname));
}

std::string shownName(std::string_view name) {
    // Names of roles and alliances alike take 2 to 5 characters.
    constexpr size_t kLongestName = 5;
    return fitText(name, kLongestName);
}

int senderQuality(const ChatMsg& msg) {
    const auto& quality = msg.sendRoleInfo->quality;
    return quality.has() ? static_cast<int>(*quality) : 1;
}

std::string fillSlots(std::string_view text, const std::vector<std::string>& values) {
    return fillStringSlots(text, values, UnfilledSlot::kept);
}

// Slot 0 is the sender and the entry's own slots follow in order. Without a template the text is
// empty.
std::string marqueeText(const MarqueeEntry& entry, NameRun run, bool swapsForTemplate3) {
    if (!entry.infoConf) return {};
    const auto nameOf = [&](std::string_view colour, const std::string& text) {
        return fillText(run.format, std::string(colour), escapeText(text));
    };
    const std::string sender = nameOf(nameColor(entry.sendRoleInfo.quality), entry.sendRoleInfo.nickname);
    std::vector<std::string> slots{sender};
    for (const MarqueeEntry::Slot& slot : entry.maqueeData) {
        // A slot's own quality decides its colour; with quality 0 the template's colour does, and
        // if that is empty too, the colour of quality 1.
        const std::string colour = slot.quality != 0 || entry.infoConf->colour.empty()
                                       ? std::string(nameColor(std::max(slot.quality, 1)))
                                       : entry.infoConf->colour;
        slots.push_back(nameOf(colour, slot.desc));
    }
    // Template 3 can name its first slot before the sender; the size check covers an entry that
    // came without slots.
    if (swapsForTemplate3 && entry.infoConf->id == 3 && slots.size() > 1) std::swap(slots[0], slots[1]);
    return formatEmotionText(fillSlots(entry.infoConf->content, slots));
}

MarqueeEntry marqueeEntryOf(const ChatMsg& msg) {
    MarqueeEntry entry;
    entry.infoConf = msg.maqueeId.has() ? config<MarqueeRow>().find(msg.maqueeId) : nullptr;
    entry.sendRoleInfo = {.nickname = msg.sendRoleInfo->nickname, .quality = senderQuality(msg)};
    for (const M_Chat::MarqueeSlot& slot : msg.maqueeData) {
        // Quality 0 marks a slot that came without one, which marqueeText reads as leave to use
        // the template's colour.
        entry.maqueeData.push_back(
            {.desc = slot.desc, .quality = static_cast<int>(slot.quality.has() ? *slot.quality : 0)});
    }
    return entry;
}

std::string barrageText(const ChatMsg& msg) {
    struct Tag {
        const char* text;
        const char* colour;
        const char* outline;
    };
    // Any channel but these three flies under the system tag.
    const Tag tag = msg.channel == Channel::WORLD   ? Tag{"[本服]", "#00ff00", "#037618"}
                    : msg.channel == Channel::UNION ? Tag{"[道盟]", "#00ffff", "#0068b7"}
                    : msg.channel == Channel::P2P   ? Tag{"[私聊]", "#fea3f4", "#ee039e"}
                                                    : Tag{"[系统]", "#ffff00", "#ac6a00"};
    const std::string head =
        fmt::format(" <font color={} outline={},2 size=24>{} </font>", tag.colour, tag.outline, tag.text);
    constexpr auto run = "<font color=#FBF4B4 outline=#423730,2 size=24>";
    // A recruit line shows no sender name, though the colon after it stays.
    const std::string name = msg.linkType == LinkType::GUILD ? "" : senderName(msg);
    return fmt::format("{}{}{}: </font>{}{}</font>", head, run, name, run, messageText(msg));
}

// Up to 3 seconds the width is 100, then it grows evenly to 300 at 18 seconds and stays there: 10
// seconds give 100 + 7 * 200 / 15, about 193.
float voiceWidth(std::int64_t recordTime) {
    if (recordTime <= 3) return 100;
    return std::min(300.f, 100.f + static_cast<float>(recordTime - 3) * 200.f / 15.f);
}

int volumeBar(int mic, int speaker) {
    if (speaker <= 0) return 1;
    // Multiplying in 64 bits keeps a large mic value from overflowing. Division rounds down, so a
    // faint sound would give 0 but for the minimum of 1.
    return std::max(1, static_cast<int>(static_cast<std::int64_t>(mic) * kVolumeBars / speaker));
}

// Only these four channels have a title; any other, the system channel included, throws.
std::string getChannelName(int channelId) {
    switch (channelId) {
        case Channel::WORLD: return "聊 天";
        case Channel::UNION: return "公 会";
        case Channel::P2P: return "私 聊";
        case Channel::HORN: return "喇 叭";
        default: throw std::invalid_argument(fmt::format("invalid channe id: {}", channelId));
    }
}

std::string getWrappedItemName(GoodsId goodsTid) {
    return "[" + getGoodsName(goodsTid) + "]";
}

std::string formatTextByGoodsTid(GoodsId goodsTid, int fontSize) {
    return fillText("<font color=$1 size=$2>$3</font>",
                    std::string(getQuality16Color(config<GoodsRow>().at(goodsTid).quality)), fontSize,
                    escapeText(getWrappedItemName(goodsTid)));
}

// Colours the first mention of the item's bracketed name; later mentions, or a text without it,
// stay plain.
std::string formatItemText(std::string_view text, int fontSize, GoodsId goodsTid) {
    std::string shown = escapeText(text);
    if (goodsTid <= GoodsId(0)) return shown;
    // The name is escaped like the text it is looked for in, or a name with escaped characters
    // would never match.
    const std::string wrapped = escapeText(getWrappedItemName(goodsTid));
    if (const size_t at = shown.find(wrapped); at != std::string::npos) {
        shown.replace(at, wrapped.size(), formatTextByGoodsTid(goodsTid, fontSize));
    }
    return shown;
}

std::string getFormatedText(std::string_view text, int fontSize, GoodsId goodsTid) {
    // Item first, emotions second: formatItemText escapes its input and would spoil image tags
    // already in it.
    return formatEmotionText(formatItemText(text, fontSize, goodsTid));
}

MsgInfo genMsgInfo(RoleId senderId, std::string senderName, std::string content, ItemId itemId, RoleId recieverId) {
    return {.senderId = senderId,
            .senderName = std::move(senderName),
            .content = std::move(content),
            .itemId = std::move(itemId),
            .recieverId = recieverId,
            .timeStamp = model<RoleModel>().getServerTime()};
}

}  // namespace cloudstep::ChatViewUtil
