/*
 * Shared helpers that fill widgets handed in by the caller and keep no state of their own. They
 * read the bag, lineup, role and open models at the moment of the call, so a caller has to call
 * again after a change. The show functions set visibility both ways, which lets a row be filled
 * again for another piece.
 */
#include "game/inventory/gear/gear_widgets.h"

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/inventory/gear/master_tracks.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

SystemId upgradeSystem(Gear gear, int page) {
    // Page 2 of equipment looks up "btnCZ2" under the equipment screen; the same page of daofa
    // looks it up under the daofa screen.
    return systemOf(fmt::format("btnCZ{}", page), gear == Gear::equip ? sys_equip_main.name : sys_daofa_main.name);
}

bool hasReachedMaster() {
    // Without an opening level the answer is false; at exactly that level it is already true.
    const std::optional<int> level = OpenModel::getSystemOpenLv(systemOf("imgR4", pop_master_view));
    return level && *level <= model<RoleModel>().getLv();
}

void showMaster(ItemId discItemId, int track) {
    if (masterTrack(track).gear == Gear::daofa && !wearsFullSet(Gear::daofa, discItemId)) {
        return viewMgr().showTip("集齐两件道法，即可开启武学大师。");
    }
    if (!wearsFullSet(Gear::equip, discItemId)) return viewMgr().showTip("集齐四件装备，即可开启武学大师。");
    // The disciple's item id travels in `gridId`, and the track, counted from 1, in `pageIndex`.
    viewMgr().showUI(pop_master_view, {.gridId = discItemId, .pageIndex = track});
}

std::set<GoodsId> fateGoodsOf(GridId gridId) {
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(gridId);
    const Item* disciple = grid ? model<BagModel>().getGoodsInfoByItemId(grid->discItemId) : nullptr;
    // Covers both a missing grid and a disciple that the bag doesn't know; the result is then an
    // empty set.
    if (!disciple) return {};
    std::set<GoodsId> goods;
    for (const int fateId : getGoodfate(disciple->goodsId, static_cast<int>(disciple->discipleData.quality))) {
        const std::vector<GoodsId>& asked = YuanFenModel::getfateItem(fateId);
        // The set merges what several fates share: 5, 7 and 7, 9 give 5, 7, 9.
        goods.insert(asked.begin(), asked.end());
    }
    return goods;
}

void showBrightName(Text& label, GoodsId goodsId) {
    label.setString(getGoodsName(goodsId));
    label.setTextColor(getColorByGoodsId(goodsId));
}

void showShowcase(Widget& showcase, const GoodsRow& goods) {
    image(showcase, "imgEquipRank").loadTexture(ImgQualityTagNotBlank(goods.quality));
    image(showcase, "img_model").loadTexture(iconMgr::getLargeItemPath(goods.bicon));
    showBrightName(text(showcase, "lblName"), goods.id);
    text(showcase, "lbl_attr_num").setString(goods.bone);
    for (const char* name : {"lbl_attr", "lbl_attr_num"}) {
        text(showcase, name).setTextColor(getColorByQuality(goods.quality));
    }
}

void showWearer(Widget& row, Gear gear, ItemId itemId) {
    const std::string wearer = wearerText(gear, itemId);
    // An empty text from wearerText() means that nobody wears the piece, so badge and name go
    // together.
    widget(row, "img_dress").setVisible(!wearer.empty());
    text(row, "lbl_user").setVisible(!wearer.empty());
    text(row, "lbl_user").setString(wearer);
}

void showFateHint(Widget& row, Gear gear, const Item& piece, const std::set<GoodsId>& fateGoods) {
    Text& hint = text(row, "txtYuanFen");
    // The fate is matched by kind of goods but the wearer by the single item, so a spare copy can
    // show the hint while another copy is worn.
    hint.setVisible(fateGoods.contains(piece.goodsId) && !findWearer(gear, piece.itemId));
    hint.setString(fmt::format("[激活缘分+{}]", 1));
}

void gateMoreButton(Button& button, SystemId system) {
    const bool isOpen = model<OpenModel>().systemIsOpen(system);
    // Set in both directions, so a button that was at rest wakes once its system is open.
    button.setEnabled(isOpen);
    text(button, "txtOpen").setVisible(!isOpen);
    text(button, "txtOpen").setString(openLevelText(system));
}

}  // namespace cloudstep
