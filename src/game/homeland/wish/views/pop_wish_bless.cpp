// The blessing a visitor gives a friend's wishing pool: one button for each word of blessing.
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kWishBlessPerRow = 3;
constexpr float kWishBlessRowHeight = 70;

// Places the buttons by hand in a grid of three columns, filled from left to right and from the
// top down.
class PopWishBless : public View<> {
    void initWidget() override {
        widget("pnlTip").setVisible(false);
        Widget& list = widget("listview");
        Widget& templ = widget("pnlItem");
        templ.setVisible(false);
        const std::vector<const BlessConfRow*> words = WishModel::getBlessConf();
        const float width = templ.getContentSize().width;
        const float room = list.getContentSize().width;
        // The room left over is split into four equal gaps, two of them at the edges. A room of
        // 600 and buttons of 180 give (600 - 540) / 4 = 15. Buttons too wide for the room give 0,
        // never a negative gap.
        const float gap = std::max(0.0F, (room - kWishBlessPerRow * width) / (kWishBlessPerRow + 1));
        // Rounds up, so a last row that is not full still counts: 7 words give (7 + 2) / 3 = 3
        // rows.
        const auto rows = static_cast<int>((words.size() + kWishBlessPerRow - 1) / kWishBlessPerRow);
        list.setContentSize({room, std::max(list.getContentSize().height, rows * kWishBlessRowHeight)});
        // Read after the resize above, as the rows are measured down from the final top edge.
        const float top = list.getContentSize().height;
        for (size_t place = 0; place < words.size(); ++place) {
            const BlessConfRow& row = *words[place];
            Widget& button = templ.cloneInto(list);
            button.setName(fmt::format("pnlItem{}", row.id));
            button.setVisible(true);
            button.setAnchorPoint({0.5F, 0.5F});
            const auto column = static_cast<float>(place % kWishBlessPerRow);
            const auto line = static_cast<float>(place / kWishBlessPerRow);
            button.setPosition({gap + width / 2 + column * (width + gap), top - kWishBlessRowHeight * (line + 0.5F)});
            text(button, "txtDes").setString(row.name);
            onClick(button, [this, blessId = row.id] { bless(blessId); });
        }
    }

    void bless(int blessId) {
        const auto& shown = model<XuanJingModel>().getFriendData();
        close();
        // With no friend's homeland on show there is nobody to bless: the popup closes and nothing
        // is sent.
        if (!shown) return;
        ctrl<WishCtrl>().blessFriend(blessId, *shown->roleId);
    }
};

}  // namespace

VIEW_CLASS(pop_wish_bless, PopWishBless, {.desc = "祝福好友", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
