/*
 * Builds a strip of worn pieces grouped by wearer, with a large page for each piece, and keeps the
 * two in step. gather() fills `_pieces` once, and from then on a piece's index is also its page
 * number, while its group is the number of its strip page and its dot. Touches, swipes and arrows
 * all end in turnTo(), which moves both views and then calls back. Only jumpTo() takes the silent
 * way.
 */
#include "game/inventory/gear/gear_pager.h"

#include <algorithm>

#include "engine/layout/layouts.h"
#include "engine/scene/action.h"
#include "engine/widgets/page_view.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/bag/bag_model.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr double kGearPagerTurnSeconds = 0.2;
constexpr double kGearPagerSwipeDelay = 0.02;
constexpr double kEdgeHintSeconds = 0.3;
constexpr float kGearPagerSwipeDistance = 25;

}  // namespace

// The order matters: jumpTo() needs the pieces that gather() adds, and bind() asks isSingle(),
// which reads the present piece. The layout owns the pager as its child, so the returned reference
// is good only while the layout lives.
GearPager& GearPager::create(Widget& panel, Gear gear, ItemId first, Callback<> onTurned) {
    Widget& layout = panel.addChild(layouts().load("gear/gear_pager"));
    GearPager& pager = layout.addChild(std::unique_ptr<GearPager>(new GearPager(layout, gear, std::move(onTurned))));
    pager.gather(first);
    pager.jumpTo(first);
    pager.bind();
    return pager;
}

GearPager::GearPager(Widget& layout, Gear gear, Callback<> onTurned)
    : _layout(layout), _gear(gear), _onTurned(std::move(onTurned)) {}

void GearPager::gather(ItemId first) {
    std::vector<WornItems> groups{{WornItem{.item = &model<BagModel>().item(first), .pos = 1}}};
    // An unworn piece stays alone in one group at position 1. A worn one brings in the groups of
    // the whole lineup for that kind of gear.
    if (findWearer(_gear, first)) groups = wornGroups(_gear);
    for (int group = 0; group < std::ssize(groups); ++group) {
        Widget& strip = addGroup(groups[group].front().discItemId);
        for (const WornItem& worn : groups[group]) {
            // The piece goes in before addPiece(), which finds it by index and fills in its
            // widgets.
            _pieces.push_back({worn.item->itemId, worn.discItemId, group});
            addPiece(static_cast<int>(_pieces.size()) - 1, strip.get(fmt::format("pnlItem{}", worn.pos)));
        }
    }
}

// Adds one strip page and one dot together, so both have the group's number. turnTo() relies on
// that.
Widget& GearPager::addGroup(ItemId wearer) {
    Widget& strip = _layout->get("pnlTopModel").cloneInto(_layout->get("vmPageTop"));
    strip.setName("pnlGroup");
    auto& head = strip.get<ItemCell>("pnlItem0");
    if (wearer) head.showGoods(model<BagModel>().getDiscipleGoodsIdByItemId(wearer));
    head.setShowNobody(!wearer);
    head.setTouchEnabled(static_cast<bool>(wearer));
    head.getImgDebris().setVisible(false);
    _layout->get("pnlPoint").cloneInto(_layout->get("vmLstPoint")).setName("imgPoint");
    return strip;
}

void GearPager::addPiece(int index, Widget& cell) {
    // This reference holds only within the call, as the next push_back may move the pieces. The
    // touch handler therefore keeps the index.
    Piece& piece = _pieces[index];
    piece.cell = cell;
    cell.setVisible(true);
    const auto onTouch = [this, index](const TouchEvent& event) {
        if (event.ended()) turnTo(index);
    };
    // The cell lets touches through, so a swipe that begins on it can still reach the strip.
    cell.onTouch(guard(onTouch), true).setSwallowTouches(false);
    // Must follow the assignment of `piece.cell`, through which refreshCell() draws.
    refreshCell(piece.itemId);

    Widget& page = _layout->get("pnl_page").cloneInto(_layout->get("PageView_1"));
    page.setName("pnlPiece");
    piece.page = page;
    const GoodsRow& goods = config<GoodsRow>().at(model<BagModel>().item(piece.itemId).goodsId);
    image(page, "img_tag").loadTexture(getQualityTag(goods.quality));
    image(page, "img_model").loadTexture(iconMgr::getLargeItemPath(goods.bicon));
    showBrightName(text(page, "lbl_name"), goods.id);
}

void GearPager::bind() {
    // The views' own scrolling is off because a drag would move one without the other; turnTo()
    // moves both.
    for (const char* name : {"vmPageTop", "PageView_1"}) _layout->get<PageView>(name).setScrollEnabled(false);
    _layout->get("vmLstPoint").setVisible(!isSingle());
    // A piece shown alone needs no handlers: turnTo() has already hidden both arrows.
    if (isSingle()) return;
    onSwipe(_layout->get("PageView_1"), &GearPager::stepPiece);
    onSwipe(_layout->get("vmPageTop"), &GearPager::stepGroup);
    for (const int step : {-1, 1}) {
        _layout->get(step < 0 ? "btn_sLeft" : "btn_sRight").setClickFunc(guard([this, step] {
            stepPiece(step);
            if (_gear == Gear::daofa) hintEdge();
        }));
    }
}

void GearPager::onSwipe(Widget& area, void (GearPager::*turn)(int)) {
    const auto onTouch = [this, turn](const TouchEvent& event) {
        const float travel = event.travel().x;
        // Exactly 25 is still no swipe. A travel of -40, to the left, gives step 1 and so the next
        // piece or group; 40 gives -1.
        if (!event.released() || std::abs(travel) <= kGearPagerSwipeDistance) return;
        callAfter(kGearPagerSwipeDelay, [this, turn, travel] { (this->*turn)(travel < 0 ? 1 : -1); });
    };
    area.onTouch(guard(onTouch), false, false);
}

// The index is held at 0 below, while a step past the last piece does nothing.
void GearPager::stepPiece(int step) {
    const int index = std::max(_current + step, 0);
    if (index < std::ssize(_pieces)) turnTo(index);
}

void GearPager::stepGroup(int step) {
    // Lands on the first piece of the neighbouring group. With groups 0, 0, 1, 1 and the last
    // piece shown, step -1 goes to index 0, not 1.
    const auto first = std::ranges::find(_pieces, std::max(_pieces[_current].group + step, 0), &Piece::group);
    if (first != _pieces.end()) turnTo(static_cast<int>(first - _pieces.begin()));
}

// Called after the step, so it shows on arrival at the first or last piece.
void GearPager::hintEdge() {
    if (_current != 0 && _current != std::ssize(_pieces) - 1) return;
    Widget& hint = _layout->get(_current == 0 ? "imgLeftEdge" : "imgRightEdge");
    hint.runAction(act::sequence(act::show(), act::delay(kEdgeHintSeconds), act::hide()));
}

void GearPager::turnTo(int index) {
    turnTo(index, kGearPagerTurnSeconds);
    // The callback comes last, so that a listener who asks current() or picture() gets the new
    // piece.
    _onTurned();
}

void GearPager::jumpTo(ItemId itemId) {
    // An id that the pager doesn't hold gives -1, which becomes the first piece.
    turnTo(std::max(indexOf(itemId), 0), 0);
}

void GearPager::turnTo(int index, double seconds) {
    // `_current` still names the former piece here. Clearing before setting also keeps the mark
    // when the index is unchanged.
    _pieces[_current].cell->get("imgSelect").setVisible(false);
    _current = index;
    const Piece& piece = _pieces[index];
    piece.cell->get("imgSelect").setVisible(true);
    for (const auto& [name, page] : {std::pair("PageView_1", index), std::pair("vmPageTop", piece.group)}) {
        auto& view = _layout->get<PageView>(name);
        seconds > 0 ? view.scrollToPage(page, seconds) : view.setCurrentPageIndex(page);
    }
    int group = 0;
    for (Widget* dot : _layout->get("vmLstPoint").getWidgets()) {
        dot->get("imgPointLight").setVisible(group++ == piece.group);
    }
    // With three pieces the first has only the right arrow, the second both and the last only the
    // left.
    _layout->get("btn_sLeft").setVisible(index > 0);
    _layout->get("btn_sRight").setVisible(index + 1 < std::ssize(_pieces));
}

int GearPager::indexOf(ItemId itemId) const {
    const auto found = std::ranges::find(_pieces, itemId, &Piece::itemId);
    return found == _pieces.end() ? -1 : static_cast<int>(found - _pieces.begin());
}

bool GearPager::has(ItemId itemId) const {
    return indexOf(itemId) >= 0;
}

bool GearPager::isWhole() const {
    // Looks at all pieces, not just the present one, so a single piece gone from the bag is enough
    // for false.
    return std::ranges::all_of(_pieces, [](const Piece& piece) { return model<BagModel>().ifExist(piece.itemId); });
}

Image& GearPager::picture() const {
    return _pieces[_current].page->get<Image>("img_model");
}

void GearPager::refreshCell(ItemId itemId) const {
    // The check keeps indexOf()'s -1 from being used as an index, so an id from elsewhere is
    // ignored.
    if (has(itemId)) _pieces[indexOf(itemId)].cell->get<ItemCell>("cell").showItem(itemId);
}

}  // namespace cloudstep
