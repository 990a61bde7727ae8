// The events through which the recycling windows talk to one another, and the estimates of what an item would return.
// What it really returns is the server's word, in the preview.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/common/recycle/recycle_const.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct RecycleSelection {
    std::vector<ItemId> data;
    ChooseCellType type;
};

// Rebirth into souls; and with it the exclusive equipment, the pills, the meridians.
using DiscipleOptions = std::array<bool, 4>;

struct RecyclePreview {
    GoodsAmounts goodsList;
    RecycleRequest requestData;
};

struct RecycleRefund {
    ItemId itemId;
    GoodsAmounts goodsList;
};

class RecycleModel : public ModelBase {
public:
    Event<std::vector<int>> UPDATE_SORT;
    Event<RecycleSelection> UPDATE_SELECT;
    Event<DiscipleOptions> UPDATE_SELECTDISCIPLESOPTION;
    Event<bool> UPDATE_SELECTOPTION;
    Event<RecyclePreview> UPDATE_RECYCLETIPGOODSLIST;
    // Something was resolved, reborn or sold.

    void setSort(const std::vector<int>& qualities) { UPDATE_SORT.fire(qualities); }
    void setSelectedDisciples(const RecycleSelection& selection) { UPDATE_SELECT.fire(selection); }
    void setDiscipleOption(const DiscipleOptions& flagArr) { UPDATE_SELECTDISCIPLESOPTION.fire(flagArr); }
    void setEquipOption(bool debrisFlag) { UPDATE_SELECTOPTION.fire(debrisFlag); }
    void setRecycleTipGoodsList(const RecyclePreview& preview) { UPDATE_RECYCLETIPGOODSLIST.fire(preview); }
    void updataUI() { model<RecycleNews>().UPDATE_UI.fire(); }

    // Everything that was spent on each record, then its own reward. They read the tables and the record alone.
    std::vector<RecycleRefund> calculateRecycleResourceDisciple(const Items& disciples) const;
    static std::vector<RecycleRefund> calculateRecycleResourceEquip(const Items& equips);
    static std::vector<RecycleRefund> calculateRecycleResourceDaoFa(const Items& daofas);

    // For features that raise disciples in their own ways, as the meridians do: what was spent on one.
    void addDiscipleRefund(std::function<GoodsAmounts(const Item&)> spentOn) {
        _otherRefunds.push_back(std::move(spentOn));
    }

private:
    std::vector<std::function<GoodsAmounts(const Item&)>> _otherRefunds;
};

}  // namespace cloudstep
