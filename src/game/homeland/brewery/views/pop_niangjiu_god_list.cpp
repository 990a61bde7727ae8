// The affinity catalogue: every disciple of purple and above, by tab, with whether the player has them, a lineup
// badge and the affinity level; an owned one tapped goes to the drinking screen.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/brewery_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Both tabs' grids use this number of cells in a row.
constexpr int kNiangjiuGodListPerRow = 4;
constexpr std::string_view kGodTabOn = "res/csbimages/common/tongyong_0072.png";
constexpr std::string_view kGodTabOff = "res/csbimages/common/tongyong_0071.png";

// Takes the levels and the owned disciples once at opening and builds both lists from them. It
// listens to no model event, so the lists stay as they were found until the popup is opened again.
class PopNiangjiuGodList : public View<> {
    void initWidget() override {
        // Both lookups are filled before the lists are made, because standings() reads them for
        // every disciple.
        _levels = levelsByDisciple(model<BrewliquorModel>().getAffinityLevelList());
        _owned = ownedDisciples(model<DiscipleModel>().getDiscipleSortList());
        // Found once: after the first list is made, its rows bear the template's name too.
        Widget& row = widget("pnlRow");
        // Tabs count from 0 in the array and from 1 in the widget names, so _tabs[0] belongs to
        // pnlList1 and btn1.
        for (size_t tab = 0; tab < 2; ++tab) {
            _tabs[tab].createGrid(*this,
                                  {.parent = &widget(fmt::format("pnlList{}", tab + 1)), .cell = &row, .interval = 12},
                                  "pnlCell", kNiangjiuGodListPerRow,
                                  [this](Widget& slot, const AffinityStanding& entry, int) { fillCell(slot, entry); });
        }
        // The first tab holds qualities 5 and 6, the second quality 4 alone.
        _tabs[0].set(standings({5, 6}));
        _tabs[1].set(standings({4}));
        choose(1);
    }

    void initEventFunc() override {
        onClick("btn1", [this] { choose(1); });
        onClick("btn2", [this] { choose(2); });
    }

    // Starts from the catalogue and not from what the player owns, so disciples not yet recruited
    // are listed too.
    std::vector<AffinityStanding> standings(const std::vector<int>& qualities) const {
        std::vector<AffinityStanding> list;
        for (const GoodsId goodsId : catalogueDisciples(qualities)) {
            const auto level = _levels.find(goodsId);
            list.push_back({.goodsId = goodsId,
                            .inLineup = BrewliquorModel::isLineup(goodsId),
                            .owned = _owned.contains(goodsId),
                            .level = level == _levels.end() ? std::nullopt : std::optional(level->second.affinityLevel),
                            .quality = config<GoodsRow>().at(goodsId).quality});
        }
        sortStandings(list);
        return list;
    }

    // Both lists are already filled, so a change of tab sets looks and visibility alone. choose(2)
    // shows pnlList2 and hides pnlList1.
    void choose(int tab) {
        for (int each = 1; each <= 2; ++each) {
            const bool chosen = each == tab;
            Button& button = this->button(fmt::format("btn{}", each));
            button.loadTextureNormal(chosen ? kGodTabOn : kGodTabOff);
            button.setGray(!chosen);
            text(button, "txt1").setVisible(chosen);
            text(button, "txt2").setVisible(!chosen);
            widget(fmt::format("pnlList{}", each)).setVisible(chosen);
        }
    }

    void fillCell(Widget& slot, const AffinityStanding& entry) {
        auto& cell = slot.get<ItemCell>("cell");
        // A disciple the player lacks is shown grey and without its effect.
        cell.updateData({.goodsId = entry.goodsId, .amount = 0, .notEffect = !entry.owned});
        cell.setGray(!entry.owned, true);
        const GoodsRow& row = config<GoodsRow>().at(entry.goodsId);
        Text& name = slot.get<Text>("txtName");
        name.setString(row.name);
        name.setTextColor(QualityNoOutlineColor(row.quality ? row.quality : 1));
        slot.get<Widget>("imgBattle").setVisible(entry.inLineup);
        // The level badge is hidden both for a missing level and for level 0; a level of 3 reads
        // 3级.
        slot.get<Widget>("imgLv").setVisible(entry.level && *entry.level > 0);
        if (entry.level) slot.get<Text>("txtLv").setString(fmt::format("{}级", *entry.level));
        // The id and the flag are copied into the handler, since entry is a reference that need
        // not last until the tap.
        onClick(slot, [this, goodsId = entry.goodsId, owned = entry.owned] { tapped(goodsId, owned); });
    }

    void tapped(GoodsId goodsId, bool owned) {
        // The tip leaves the popup open, so the player can go on to another disciple.
        if (!owned) return viewMgr().showTip("您尚未招募过该道友");
        close();
        // The choice travels as a DrinkerSelected message to the drinking window, which this popup
        // never touches directly.
        viewMgr().updateData(sys_niangjiu_drink, DrinkerSelected{goodsId});
    }

    // The affinity entries by disciple, as the model had them at opening.
    AffinityLevels _levels;
    std::set<GoodsId> _owned;
    std::array<ListOf<AffinityStanding>, 2> _tabs;
};

}  // namespace

VIEW_CLASS(pop_niangjiu_god_list, PopNiangjiuGodList,
           {.desc = "亲密图鉴", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
