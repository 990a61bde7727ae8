// The chat's channels, links and numbers, as the server and every chat window use them.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "runtime/config.h"

namespace cloudstep {

// A canned phrase of the chat.
struct ChatInfoRow {
    static constexpr auto table = "chat_info";

    int id = 0;
    std::string icon;     // res/images/chat/<icon>.png
    std::string des2;     // follows the player's own name
    std::string hornDes;  // "%s" the player's name, then "%s" the peer's

    void read(RowReader& r) {
        r("id", id);
        r("icon", icon);
        r("des2", des2);
        r("hornDes", hornDes);
    }
};

}  // namespace cloudstep

namespace cloudstep::ChatConst {

// Channels, as the wire numbers them.
namespace Channel {
inline constexpr int WORLD = 1;
inline constexpr int UNION = 2;  // the alliance's
inline constexpr int HORN = 3;
inline constexpr int SYSTEM = 4;
inline constexpr int MARQUEE = 5;
inline constexpr int P2P = 6;
inline constexpr int GMCOMMAND = 7;  // console commands, texts that begin with "#@"
}  // namespace Channel

inline constexpr bool isChannel(int channel) {
    return channel >= Channel::WORLD && channel <= Channel::GMCOMMAND;
}

namespace LinkType {
inline constexpr int ZIWEI = 1;   // a team of the Ziwei palace
inline constexpr int GUILD = 11;  // an alliance that recruits
}  // namespace LinkType

// The input that an emotion or a canned phrase was picked for.
enum class EmotitonType { COMMONTYPED = 1, P2PTYPED = 2, ACOUSTICTYPED = 3, GUILDTYPED = 4 };

inline constexpr size_t MAX_MSG_NUM = 100;
inline constexpr int MAX_EMOTION = 40;
// The inputs of the chat window take this many characters.
inline constexpr int MAX_UTF8_STR = 60;

// A barrage lane and a marquee row keep this many lines waiting behind the one they show, so that a busy world leaves
// memory flat and what flies current.
inline constexpr size_t MAX_WAITING = 3;

// Queues a line behind the one shown, the first of the queue, and drops the oldest waiting past MAX_WAITING.
template <class Line>
void queueBehindShown(std::deque<Line>& queue, Line line) {
    queue.push_back(std::move(line));
    if (queue.size() > 1 + MAX_WAITING) queue.erase(queue.begin() + 1);
}

inline constexpr int CHAT_FONT_SIZE = 21;
inline constexpr int SYS_TEXT_FONT_SIZE = 22;
inline constexpr Color SYS_TEXT_COLOR{33, 29, 41};
inline constexpr int CHAT_TEXT_WIDTH = 522;

// The icon of each entry of the menu that a tapped sender offers, by its label.
inline constexpr std::string_view iconRes(std::string_view label) {
    if (label == "删仇敌" || label == "加仇敌") return "res/csbimages/chat/menu_enemy.png";
    if (label == "删除好友") return "res/csbimages/chat/menu_unfriend.png";
    if (label == "加好友") return "res/csbimages/chat/menu_friend.png";
    if (label == "查看阵容") return "res/csbimages/chat/menu_lineup.png";
    return "res/csbimages/chat/menu_private.png";
}

// The links of a channel view's line, by the line's link type: the first is dropped from the text.
enum class MsgTouchType { TOUCH_HB = 1, TOUCH_QZ = 2 };

// The colour of a name by its quality, 1 to 6.
inline constexpr std::array<std::string_view, 6> NAME_COLOR{"#ffffff", "#5fcd0e", "#03beed",
                                                            "#fe3efd", "#fe863e", "#ff3737"};

inline constexpr std::string_view nameColor(int quality) {
    return quality >= 1 && quality <= 6 ? NAME_COLOR[static_cast<size_t>(quality - 1)] : NAME_COLOR[0];
}

}  // namespace cloudstep::ChatConst
