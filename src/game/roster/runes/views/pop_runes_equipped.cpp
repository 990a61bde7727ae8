// A worn rune's details, with the way to replace or raise it.
#include "game/base/quality.h"
#include "game/base/windows/runes_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {
namespace {

// Shows one rune, from its bag record if there is one and otherwise from the goodsId the caller
// passed, and offers the steps that fit where it was opened from. initWidget fills the card and
// settles which buttons show, and the handlers rely on that choice. Moving on to another window
// goes through goTo, which opens it and closes this popup.
class PopRunesEquipped : public View<RuneDetailArgs> {
    void initWidget() override {
        const Item* rune = model<BagModel>().getGoodsInfoByItemId(args().itemId);
        // The record comes before args().goodsId, so a rune whose kind has changed shows its
        // present one. Without a record the card describes the kind at level 1.
        const GoodsRow& kind = config<GoodsRow>().at(rune ? *rune->goodsId : args().goodsId);
        const std::int64_t level = rune ? *rune->runeData.level : 1;
        child<RuneCellBig>("runesItemView").updateData({.goodsId = kind.id});
        image("imgQuality").loadTexture(getQualityTag(kind.quality));
        describeRune(getUiNode(), kind.id, level);
        text("lbl_level").setString(level);

        // The btnReplace handler dereferences args().slot without a check, so that button must
        // stay hidden when no slot was given.
        const bool inSlot = args().slot.has_value();
        widget("btnSure").setVisible(!inSlot);
        for (const char* name : {"btnUpgrade", "btnReplace"}) widget(name).setVisible(inSlot);
        const bool mayRaise = model<OpenModel>().isVisibleBtn(systemOf("btnUpQuality", pop_runes_equipped));
        // The next popup reads the rune from the bag and looks up changeID, so both must exist
        // before it is offered.
        widget("btnUpQuality").setVisible(rune && kind.changeID && mayRaise);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        onClick("btnReplace", [this] { goTo(sys_runes_choose, *args().slot); });
        onClick("btnUpgrade", [this] { goTo(sys_runes_upgrade, RuneArgs{args().itemId}); });
        onClick("btnUpQuality", [this] { goTo(pop_runes_up_quality, RuneArgs{args().itemId}); });
    }

    template <class NextArgs>
    void goTo(const Window<NextArgs>& window, const NextArgs& nextArgs) {
        // nextArgs may refer into this view's own args, as *args().slot does, so it is used before
        // close().
        viewMgr().showUI(window, nextArgs);
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_runes_equipped, PopRunesEquipped, {.desc = "符纹详情", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
