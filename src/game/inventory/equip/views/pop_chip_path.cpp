// An equipment fragment's details and the places that drop it.
#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/approach/path_row.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// Shows two pages for one fragment: the fragment itself and the equipment that its `compound`
// names. Both are filled once, when the window opens, and the two tab buttons then just switch
// which one is visible. The list of sources is built from the fragment's id, not the equipment's.
class PopChipPath : public View<ChipPathArgs> {
    using Page = ChipPathArgs::Page;

    void initWidget() override {
        const GoodsRow& chip = config<GoodsRow>().at(args().goodsId);
        listPaths();
        fillChipPage(widget("pnl_chip"), chip);
        fillEquipPage(widget("pnl_equip"), config<GoodsRow>().at(chip.compound));
        showPage(args().equipOrChip);
    }

    void initEventFunc() override {
        onClick("btn_chip", [this] { showPage(Page::chip); });
        onClick("btn_equip", [this] { showPage(Page::equip); });
        onClick("btn_get", [this] { showSources(args().goodsId); });
    }

    void listPaths() {
        std::vector<SourcePath> paths = listedPaths(args().goodsId);
        // The flag is set on this window's own copy of the paths, before they are handed to the
        // list.
        for (SourcePath& path : paths) path.offersGo = true;
        const auto fill = [this](TableViewCell& row, const SourcePath& path, int) {
            // The tap handler keeps its own copy of the path, since it runs after this fill call
            // has ended. It jumps first and closes the windows afterwards.
            showPath(row, {}, path, guard([path] {
                         jumpAlong(path);
                         viewMgr().closeUI("pop_xuanjing_qyshop1");
                         viewMgr().closePopView();
                     }));
        };
        // The list gets its template and fill function here, before set hands over the entries to
        // draw.
        _paths.create(*this, {.parent = &widget("pnlPaths"), .cell = &widget("pnlPath")}, fill);
        _paths.set(std::move(paths));
    }

    void fillChipPage(Widget& page, const GoodsRow& chip) {
        const Amount held = model<BagModel>().getGoodsCountById(chip.id);
        page.get<ItemCell>("pnlItemView").showGoods(chip.id);
        showGoodsName(text(page, "lbl_name"), chip.id);
        text(page, "lbl_cur").setString(held);
        // Held and needed amounts are separate labels, so just the held one turns red. With 30
        // needed, 30 held is black and 29 is red.
        text(page, "lbl_cur").setTextColor(Color::hex(held >= chip.compdNeed ? 0x000000 : 0xF90000));
        text(page, "lbl_max").setString(fmt::format("/{}", chip.compdNeed));
        text(page, "lbl_des").setString(chip.desc);
    }

    void fillEquipPage(Widget& page, const GoodsRow& equip) {
        showBrightName(text(page, "lbl_name"), equip.id);
        image(page, "img_model").loadTexture(iconMgr::getLargeItemPath(equip.icon));
        image(page, "img_tag").loadTexture(getQualityTag(equip.quality));
        text(page, "lbl_bone").setString(equip.bone);
        text(page, "lbl_bone").setTextColor(getColorByQuality(equip.quality));
        showFirstAttr(text(page, "lbl_base"), equip.initStreAttrs);
        // Calling front() on an empty vector is undefined, hence the check; showFirstAttr checks
        // the inner list itself.
        if (!equip.streAddAttrs.empty()) showFirstAttr(text(page, "lbl_growth"), equip.streAddAttrs.front().attrs);
        // No wearer is passed, so no member or bonus of the suit is lit.
        showSuit(widget(page, "pnlSuit"), equip);
        text(page, "lbl_des").setString(equip.desc);
    }

    // Writes the first attribute as name:value and passes over the others. An empty list leaves
    // the label's text as it was.
    static void showFirstAttr(Text& label, const std::vector<AttrPair>& attrs) {
        if (!attrs.empty()) label.setString(fmt::format("{}:{}", getAttrName(attrs[0].attrType), attrs[0].attrValue));
    }

    // The button of the page on show is disabled and the other one enabled, so the enabled button
    // leads to the page that is hidden.
    void showPage(Page page) {
        const bool isChip = page == Page::chip;
        text("txtTitle").setString(isChip ? "碎片详情" : "装备详情");
        widget("pnl_chip").setVisible(isChip);
        widget("pnl_equip").setVisible(!isChip);
        widget("btn_chip").setEnabled(!isChip);
        widget("btn_equip").setEnabled(isChip);
    }

    ListOf<SourcePath> _paths;
};

}  // namespace

VIEW_CLASS(pop_chip_path, PopChipPath, {.desc = "碎片详情", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
