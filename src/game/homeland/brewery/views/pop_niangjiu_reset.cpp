// A reset of one disciple's drinking: the disciples who have drunk, then for the one tapped its levels, the price
// and the liquors the reset gives back, and the reset itself.
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kNiangjiuResetPerRow = 4;
// The player's own figure, named by the role's nickname.
constexpr GoodsId kOwnFigure{321001};

// With ownNickname set, the player's own figure gets the role's name; without it, the figure gets
// its goods name like any other. The colour follows the quality in both cases.
void showName(Text& name, GoodsId goodsId, bool ownNickname) {
    name.setString(ownNickname && goodsId == kOwnFigure ? model<RoleModel>().getName() : getGoodsName(goodsId));
    name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(goodsId)));
}

// Two pages share the popup: the list of drinkers and the confirm page of the one tapped. _chosen
// is set while the confirm page is up and decides which refund reply is shown there and what
// reset() sends.
class PopNiangjiuReset : public View<> {
    void initWidget() override {
        // The levels the model already has serve until the reply, which setDrinkers puts in their
        // place. The list itself stays unfilled until then.
        ctrl<BrewliquorCtrl>().reqGetAffinityList();
        _levels = levelsByDisciple(model<BrewliquorModel>().getAffinityLevelList());
        _owned = ownedDisciples(model<DiscipleModel>().getDiscipleSortList());
        // Found once: after the first list is made, its rows bear the template's name too.
        Widget& row = widget("pnlRow");
        _drinkers.createGrid(*this, {.parent = &widget("pnlList"), .cell = &row, .interval = 12}, "pnlCell",
                             kNiangjiuResetPerRow,
                             [this](Widget& slot, const AffinityStanding& entry, int) { fillDrinker(slot, entry); });
        // The refund grid has a template row of its own and shows amounts; its names never use the
        // nickname.
        _refund.createGrid(*this, {.parent = &widget("pnlRefund"), .cell = &widget("pnlRefundRow"), .interval = 8},
                           "pnlGoods", kNiangjiuResetPerRow, [](Widget& slot, const GoodsAmount& goods, int) {
                               slot.get<ItemCell>("cell").show(goods);
                               showName(slot.get<Text>("txtName"), goods.goodsId, false);
                           });
        showList();
    }

    void initEventFunc() override {
        onClick("btnCancal", [this] {
            // With the choice forgotten, a refund reply still on its way is ignored when it comes.
            _chosen.reset();
            showList();
        });
        onClick("btnSure", [this] { reset(); });
        BrewliquorModel& brewery = model<BrewliquorModel>();
        addModelEvent(brewery.EVENT_AFFINITY_LIST,
                      [this](const std::vector<AffinityLevelEntry>& list) { setDrinkers(list); });
        addModelEvent(brewery.EVENT_DRINKS_INFO, [this](const DrinksInfo& info) {
            // Replies can come after the player has moved on. If one disciple is tapped, left, and
            // another tapped, the first one's liquors do not land on the second one's page.
            if (_chosen && info.goodsId == *_chosen) _refund.set(info.liquors);
        });
    }

    void showList() {
        widget("pnlContent1").setVisible(true);
        widget("pnlContent2").setVisible(false);
    }

    // The order and the levels follow the reply, which is newer than what the popup found at its opening.
    void setDrinkers(const std::vector<AffinityLevelEntry>& list) {
        // The lookup and the list change together, so a tapped disciple's levels on the confirm
        // page come from the same reply as its cell.
        _levels = levelsByDisciple(list);
        std::vector<AffinityStanding> drinkers;
        // Goes through the reply and not the player's disciples, so those without an entry do not
        // appear.
        for (const AffinityLevelEntry& entry : list) {
            drinkers.push_back({.goodsId = entry.discipleId,
                                .inLineup = BrewliquorModel::isLineup(entry.discipleId),
                                .owned = _owned.contains(entry.discipleId),
                                .level = entry.affinityLevel,
                                .quality = model<BagModel>().getGoodsQuality(entry.discipleId)});
        }
        sortStandings(drinkers);
        _drinkers.set(std::move(drinkers));
        // Asks the list widget, since the local vector has just been moved from.
        widget("txtEmpty").setVisible(_drinkers.empty());
    }

    void fillDrinker(Widget& slot, const AffinityStanding& entry) {
        slot.get<ItemCell>("cell").updateData({.goodsId = entry.goodsId, .amount = 1});
        showName(slot.get<Text>("txtName"), entry.goodsId, false);
        slot.get<Widget>("imgBattle").setVisible(entry.inLineup);
        // As with the list's other marks, the badge needs something to show: no level and level 0
        // both hide it.
        slot.get<Widget>("imgLv").setVisible(entry.level && *entry.level > 0);
        if (entry.level) slot.get<Text>("txtLv").setString(fmt::format("{}级", *entry.level));
        onClick(slot, [this, goodsId = entry.goodsId] { confirmPage(goodsId); });
    }

    void confirmPage(GoodsId goodsId) {
        const auto found = _levels.find(goodsId);
        // A disciple without an entry gets one with its id alone and the other fields at their
        // defaults, so the page can still be drawn.
        const AffinityLevelEntry entry = found == _levels.end() ? AffinityLevelEntry{goodsId} : found->second;
        // Set before the liquors are asked for, because the reply is matched against it.
        _chosen = goodsId;
        widget("pnlContent1").setVisible(false);
        widget("pnlContent2").setVisible(true);
        child<ItemCell>("cellChosen").updateData({.goodsId = goodsId, .amount = 1});
        showName(text("txtChosen"), goodsId, true);
        text("txtQm").setString(std::to_string(entry.affinityLevel));
        text("txtJl").setString(std::to_string(entry.capacityLevel));
        // The price follows the affinity level; the capacity level shown beside it plays no part.
        text("lblGoldIngotNumber").setString(std::to_string(resetPrice(entry.affinityLevel)));
        // Emptied first, so the liquors of the disciple shown before do not stand here while the
        // reply is awaited.
        _refund.set({});
        ctrl<BrewliquorCtrl>().getDrinksInfo(goodsId);
    }

    void reset() {
        if (!_chosen) return;
        // The id is copied out before close(), as _chosen belongs to the view. The popup does not
        // wait for the answer to the reset.
        const GoodsId goodsId = *_chosen;
        close();
        ctrl<BrewliquorCtrl>().reqDrinkBrewReset(goodsId);
    }

    AffinityLevels _levels;
    // Read once at opening; unlike _levels it is not renewed by the reply.
    std::set<GoodsId> _owned;
    ListOf<AffinityStanding> _drinkers;
    ListOf<GoodsAmount> _refund;
    // The disciple on the confirm page; no value while the list is shown.
    std::optional<GoodsId> _chosen;
};

}  // namespace

VIEW_CLASS(pop_niangjiu_reset, PopNiangjiuReset,
           {.desc = "喝酒重置", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
