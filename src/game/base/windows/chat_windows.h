// The chat's windows that other features open: the chat itself, on its private tab for a player to talk to, the
// emotion picker, and the card of a player whose line was tapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pb/chat.h"
#include "ui/window.h"

namespace cloudstep {

struct ChatArgs {
    // Opens on the private tab; the opener then names the peer with setPrivateInfo() of the chat store.
    bool p2p = false;
};

// The input that the picked emotions go to, as ChatConst::EmotitonType numbers it.
struct ChatEmotionArgs {
    int emotionTyped = 1;
    // The height of the picker's panel, centred across the screen; where the layout puts it without one.
    std::optional<float> posY = {};
    // Asked for by the horn and recruit windows; the picker's mask is see-through either way.
    bool isVisibleBg = false;
};

struct ChatFontFaceArgs {
    int emotionTyped = 1;
    // The private tab's peer, whom a phrase of that tab names.
    std::string sendName;
};

// What the Ziwei palace's team window hands a chat window to recruit with: the line, locked against edits, goes out
// with a link to the team.
struct ZiweiRecruit {
    std::string text;
    std::string teamUid;
    std::string str;  // the link's title, markup that the team's leader wrote
};

// Opened from a chat admin's badge: the admins' rules and how long the sender's office lasts.
struct ChatManageArgs {
    std::int64_t adminEndTime = 0;  // server seconds
};

// A popup: each opening makes another instance, so a caller that wants one closes "pop_chat1" first.
inline constexpr Window<ChatArgs> pop_chat{"pop_chat"};
inline constexpr Window<ChatEmotionArgs> pop_chat_emotion{"pop_chat_emotion"};
inline constexpr Window<ChatFontFaceArgs> pop_chat_font_face{"pop_chat_font_face"};
// Opened with the line whose sender it shows.
inline constexpr Window<M_Chat::Line> pop_chat_player{"pop_chat_player"};
// The floating button that opens the chat, on every screen but a few.
inline constexpr Window<> chat_btn_layer{"chat_btn_layer"};
// Where that button rests on the main screen, which lays its buttons out around it: the x of its centre and its
// height as a share of the screen's, from the game window's corner, a little higher where it first appears until the
// next window switch places it, and its size.
inline constexpr float kChatRestXOnMain = 45;
inline constexpr float kChatRestHeightShare = 0.55F;
inline constexpr float kChatFirstHeightShare = 0.57F;
inline constexpr float kChatButtonWidth = 120;
inline constexpr float kChatButtonHeight = 140;
inline constexpr Window<ChatManageArgs> pop_chat_manage{"pop_chat_manage"};
// The chat's settings, six choices kept only while it is open.
inline constexpr Window<> pop_chat_set{"pop_chat_set"};
// The horn: a line that every player sees, paid with a free use or a horn item. It takes a ZiweiRecruit update as
// the chat window does.
inline constexpr Window<> pop_chat_horn{"pop_chat_horn"};
// Sells a horn item through the mall, for a player who has neither free uses nor horns.
inline constexpr Window<> pop_chat_buy_horn{"pop_chat_buy_horn"};
// The developer console of server commands.
inline constexpr Window<> pop_add_gm{"pop_add_gm"};

}  // namespace cloudstep
