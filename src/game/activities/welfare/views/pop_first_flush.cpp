// The choice of one of the disciples that a recharge pack offers.
#include "engine/widgets/check_box.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/first_flush_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::string_view kUnchosen = "res/csbimages/common/beibao_0002.png";
constexpr std::string_view kChosen = "res/csbimages/bag/beibao_0001.png";

// Holds the choice as a position from 1 to 3, with 0 for none, and redraws the cells after each
// press.
class PopFirstFlush : public View<FirstFlushChoiceArgs> {
    void initWidget() override { draw(); }

    void initEventFunc() override {
        for (size_t cell = 1; cell <= 3; ++cell) {
            onClick(fmt::format("pnlGoodsCellB{}", cell), [this, cell] { pick(static_cast<int>(cell)); });
        }
        onClick("btnSure", [this] { confirm(); });
    }

    void pick(int position) {
        // A second press on the chosen cell takes the choice back: with 2 chosen, pressing 2 gives
        // 0 and pressing 3 gives 3.
        _chosen = _chosen == position ? 0 : position;
        draw();
    }

    void draw() {
        const std::vector<GoodsId>& offered = args().disciple;
        for (int cell = 1; cell <= 3; ++cell) {
            Widget& place = widget(fmt::format("pnlGoodsCellB{}", cell));
            place.setVisible(cell <= std::ssize(offered));
            // Cells beyond the offered list are hidden and skipped, which also keeps the index
            // below in range.
            if (cell > std::ssize(offered)) continue;
            const GoodsId goods = offered[cell - 1];
            text(place, "lblName").setString(getGoodsName(goods));
            child<ItemCell>(place, "pnlGoods").show({goods, 0});
            image(place, "imgBg").loadTexture(cell == _chosen ? kChosen : kUnchosen);
            child<CheckBox>(place, "chk").setSelected(cell == _chosen);
        }
    }

    void confirm() {
        // Without a choice the popup stays open and nothing is sent.
        if (_chosen == 0) return viewMgr().showTip("请选择奖励");
        // The server gets the position in the offered list, counted from 1, and not the goods id.
        ActivityOperateRequest choice{.actId = args().actId, .extraData = std::vector<std::int64_t>{_chosen}};
        // The sub-id is set only when the opener gave one; otherwise the request goes out without
        // it.
        if (args().subId) choice.subId = *args().subId;
        ctrl<ActivityCtrl>().reqOperate(choice);
        close();
    }

    int _chosen = 0;
};

}  // namespace

VIEW_CLASS(pop_first_flush, PopFirstFlush, {.desc = "选择道友", .wtype = VC::POPUP})

}  // namespace cloudstep
