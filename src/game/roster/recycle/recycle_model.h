// The events through which the recycling windows talk to one another, and the estimates of what an item would return.
// What it really returns is the server's word, in the preview.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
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

// What keeps a disciple from being given up while another feature has it: the mercenary hall that sent it out, the
// fairy lotus it trains in. Those features fill these in from their install(); until then nobody is busy.
struct RecycleBusyHooks {
    // False while the disciple is dispatched to the mercenary hall or its manor skill has been refined.
    std::function<bool(ItemId)> isCanResycle = [](ItemId) { return true; };
    // True while it trains in a slot of the fairy lotus.
    std::function<bool(ItemId)> isFairyDisciple = [](ItemId) { return false; };
};

// Why a disciple may not be recycled: the tag on its row and the toast when it is picked.
struct RecycleBusy {
    std::string_view tag;
    std::string_view refusal;
};
std::optional<RecycleBusy> recycleBusyOf(ItemId disciple);

// Rebirth into souls; and with it the exclusive equipment, the pills, the meridians.
using DiscipleOptions = std::array<bool, 4>;

// What the server says an order would return.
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

    void setSort(const std::vector<int>& qualities) { UPDATE_SORT.fire(qualities); }
    void setSelectedDisciples(const RecycleSelection& selection) { UPDATE_SELECT.fire(selection); }
    void setDiscipleOption(const DiscipleOptions& flagArr) { UPDATE_SELECTDISCIPLESOPTION.fire(flagArr); }
    void setEquipOption(bool debrisFlag) { UPDATE_SELECTOPTION.fire(debrisFlag); }
    void updataUI() { model<RecycleNews>().UPDATE_UI.fire(); }

    // Which records may be reborn, in the order given. The disciples' depends on the four options of the rebirth.
    Items rebirthSort(const Items& disciples, const DiscipleOptions& options) const;
    static Items rebirthEquipSort(const Items& equips, bool debrisFlag);
    static Items rebirthDaofaSort(const Items& daofas);
    template <class T>
    static std::vector<T> reverseSort(std::vector<T> list) {
        std::reverse(list.begin(), list.end());
        return list;
    }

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
