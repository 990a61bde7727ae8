/*
 * Shows a list of goods amounts as pairs of an icon and a text, and rewrites them when the bag or
 * the role reports a change. setCosts and showHeld only replace the stored list and the mode, then
 * go through follow, which subscribes once and refreshes. refresh alone fills the pairs: it makes
 * them on demand and hides those left over from a longer list.
 */
#include "game/common/widgets/cost_line.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/number_texts.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// A price is written in full unless that loses nothing or cannot be read at a glance.
std::string priceText(Amount amount) {
    // 50'000 divides evenly and 12'345'678 is past the limit, so both go through tenThousandsText;
    // 12'345 is written out.
    return amount % 10'000 == 0 || amount >= 10'000'000 ? tenThousandsText(amount) : std::to_string(amount);
}

}  // namespace

CostLine::CostLine(Options options) : _options(std::move(options)) {
    auto& label = add<Text>();
    label.setName("txtCostLabel");
    label.setStyle(_options.style);
    label.setTextColor(_options.labelColor);
    setLabel(_options.label);
}

// The list and _following start afresh, because the subscriptions capture the source's `this`. The
// copy subscribes for itself at its first setCosts or showHeld.
CostLine::CostLine(const CostLine& other) : Panel(other), _options(other._options) {}

std::unique_ptr<Node> CostLine::cloneSelf() const {
    return std::unique_ptr<Node>(new CostLine(*this));
}

void CostLine::setLabel(std::string label) {
    get("txtCostLabel").setVisible(!label.empty());
    get<Text>("txtCostLabel").setString(std::move(label));
}

void CostLine::setCosts(GoodsAmounts costs) {
    _costs = std::move(costs);
    _showsHeld = false;
    follow();
}

void CostLine::showHeld(GoodsId goodsId) {
    // With an amount of 0 the held count is not below it, so the text keeps its usual colour.
    _costs = {{goodsId, 0}};
    _showsHeld = true;
    follow();
}

std::optional<GoodsAmount> CostLine::lacking() const {
    for (const GoodsAmount& cost : mergeGoods(_costs)) {
        // What comes back is the amount needed, not the shortfall: needing 500 and holding 200
        // gives 500.
        if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) return cost;
    }
    return std::nullopt;
}

void CostLine::follow() {
    // The exchange gives the old flag and sets it in one go. Without it, each new price would add
    // two more subscriptions.
    if (!std::exchange(_following, true)) {
        model<BagModel>().EVENT_BAG_INFO_CHANGED.subscribe(guard([this] { refresh(); }));
        model<RoleModel>().EVENT_RES_INFO_CHANGED.subscribe(guard([this] { refresh(); }));
    }
    refresh();
}

void CostLine::refresh() {
    const LayoutBatch batch(*this);
    // Runs past the costs to hide old pairs, and ends at the first number with neither a cost nor
    // an icon. Going from three costs to one hides pairs 2 and 3 and returns at 4, so the
    // numbering must have no gaps.
    for (size_t index = 0;; ++index) {
        const std::string iconName = fmt::format("imgCost{}", index + 1);
        const std::string labelName = fmt::format("txtCost{}", index + 1);
        const bool used = index < _costs.size();
        if (!find(iconName)) {
            if (!used) return;
            auto& icon = add<Image>();
            icon.setName(iconName);
            icon.setFit(Image::Fit::Contain);
            const float side = _options.style.size * 1.5F;
            icon.setBoxRules({.width = Length::points(side),
                              .height = Length::points(side),
                              .margin = {.left = index > 0 ? 16.F : 0.F}});
            add<Text>().setName(labelName);
            get<Text>(labelName).setStyle(_options.style);
        }
        Text& label = get<Text>(labelName);
        get(iconName).setVisible(used);
        label.setVisible(used);
        if (!used) continue;

        const GoodsAmount& cost = _costs[index];
        const Amount held = model<BagModel>().getGoodsCountById(cost.goodsId);
        get<Image>(iconName).loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        const std::string heldText = tenThousandsText(held);
        label.setString(_showsHeld ? heldText : (_options.owned ? heldText + "/" : "") + priceText(cost.amount));
        // Set in both cases, since a reused label may still have the other colour.
        label.setTextColor(_options.judge && held < cost.amount ? _options.lackColor : _options.style.color);
    }
}

}  // namespace cloudstep
