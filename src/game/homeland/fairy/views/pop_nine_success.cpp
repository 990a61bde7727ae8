// A divine fate step was taken: the disciple, and the bonus of its fates before and after.
#include "game/base/disciple/disciple_pictures.h"
#include "game/homeland/fairy/fate_rules.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect_play.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Celebrates a divine fate step with an effect and a sound, then sets the bonuses before and after
// it side by side. The disciple comes from the bag by the item id in the arguments, and the two
// sets of bonuses from XuanJingModel, which must hold them before the window opens. Four fixed
// rows are filled in a loop; a fifth appears only when both sets have an extra bonus.
constexpr int kNineSuccessSuccessEffect = 5299;
constexpr int kNineSuccessSuccessSound = 6033;

class PopNineSuccess : public View<NineSuccessArgs> {
    void initWidget() override {
        playThenLoop(widget("imgBg"), kNineSuccessSuccessEffect);
        audio().playSound(kNineSuccessSuccessSound);
        // Without the item just the figure is left out; the comparison below does not need it.
        if (const Item* item = model<BagModel>().getGoodsInfoByItemId(args().itemId)) {
            Widget& figure = widget("imgDisciple");
            const Figure shown = getDiscipleRes(model<BagModel>().getGoodsModel(*item->goodsId), figure);
            // Centred across, and a fifth of the way up: a panel of 300 by 500 puts the figure at
            // 150, 100.
            shown.node.setPosition({figure.getContentSize().width / 2, figure.getContentSize().height / 5});
        }
        // The level in the arguments is the one before the step, hence the + 1 for the title after
        // it.
        text("lblBeforeTitle").setString("神缘" + fateLevelName(args().level) + "阶");
        text("lblAfterTitle").setString("神缘" + fateLevelName(args().level + 1) + "阶");
        const auto& [before, after] = model<XuanJingModel>().getJuYuanData();
        // The order here decides the labels: index 0, the total, goes to lblA1 and index 3,
        // defence, to lblA4. The array below must keep the same order.
        const std::array<double, 4> a{before.total, before.attack, before.hp, before.defence};
        const std::array<double, 4> b{after.total, after.attack, after.hp, after.defence};
        for (size_t row = 0; row < a.size(); ++row) {
            text(fmt::format("lblA{}", row + 1)).setString(numberText(a[row]) + "%");
            text(fmt::format("lblB{}", row + 1)).setString(numberText(b[row]) + "%");
            // An equal value gets no arrow.
            widget(fmt::format("imgUp{}", row + 1)).setVisible(b[row] > a[row]);
        }
        // An extra on one side alone has nothing to be compared with, so the whole row is hidden.
        const bool extra = before.extra && after.extra;
        for (const char* name : {"lblTitleA5", "lblTitleB5", "lblA5", "lblB5", "imgUp5"})
            widget(name).setVisible(extra);
        // Has to precede the lines below, which read both extras without a further test.
        if (!extra) return;
        text("lblTitleA5").setString(before.extra->first + "：");
        text("lblTitleB5").setString(after.extra->first + "：");
        text("lblA5").setString(numberText(before.extra->second));
        text("lblB5").setString(numberText(after.extra->second));
        // Overrides the loop above, which showed the arrow along with the rest of the row.
        widget("imgUp5").setVisible(after.extra->second > before.extra->second);
    }
};

}  // namespace

VIEW_CLASS(pop_nine_success, PopNineSuccess, {.desc = "神缘提升", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
