// Opens choice boxes: one option, and how many boxes to open with it.
#include "engine/widgets/check_box.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_taps.h"
#include "game/common/item/rune_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/bag/bag_actions.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/inventory/bag/bag_screens.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr size_t kFullGrid = 4;  // Fewer options stand in one row, and more scroll.

// Every change of selection goes through choose, which keeps _chosen, the ticks, the backgrounds
// and the confirm button in step; confirm then sends what it left behind.
class PopBagChoosePrize : public View<BoxArgs> {
    void initWidget() override {
        const GoodsRow& box = config<GoodsRow>().at(args().goodsId);
        const size_t options = box.param2Goods.size();
        _inOneRow = options < kFullGrid;
        widget("pnlContentB").setVisible(_inOneRow);
        widget("pnlContentA").setVisible(!_inOneRow);
        // Exactly four options get a panel of two cell heights plus 10, so cells 120 high give
        // 250. Larger sets keep the height from the layout.
        if (options == kFullGrid)
            widget("pnlContentA").setHeight(2 * widget("pnlGoodsCellA").getContentSize().height + 10);
        for (const GoodsAmount& option : box.param2Goods) addOption(option);
        // Must follow the loop above, since it unticks the options already added and disables the
        // confirm button until one is picked.
        choose(0);

        Stepper& stepper = child<Stepper>("stepper");
        stepper.setPickerHold();
        // The upper bound is kept at 1 or more, because a limit of 0 would give the stepper a
        // range that ends before it starts.
        stepper.start(1, std::max<Amount>(getMostAtOnce(box, model<BagModel>().getGoodsCountById(box.id)), 1), {});
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { confirm(); });
    }

    void addOption(const GoodsAmount& option) {
        Widget& cell = _inOneRow ? widget("pnlGoodsCellB").cloneInto(widget("pnlContentB"))
                                 : widget("pnlGoodsCellA").cloneInto(widget("pnlGrid"));
        cell.setName("pnlOption");
        _options.emplace_back(cell);
        showGoodsName(cell.get<Text>("lblName"), option.goodsId);

        const GoodsRow* row = getGoodsCfgById(option.goodsId);
        if (row && row->goodsType == GoodsType::RUNES) {
            // Runes are drawn by their own cell, added at run time, so the ordinary item view is
            // hidden to keep the two from overlapping.
            RuneCell& rune = cell.get("pnlGoods").add<RuneCell>(RuneCellData{.goodsId = row->id});
            rune.setTouchHandler(guard([row] { showGoodsDetails(row->id); }));
            cell.get("itemView").setVisible(false);
        } else {
            cell.get<ItemCell>("itemView").show(option);
        }
        // The option is already in _options here, so the size is its place counted from 1: the
        // first gets 1. Unticking passes 0, which clears the choice.
        const auto onTick = [this, place = _options.size()](bool ticked) { choose(ticked ? place : 0); };
        cell.get<CheckBox>("chk").onEvent(guard(onTick));
    }

    void choose(size_t place) {
        _chosen = place;
        for (size_t index = 0; index < _options.size(); ++index) {
            const bool isChosen = index + 1 == place;
            // Backgrounds come in pairs of chosen and not chosen: 0 and 1 for the single row, 2
            // and 3 for the grid. A chosen grid cell thus takes 2 + 0 = 2.
            const size_t ground = (_inOneRow ? 0 : 2) + (isChosen ? 0 : 1);
            _options[index]->get<CheckBox>("chk").setSelected(isChosen);
            _options[index]->get<Image>("imgBg").loadTexture(BagConst::ChoosePrizeCellImg[ground]);
        }
        widget("btnSure").setEnabled(place != 0);
    }

    void confirm() {
        ctrl<BagCtrl>().useItems({.itemId = args().itemId,
                                  .useNum = child<Stepper>("stepper").count(),
                                  .bagType = BagType::BAG,
                                  .chooseDropIndex = static_cast<std::int64_t>(_chosen)});
        close();
    }

    std::vector<Weak<Widget>> _options;
    size_t _chosen = 0;  // From 1; 0 for none.
    bool _inOneRow = false;
};

}  // namespace

VIEW_CLASS(pop_bag_choose_prize, PopBagChoosePrize, {.desc = "选择奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
