// The barrage and marquee layer above every window: chat lines fly across seven lanes, announcements along three
// rows, each lane and row one line at a time, with the newest few waiting behind it.
#include <deque>
#include <map>

#include "engine/scene/action.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/chat_view_util.h"
#include "game/social/chat/views/chat_layers.h"
#include "runtime/variable.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Distance covered in a second, the same for barrage and marquee lines.
constexpr float kSpeed = 200;
constexpr double kFade = 1;
constexpr float kLaneGap = 60;
constexpr float kChatMarqueeLayerHeadSize = 48;
constexpr auto kLayerName = "chat_marquee_layer";

class ChatMarqueeLayer : public Node {
public:
    ChatMarqueeLayer() {
        setName(kLayerName);
        setContentSize(display().size());
        model<ChatModel>().EVENT_SHOW_BARRAGE.subscribe(guard([this](int lane) { addTip(lane); }));
        service<MarqueeFeed>().EVENT_ADD_MARQUEE.subscribe(
            guard([this](const MarqueeEntry& entry) { addMarquee(entry); }));
        // Closing everything hides the layer without removing it; the next barrage line shows it
        // again.
        viewMgr().EVENT_CLOSED_ALL.subscribe(guard([this] { setVisible(false); }));
    }

private:
    float height() const { return display().size().height; }
    float width() const { return display().size().width; }

    // Flies the lane's first line.
    void addTip(int lane) {
        setVisible(true);
        const auto& lanes = model<ChatModel>().getCacheTip();
        const auto queue = lanes.find(lane);
        if (queue == lanes.end() || queue->second.empty()) return;
        // The line is read but left at the front of the model's queue; it is cleared only when its
        // flight has ended.
        const ChatMsg& msg = queue->second.front();
        auto& line = add<Widget>();
        line.setName(fmt::format("barrage{}", lane));
        auto& head = line.add<HeadCell>(HeadData{
            .iconId = msg.sendRoleInfo->icon, .frameId = 0, .level = 0, .quality = ChatViewUtil::senderQuality(msg)});
        head.setScale(kChatMarqueeLayerHeadSize / 100);
        head.setPosition(kChatMarqueeLayerHeadSize / 2, 0);
        auto& label = line.add<HTMLLabel>(
            RichTextParams{.text = ChatViewUtil::barrageText(msg), .fontSize = 24, .color = Color::hex(0x454545)});
        label.setAnchorPoint({0, 0.5f});
        label.setPosition(kChatMarqueeLayerHeadSize, 0);
        fly(line, kChatMarqueeLayerHeadSize + label.getContentWidth(),
            0.85f * height() - kLaneGap * static_cast<float>(lane - 1),
            [lane] { model<ChatModel>().clearMarqueeTip(lane); });
    }

    void addMarquee(const MarqueeEntry& entry) {
        // Positions outside 1 to 3 are dropped here, as startMarquee() uses the position to index
        // a table of three heights.
        if (!entry.infoConf || entry.infoConf->position < 1 || entry.infoConf->position > 3) return;
        if (entry.infoConf->id == 3 && entry.maqueeData.empty()) return;
        std::deque<MarqueeEntry>& row = _marquees[entry.infoConf->position];
        ChatConst::queueBehindShown(row, entry);
        // A size of 1 means that the new entry is alone and nothing is flying in its row.
        // Otherwise the end of the present flight starts the next entry.
        if (row.size() == 1) startMarquee(entry.infoConf->position);
    }

    void startMarquee(int position) {
        std::deque<MarqueeEntry>& row = _marquees[position];
        if (row.empty()) return;
        // The entry stays at the front while it flies, which marks the row as taken for
        // addMarquee(). Popping it here would let a second line start over the first.
        const MarqueeEntry& entry = row.front();
        const bool special = entry.infoConf->type == 2;
        const std::string icons =
            fmt::format("<img scale=0.6 path='{}'/><img scale=1 path='{}'/> ",
                        special ? "res/csbimages/main_icon/6526.png" : "res/csbimages/main_icon/6507.png",
                        special ? "res/images/chat/liaotianxin_0052.png" : "res/images/chat/liaotianxin_0051.png");
        const std::string text =
            ChatViewUtil::marqueeText(entry, {"<font color=$1 outline=#000000,2 size=24>$2</font>"});
        // The outer run gives its colour to the words that have none of their own, while the names
        // keep the runs made above.
        auto& label = add<HTMLLabel>(RichTextParams{
            .text = icons + "<font color=#F2F0B4 outline=#000000,2 size=24>" + text + "</font>", .fontSize = 24});
        label.setName(fmt::format("marquee{}", position));
        label.setAnchorPoint({0, 0.5f});
        constexpr float kRows[]{0.62f, 0.58f, 0.54f};
        fly(label, label.getContentWidth(), kRows[position - 1] * height(), [this, position] {
            // Pops the entry that has just flown, then starts the one behind it; on an empty row
            // startMarquee() returns and the chain ends until the next announcement.
            _marquees[position].pop_front();
            startMarquee(position);
        });
    }

    // From the right edge across the screen at a steady speed, then a fade; its end frees the lane.
    void fly(Node& line, float textWidth, float y, std::function<void()> done) {
        line.setPosition(width(), y);
        // The path is the text's width, the screen's and 10 more, so the line ends wholly past the
        // left edge. A text 710 wide on a screen of 1280 covers 2000 in 10 seconds; a longer text
        // takes longer at the same speed.
        const double seconds = (textWidth + width() + 10) / kSpeed;
        // The callback comes after the fade, so the lane is held for kFade seconds beyond the
        // flight. It also comes before the removal, while the line is still in the scene.
        line.runAction(act::sequence(act::moveBy(seconds, {-(textWidth + width() + 10), 0}), act::fadeOut(kFade),
                                     act::call(guard([done] { done(); })), act::removeSelf()));
    }

    // By position, the flying entry first and the waiting ones behind it.
    std::map<int, std::deque<MarqueeEntry>> _marquees;
};

}  // namespace

// Each layer is looked up by name before it is added, so a repeated call doesn't make a second
// one.
void showChatLayers() {
    if (!viewMgr().findPermanentUI(chat_btn_layer.name)) viewMgr().showPermanentView(chat_btn_layer);
    Node& info = viewMgr().getInfoLayer();
    // Above the windows, below the spinner.
    if (!info.getChildByName(kLayerName)) info.addChild(std::make_unique<ChatMarqueeLayer>(), 0);
}

}  // namespace cloudstep
