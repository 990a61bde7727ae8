// The handbook's runes, each at the level of the first one that the role holds.
#include "game/base/attr/attr.h"
#include "game/base/windows/runes_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/role/handbook/views/handbook_display.h"
#include "game/roster/runes/runes_model.h"

namespace cloudstep {
namespace {

// The first rune held of these goods, or null when the role has none.
const Item* ownRune(GoodsId goodsId) {
    const auto runes = RunesModel::getRunesByGoodsId(goodsId);
    return runes.empty() ? nullptr : runes.front();
}

class SysFuwenpuDisplay : public GoodsDisplay {
public:
    SysFuwenpuDisplay() : GoodsDisplay(GoodsType::RUNES, 4, model<SanjiepuModel>().getFuwenData()) {}

private:
    // Replaces the base version because the slots of this display hold a RuneCell, not an
    // ItemCell.
    void showInCell(Widget& slot, const GoodsRow& goods) override {
        auto& cell = slot.get<RuneCell>("cell");
        cell.updateData({.goodsId = goods.id});
        cell.setVisibleName(true);
    }

    void describeGoods(const GoodsRow& goods) override {
        child<RuneCellBig>("cellBig").updateData({.goodsId = goods.id});
        const Item* own = ownRune(goods.id);
        // A rune that the role lacks, or one whose level is not set, is described at level 1.
        const std::int64_t level = own ? own->runeData.level.orElse(1) : 1;
        const AttrPair& base = goods.initSymbolAttrs.at(0);
        const std::int64_t perLevel = goods.symbolAddAttrs.at(0).attrs.at(0).attrValue;
        text("txtAttrName").setString(getAttrName(base.attrType) + ":");
        // The base value already stands for level 1, so growth counts from there: base 100 with 20
        // per level gives 100 + 20 * 3 = 160 at level 4. Both attribute lists need at least one
        // element.
        text("txtAttr").setString(attrValueText(base.attrType, base.attrValue + perLevel * (level - 1)));
    }

    void openDetails(const GoodsRow& goods) override {
        // Looked up again at the click, since the runes held may have changed after the entry was
        // described. With none held, the popup gets an empty item id and goes by the goods id.
        const Item* own = ownRune(goods.id);
        viewMgr().showUI(pop_runes_equipped, {.itemId = own ? *own->itemId : ItemId(), .goodsId = goods.id});
    }
};

}  // namespace

VIEW_CLASS(sys_fuwenpu_display, SysFuwenpuDisplay, {.desc = "符纹谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
