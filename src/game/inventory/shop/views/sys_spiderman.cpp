// The two draw-shop screens. They describe a draw and show its bonus; the drawing itself is the search for gods.
#include "game/base/windows/shop_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the single and the tenfold screen through one helper, showDraw, which sets the goods cell,
// the title, the silver held, the description and the two buttons. The screens differ in their
// texts, in a few widgets of their own and in the number 1 or 2 they hand over. That number
// travels through btnGive to the bonus window, which picks its grades by it.
constexpr SystemId kSpidermanHelp{1000};

void showSilver(ViewBase& screen, std::string_view cellName) {
    ItemCell& cell = screen.child<ItemCell>(cellName);
    cell.showGoods(ResType::SILBER);
    cell.isShowQualityBg(false);
}

void showDraw(ViewBase& screen, int typed, std::string title, std::string description) {
    showSilver(screen, "pnlGood");
    screen.text("txtName").setString(std::move(title));
    // This is the silver held at the moment the screen is entered, not a price.
    screen.text("txtGoodNum").setString(model<BagModel>().getGoodsCountById(ResType::SILBER));
    screen.child<RichText>("pnlDes").setString(std::move(description));
    // The number is captured by value, since the handler runs long after showDraw has returned.
    screen.widget("btnGive").setClickFunc(
        screen.guard([typed] { viewMgr().showUI(sys_spiderman_bonus, {.typed = typed}); }));
    bindHelp(screen.widget("btnTip"), kSpidermanHelp);
}

class SysSpidermanOne : public View<SpidermanOneArgs> {
    void onEnter() override {
        showDraw(*this, 1, "百里寻侠", "购买2000两银子可赠送蓝色紫色道友");
        showSilver(*this, "pnlGood2");
    }
};

class SysSpidermanTen : public View<> {
    void initWidget() override {
        _txtGoodNum2 = text("txtGoodNum2");
        _txtGoodNum3 = text("txtGoodNum3");
    }

    void onEnter() override {
        showDraw(*this, 2, "万里寻宗", "购买10000两银子可赠送蓝色.紫色.橙色道友在购买8次比松橙色道友");
        _txtGoodNum2->setString("222");
        _txtGoodNum3->setString("222");
    }

    Weak<Text> _txtGoodNum2;
    Weak<Text> _txtGoodNum3;
};

}  // namespace

VIEW_CLASS(sys_spiderman_one, SysSpidermanOne, {.desc = "百里寻侠", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_spiderman_ten, SysSpidermanTen, {.desc = "万里寻宗", .wtype = VC::SYSTEM})

}  // namespace cloudstep
