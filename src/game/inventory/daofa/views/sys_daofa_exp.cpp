// The choice of materials that feed a daofa's insight.
#include <algorithm>

#include "game/base/windows/daofa_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/daofa/daofa_model.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

// Works on its own list of chosen materials, taken from the model at the start. The model gets it
// back only on confirm, so closing in another way leaves the earlier choice as it was.
class SysDaofaExp : public View<DaofaArgs> {
    void initWidget() override {
        const Item& daofa = model<BagModel>().item(args().itemId);
        const int quality = config<GoodsRow>().at(daofa.goodsId).quality;
        // What is still missing for the next level: with 500 needed and 120 already gained, this
        // shows 380.
        text("lbl_needExp")
            .setString(DaofaModel::getDaofaStreExp(quality, daofa.daofaData.level) - daofa.daofaData.streExp);
        // Read before the rows are filled, since each row asks isChosen() for its tick.
        for (const Item* material : model<DaofaModel>().getDaofasStreItems()) _chosen.push_back(material->itemId);
        std::vector<ItemId> materials;
        for (const Item* material : DaofaModel::getDaofaExpsList(args().itemId)) materials.push_back(material->itemId);
        _materials.create(*this, {.parent = &widget("pnl_list"), .cell = &widget("pnl_model")},
                          [this](TableViewCell& row, ItemId itemId, int) { fillRow(row, itemId); });
        _materials.set(std::move(materials));
        showGain();
    }

    void initEventFunc() override {
        onClick("btn_confirm", [this] {
            model<DaofaModel>().setDaofasStreItems(_chosen);
            close();
        });
    }

    bool isChosen(ItemId itemId) const { return std::ranges::count(_chosen, itemId) > 0; }

    void fillRow(TableViewCell& row, ItemId itemId) {
        const Item& material = model<BagModel>().item(itemId);
        row.get<ItemCell>("pnlItemView").showGoods(material.goodsId);
        showGoodsName(row.text("lbl_name"), material.goodsId);
        // A material that has no level of its own counts as level 1 here.
        row.text("lbl_level").setString(material.daofaData.level.orElse(1));
        row.text("lbl_exp").setString(DaofaModel::materialExp(material));
        row.widget("img_tick").setVisible(isChosen(itemId));
        // Only this row's tick is redrawn after a press; the list is not filled again. The tick is
        // read back from _chosen, so a refused choice stays without one.
        row.onClick("btn_select", [this, &row, itemId] {
            toggle(itemId);
            row.widget("img_tick").setVisible(isChosen(itemId));
        });
    }

    void toggle(ItemId itemId) {
        // The erase doubles as the test: if it removed something, the material was chosen and is
        // now off. If it removed nothing, the material is added, unless all slots are taken; the
        // early return then skips showGain(), as the sum has not changed.
        if (std::erase(_chosen, itemId) == 0) {
            if (_chosen.size() >= DaofaConst::kMaterialSlots) return viewMgr().showTip("最多只能选择5个");
            _chosen.push_back(itemId);
        }
        showGain();
    }

    // Added up from the start each time, so the sum cannot drift from _chosen. An empty choice
    // shows 0.
    void showGain() {
        Amount exp = 0;
        for (const ItemId itemId : _chosen) exp += DaofaModel::materialExp(model<BagModel>().item(itemId));
        text("lbl_gainExp").setString(exp);
    }

    ListOf<ItemId> _materials;
    std::vector<ItemId> _chosen;
};

}  // namespace

VIEW_CLASS(sys_daofa_exp, SysDaofaExp, {.desc = "选择顿悟材料", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
