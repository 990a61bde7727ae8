// The god grid's devour page: star elements picked here are fed to the grid, raising its inlaid element's chance.
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_tips.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Collects elements to feed in _picked and previews what they would add before anything is sent. A
// tap toggles an element and calls build, which prunes the picks, refills the list and lets
// drawTop work out exp, bonus and cost. devour sends the picks, and its reply shows a result tip
// and clears them. The reply takes the level-up form only if a redraw has already seen the level
// rise, because drawTop is what sets _gained.
constexpr int kTopDevourLevel = 20;

// Dividing by 100.0 keeps the fraction: 250 becomes 2.5, where whole-number division would give 2.
std::string percentOfGodgridTunshiView(std::int64_t tenThousandths) {
    return numberText(tenThousandths / 100.0) + "%";
}

class UnitGodgridTunShiView : public View<GodGridArgs> {
    void initWidget() override { _grid = std::clamp(args().index, 1, kGodGrids); }

    void initEventFunc() override {
        onClick("btnUp", [this] { devour(); });
        addModelEvent(model<GodGridModel>().EVENT_GOD_GRID_UP, [this](const GodGridUp&) { build(); });
    }

    void onEnter() override { build(); }

    const GodGridRecord* record() const { return model<GodGridModel>().getRecord(_grid); }
    // A grid without a record counts as level 0.
    int level() const { return record() ? static_cast<int>(record()->inlayLv) : 0; }

    // Not inlaid first, then the higher quality, then the item id as text.
    Items elements() const {
        Items bag = model<GodGridModel>().getXianyunBagData();
        const auto dressed = model<GodGridModel>().getXianyunDressed();
        // False sorts before true, which puts free elements first. Quality is negated so that an
        // ascending sort starts with the highest: 5 becomes -5 and comes before -3. As ids compare
        // as text, "10" comes before "9".
        const auto key = [&](const Item* item) {
            return std::tuple{dressed.contains(item->itemId),
                              -std::max(config<GoodsRow>().at(item->goodsId).quality, 1),
                              std::to_string(item->itemId.value())};
        };
        std::stable_sort(bag.begin(), bag.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
        return bag;
    }

    void build() {
        // Picks of elements that are gone, or have since been inlaid, are dropped.
        const auto dressed = model<GodGridModel>().getXianyunDressed();
        // This runs before the cells and the top are drawn, so the grey marks, the exp total and
        // the cost all rest on the same picks.
        std::erase_if(_picked, [&](ItemId id) { return !model<BagModel>().ifExist(id) || dressed.contains(id); });
        auto& list = widget("vmLst1");
        std::vector<Node*> drawn;
        for (Node* cell : list.getChildren()) {
            if (cell->getName() == "pnlGoods1" && cell->isVisible()) drawn.push_back(cell);
        }
        for (Node* cell : drawn) cell->removeFromParent();
        for (const Item* element : elements()) {
            Widget& cell = widget("pnlGoods1").cloneInto(list);
            cell.setVisible(true);
            const GoodsRow& goods = config<GoodsRow>().at(element->goodsId);
            auto& item = cell.get<ItemCell>("itemNode");
            item.show({element->goodsId, element->count});
            item.setGray(std::ranges::count(_picked, element->itemId) > 0);
            text(cell, "lbl_name").setString(goods.name);
            text(cell, "lbl_name").setTextColor(Color::hex(static_cast<int>(GodGridConst::nameColor(goods.quality))));
            cell.get("imgDressed").setVisible(dressed.contains(element->itemId));
            onClick(cell, [this, itemId = element->itemId] { pick(itemId); });
        }
        drawTop();
    }

    // Each picked id adds its initialExp once, whatever the item's count. An id no longer in the
    // bag adds nothing.
    Amount added() const {
        Amount exp = 0;
        for (const ItemId id : _picked) {
            if (const Item* item = model<BagModel>().getGoodsInfoByItemId(id))
                exp += config<GoodsRow>().at(item->goodsId).initialExp;
        }
        return exp;
    }

    void pick(ItemId itemId) {
        // At the top level a tap does nothing and gives no message.
        if (level() >= kTopDevourLevel) return;
        if (model<GodGridModel>().getXianyunDressed().contains(itemId))
            return viewMgr().showTip("该星元已被装备，无法噬元");
        // A second tap on a picked element takes it out again.
        if (const auto at = std::ranges::find(_picked, itemId); at != _picked.end()) {
            _picked.erase(at);
        } else {
            _picked.push_back(itemId);
        }
        build();
    }

    void drawTop() {
        const GodGridRecord* grid = record();
        if (!grid) return;
        const int now = level();
        // The first draw has nothing remembered, so opening the page is not taken for a gain.
        // Going from 3 to 5 sets _gained to 2, and redraws at an unchanged level leave it alone
        // until the reply reads it.
        if (_remembered && now > *_remembered) _gained = now - *_remembered;
        _remembered = now;
        const bool top = now >= kTopDevourLevel;
        widget("pnlAfter").setVisible(!top);
        widget("imgArrow").setVisible(!top);
        text("lblBeforeTitle").setString(fmt::format("{}级", now));
        text("lblA1").setString(percentOfGodgridTunshiView(GodGridModel::devourBonus(now)));
        text("lbl_jieduan").setString(top ? std::string("噬元已满") : fmt::format("噬元{}级", now));
        const Amount need = GodGridModel::getGodFuYuanExp(now);
        const Amount shown = grid->inlayExp + added();
        auto& bar = child<LoadingBar>("barExe");
        // With a need of 300 and 150 shown, the bar stands at 50. The division is on whole
        // numbers, so 100 of 300 gives 33. A need of 0 or less counts as full, which avoids
        // dividing by zero. Only the bar is capped, so the label can read 350/300.
        bar.setPercent(top || need <= 0 ? 100 : std::clamp(static_cast<float>(shown * 100 / need), 0.F, 100.F));
        text("lbl_exp").setString(top ? std::string("已满级") : fmt::format("{}/{}", shown, need));
        if (!top) {
            text("lblAfterTitle").setString(fmt::format("{}级", now + 1));
            text("lblB1").setString(percentOfGodgridTunshiView(GodGridModel::devourBonus(now + 1)));
            // This is what the next level adds over the present one, not its total.
            text("lbAdd").setString(
                percentOfGodgridTunshiView(GodGridModel::devourBonus(now + 1) - GodGridModel::devourBonus(now)));
        }
        // The cost comes from the present level's row, while the icon is taken from the row of
        // level 0.
        const GodGridShiyuanRow* price = config<GodGridShiyuanRow>().find(now);
        const GodGridShiyuanRow* first = config<GodGridShiyuanRow>().find(0);
        if (first && first->needResource)
            image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(first->needResource->goodsId));
        // The price is per point of exp: an amount of 2 with 150 exp picked costs 300. Without a
        // row for this level the cost shows as 0.
        const Amount cost = price && price->needResource ? price->needResource->amount * added() : 0;
        text("lblHaveNum").setString(numberText(cost));
    }

    void devour() {
        if (_picked.empty()) return viewMgr().showTip("请添加道具");
        // Worked out before sending, because by the time of the reply the elements may have left
        // the bag and added() would come out lower.
        const Amount exp = added();
        ctrl<GodGridCtrl>().ShiYuan({.idx = _grid, .itemList = _picked}, guard([this, exp] {
                                        if (_gained > 0) {
                                            godgridTunshiTips({.levelled = true,
                                                               .level = level(),
                                                               .value = fmt::format("{}%", _gained * 2),
                                                               .attrName = "技能触发概率"});
                                        } else {
                                            godgridTunshiTips({.value = std::to_string(exp)});
                                        }
                                        // Reset once it has been reported, so a later feed that
                                        // gains no level shows the plain exp tip. The picks are
                                        // cleared before build, so no cell is drawn grey.
                                        _gained = 0;
                                        _picked.clear();
                                        build();
                                    }));
    }

    int _grid = 1;
    std::vector<ItemId> _picked;
    // Level seen by the last drawTop that found a record; empty until then.
    std::optional<int> _remembered;
    int _gained = 0;
};

}  // namespace

VIEW_CLASS(unit_godgrid_tunshi_view, UnitGodgridTunShiView, {.desc = "星格噬元"})

}  // namespace cloudstep
