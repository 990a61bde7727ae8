// A plain list of one channel's lines, each drawn by a ChatMsgView: a system notice, the player's own bubble or
// another player's, with voice lines that play when tapped. Every row is built; the list keeps the latest hundred.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/list_view.h"
#include "game/social/chat/chat_model.h"
#include "runtime/timer.h"

namespace cloudstep {

class Image;

class ChatMsgView : public Widget {
public:
    struct Params {
        ChatMsg msg;
        int channel = 0;
        float layoutWidth = 0;
        float layoutHeight = 0;
    };
    explicit ChatMsgView(Params params);

    // A line with a voice file: its text is left out.
    bool isVoiceMsg() const { return _msg.fileId.has() && !_msg.fileId->empty(); }
    std::optional<RoleId> getSenderId() const;
    const ChatMsg& msg() const { return _msg; }

    // The line's text as the view draws it: with a link, its inner pieces become link runs, the first kind dropped.
    static std::string processedText(const ChatMsg& msg);

private:
    void drawSystem();
    void drawTalk(bool own);

    ChatMsg _msg;
    float _width;
    float _height;
    bool _system;
};

class ChatChannelMsgView : public Timed<Widget> {
public:
    static constexpr float ITEM_MARGIN = 3;

    struct ViewParams {
        Size size;
        int channelId = 0;
    };
    struct ItemParams {
        ChatMsg msg;
        int channel = 0;
    };

    ChatChannelMsgView();

    // Takes the channel and empties the list; rows come only with addMsgItem().
    void updataChannelView(const ViewParams& params);
    // Appends a row, the oldest going once a hundred are there, and scrolls to the newest.
    void addMsgItem(const ItemParams& params);
    // The row's height for a text: taller by wrapped lines, lower for a notice of the system.
    float getMsgContentHeight(const std::string& content, std::optional<RoleId> senderRoleId) const;
    // The voice buttons of all rows, one for each file.
    std::vector<Widget*> getVoiceBtnList() const;
    // The lines the channel holds: the peer's private lines, or the channel's list.
    const std::vector<ChatMsg>& lines() const { return _lines; }
    ListView& list() const { return *_list; }

private:
    void playBegin(const std::string& fileId);
    void playComplete();
    void scrollToBottom();

    Size _size;
    float _systemWidth = 0;
    int _channel = 0;
    std::vector<ChatMsg> _lines;
    ListView* _list = nullptr;
    Weak<Image> _playing;
    int _frame = 0;
};

}  // namespace cloudstep
