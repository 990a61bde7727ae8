// Chooses quench stones, piece by piece, for the slots that are still empty.
#include <set>

#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/quench_rules.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

class PopClGoodsSelect : public View<StoneChoiceArgs> {
    void initWidget() override {
        // The stones already placed in slots are taken out piece by piece, so a second stone of
        // the same kind stays on offer.
        Stones stones = stonesWithout(EquipModel::getClExpsList(), args().countList);
        widget("pnlNull").setVisible(stones.empty());
        text("lbl_need").setString(args().hasExe);
        _stones.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell")},
                       [this](TableViewCell& row, GoodsId stone, int index) { fillRow(row, stone, index); });
        _stones.set(std::move(stones));
    }

    void initEventFunc() override {
        onClick("btn_confirm", [this] {
            // Hands over the stones picked here, without those already in args().countList.
            model<EquipModel>().setSelectClExps(chosenStones());
            close();
        });
    }

    void fillRow(TableViewCell& row, GoodsId stoneId, int index) {
        const GoodsRow& stone = config<GoodsRow>().at(stoneId);
        row.get<ItemCell>("itemView").showGoods(stone.id);
        row.text("lbl_name").setString(stone.name);
        row.text("lbl_name").setTextColor(getColorByGoodsId(stone.id));
        row.text("lbl_exp").setString(stone.param1);
        row.widget("imgCheck").setVisible(_chosen.contains(index));
        row.onClick("btnSelect", [this, &row, index] {
            toggle(index);
            // Read back from _chosen instead of simply flipped, because toggle() refuses a stone
            // once the slots are full.
            row.widget("imgCheck").setVisible(_chosen.contains(index));
        });
    }

    void toggle(int index) {
        // A zero from erase means that the stone was not chosen yet, so one tap both selects and
        // deselects. With 3 slots filled before and 2 stones chosen here, 3 + 2 reaches 5 and the
        // next one is refused. The early return skips the total, which has not changed.
        if (_chosen.erase(index) == 0) {
            if (_chosen.size() + args().countList.size() >= kQuenchSlots) return viewMgr().showTip("最多只能选择5个");
            _chosen.insert(index);
        }
        text("lbl_get").setString(expOfStones(chosenStones()));
    }

    Stones chosenStones() const {
        Stones stones;
        for (const int index : _chosen) stones.push_back(_stones[index]);
        return stones;
    }

    ListOf<GoodsId> _stones;
    // Positions in _stones, not goods ids, since several pieces can share an id and must be ticked
    // separately.
    std::set<int> _chosen;
};

}  // namespace

VIEW_CLASS(pop_cl_goods_select, PopClGoodsSelect,
           {.desc = "选择淬炼材料", .file = "equip/pop_cl_goods_select", .wtype = VC::POPUP})

}  // namespace cloudstep
