// How many times to brew: the chosen material and water with what they have against what the count needs, the count
// kept within the stock.
#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The count after a step: at least 1, then no more than the stock brews, which may be none.
Amount brewCount(Amount count, int step, Amount material, std::optional<Amount> water) {
    Amount next = count + step;
    if (next <= 0) next = 1;
    next = std::min(next, material / BrewliquorModel::kMaterialPerBrew);
    if (water) next = std::min(next, *water / BrewliquorModel::kWaterPerBrew);
    return next;
}

class PopMakeUse : public View<MakeUseArgs> {
    void initWidget() override {
        widget("pnlContent1").setVisible(!args().isCompound);
        if (args().goodsList.size() < 2) return;
        for (size_t slot = 0; slot < 2; ++slot) {
            Widget& holder = widget(fmt::format("pnlSlot{}", slot + 1));
            const GoodsId goodsId = args().goodsList[slot];
            const GoodsRow* row = config<GoodsRow>().find(goodsId);
            auto& cell = dynamic_cast<ItemCell&>(holder.get("cellGoods"));
            cell.showGoods(goodsId);
            Text& name = text(holder, "txtName");
            name.setString(row ? row->name : std::string());
            name.setTextColor(getColorByQuality(row ? row->quality : 1));
        }
        auto& stepper = child<Stepper>("stepper1");
        stepper.setRule([this](Amount count, int step) { return brewCount(count, step, held(0), waterHeld()); });
        stepper.start(0, 1 << 30, guard([this](Amount count) { showNeeds(count); }), 1);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            if (!_lock.take()) return;
            const int count = static_cast<int>(child<Stepper>("stepper1").count());
            const Callback<int> heard = args().callBack;
            close();
            if (heard) heard(count);
        });
    }

    Amount held(size_t slot) const { return model<BagModel>().getGoodsCountById(args().goodsList[slot]); }
    std::optional<Amount> waterHeld() const {
        if (BrewliquorModel::isWellWater(args().goodsList[1])) return std::nullopt;
        return held(1);
    }

    void showNeeds(Amount count) {
        text(widget("pnlSlot1"), "txtHave")
            .setString(fmt::format("{}/{}", held(0), count * BrewliquorModel::kMaterialPerBrew));
        text(widget("pnlSlot2"), "txtHave")
            .setString(waterHeld() ? fmt::format("{}/{}", held(1), count * BrewliquorModel::kWaterPerBrew)
                                   : std::string("不限量"));
    }

    PressLock _lock{*this, "sure", 1};
};

}  // namespace

VIEW_CLASS(pop_make_use, PopMakeUse, {.desc = "酿酒", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
