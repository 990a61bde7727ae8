// The lines of one tab of the chat window, the newest at the bottom, in a handful of cells that the list reuses as
// it scrolls, whatever the number of lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/table_view.h"
#include "game/social/chat/chat_model.h"

namespace cloudstep {

class HTMLLabel;

class ChatMsgList : public TableView {
public:
    // `rowTemplate` holds the three kinds of row: pnlItem_1 the player's own, pnlItem_2 another's, pnlItem4 a notice.
    explicit ChatMsgList(const Widget& rowTemplate);

    // Shows the tab's lines from the newest.
    void setChatView(int channelId);
    // A line the store took: shown when it belongs to the tab.
    void addNewMsg(const ChatAdded& added);
    // Reads the lines again, as after a blacklisting.
    void refresh();
    const std::vector<ChatMsg>& lines() const { return _lines; }

    // The row's height for a line, by its kind and its text.
    float rowHeight(const ChatMsg& msg) const;

    // Voice lines: which one plays, as the store says, and the next frame of its bubble's icon every 0.3 s.
    void clearView();
    void voicePlaying(const std::string& fileId);
    void voiceCompleted();
    void tickVoice();

protected:
    int numberOfCells() const override { return static_cast<int>(_lines.size()); }
    float cellLength(int index) const override;
    std::unique_ptr<Widget> makeCell(int index) override;
    void fillCell(Widget& cell, int index) override;

private:
    void readLines();
    void fillTalk(Widget& item, const ChatMsg& msg, bool own);
    void fillNotice(Widget& item, const ChatMsg& msg);
    void showBadges(Widget& item, const ChatMsg& msg, bool own, bool privately);
    void tapBubble(const ChatMsg& msg);

    std::unique_ptr<Widget> _template;
    HTMLLabel* _measure = nullptr;
    int _channel = 0;
    std::vector<ChatMsg> _lines;
    std::vector<float> _heights;
    std::optional<std::string> _playing;
    Weak<HTMLLabel> _playingBubble;
    int _frame = 0;
};

}  // namespace cloudstep
