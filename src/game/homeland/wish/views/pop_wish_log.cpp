// The record of the wishes made at the pool and of the friends who blessed it.
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/wish/wish_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Type 1 is the player's own wish and has a fixed sentence. Any other type is told as a friend's
// blessing, with an empty name if the record has none.
std::string recordLineWishLog(const BlessRecord& record) {
    if (record.recordType == 1) return "你在观音殿下请愿，增加了自己的祝福值";
    // The name is the friend's own, never markup.
    return fillText("<font color=#fe863e size=24>$1</font>在观音殿下祝福你,增加了你的祝福值",
                    escapeText(record.nickname.orElse("")));
}

// Opens with the records the model already holds, asks for fresh ones, and sets the rows again
// when EVENT_WISH_LOG comes.
class PopWishLog : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("listView"), .cell = &widget("pnlItem"), .interval = 8},
                     [](TableViewCell& row, const BlessRecord& record, int) {
                         Widget& holder = row.widget("pnlText");
                         // A row can be filled more than once, so its former label has to go or
                         // two texts would overlap.
                         holder.removeAllChildren();
                         const Size size = holder.getContentSize();
                         // The text is 20 narrower than its panel, which with the left edge at 10
                         // leaves a margin of 10 on both sides.
                         auto& label = holder.add<HTMLLabel>(RichTextParams{.text = recordLineWishLog(record),
                                                                            .textWidth = size.width - 20,
                                                                            .fontSize = 22,
                                                                            .color = Color::hex(0x545454)});
                         // Anchored at its top left corner, so a sentence that wraps grows
                         // downwards from a fixed top. In a panel 80 high that top is at 70.
                         label.setAnchorPoint({0, 1});
                         label.setPosition({10, size.height - 10});
                     });
        // Filled before the request, so the list is not blank while the reply is on its way.
        _rows.set(model<WishModel>().getBlessList());
        ctrl<WishCtrl>().reqBlessRecord();
    }

    void initEventFunc() override { refreshOn(model<WishModel>().EVENT_WISH_LOG); }

    void redraw() override { _rows.set(model<WishModel>().getBlessList()); }

    ListOf<BlessRecord> _rows;
};

}  // namespace

VIEW_CLASS(pop_wish_log, PopWishLog, {.desc = "祝福记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
