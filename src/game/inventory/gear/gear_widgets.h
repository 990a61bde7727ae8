// The small pieces that the windows of equipment and of daofa have in common.
#pragma once

#include <set>

#include "game/stores/lineup/worn_gear.h"
#include "ui/view.h"

namespace cloudstep {

struct GoodsRow;

// The system of an upgrade page, from 1: that of the button which leads there in the bag screen.
SystemId upgradeSystem(Gear gear, int page);
bool hasReachedMaster();
// Opens the master popup on that track, or says what the disciple has yet to put on.
void showMaster(ItemId discItemId, int track);

// The goods that one of the fates of the grid's disciple asks for.
std::set<GoodsId> fateGoodsOf(GridId gridId);

// For a dark ground; showGoodsName() is for a pale one.
void showBrightName(Text& label, GoodsId goodsId);
// Fills the part gear/showcase.
void showShowcase(Widget& showcase, const GoodsRow& goods);
// A row's `img_dress` and `lbl_user`.
void showWearer(Widget& row, Gear gear, ItemId itemId);
// A row's `txtYuanFen`, for a piece that is free and would complete a fate.
void showFateHint(Widget& row, Gear gear, const Item& piece, const std::set<GoodsId>& fateGoods);
// A button of a row's more panel rests, and says from when, until its system opens.
void gateMoreButton(Button& button, SystemId system);

// A full screen that lies further down the stack would come back showing the piece that it was made for.
template <class Args>
void showAfresh(const Window<Args>& screen, const ArgsOf<Args>& args) {
    if (viewMgr().findUI(screen)) viewMgr().closeUI(screen);
    viewMgr().showUI(screen, args);
}

}  // namespace cloudstep
