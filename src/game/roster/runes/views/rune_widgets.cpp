/*
 * Fills the rune cards and rows that several windows share, and opens the drawing window for those
 * who may use it. fillRuneRow builds on describeRune, so a row needs the labels of a card as well
 * as its own parts.
 */
#include "game/roster/runes/views/rune_widgets.h"

#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/base/windows/runes_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/runes/runes_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void describeRune(Widget& card, GoodsId goodsId, std::int64_t level) {
    const GoodsRow& kind = config<GoodsRow>().at(goodsId);
    // The attribute is worked out from kind and level alone, so a rune that is not in the bag can
    // be described too, such as the result of a quality raise.
    const AttrPair attr = RunesModel::attrAt(goodsId, level);
    text(card, "lbl_name").setString(kind.name);
    text(card, "lbl_name").setTextColor(getColorByQuality(kind.quality));
    text(card, "label_2").setString(getAttrName(attr.attrType) + ":");
    text(card, "lbl_attack").setString(attrValueText(attr.attrType, attr.attrValue));
}

void fillRuneRow(Widget& row, const Item& rune) {
    describeRune(row, rune.goodsId, rune.runeData.level);
    row.get<RuneCell>("pnlItemView").updateData({.goodsId = rune.goodsId});
    text(row, "lbl_level").setString(rune.runeData.level);
    // An empty text means nobody wears the rune. Visibility is set both ways because a reused row
    // may have shown a wearer before.
    const std::string wearer = wearerText(Gear::rune, rune.itemId);
    row.get("img_dress").setVisible(!wearer.empty());
    text(row, "lbl_user").setVisible(!wearer.empty());
    text(row, "lbl_user").setString(wearer);
}

void openRuneDrawing(std::string_view refusal) {
    // A guild id of zero counts as no membership.
    if (!model<RoleModel>().getGuildId()) return viewMgr().showTip(refusal);
    viewMgr().showUI(sys_runes_learn);
}

}  // namespace cloudstep
