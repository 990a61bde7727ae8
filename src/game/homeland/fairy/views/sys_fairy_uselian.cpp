// The ripe lotuses, to choose several to feed at once.
#include <set>

#include "engine/widgets/check_box.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FairyUselianLotus = M_Nelumbo::Nelumbo;

// Lists the lotuses passed in args(), each with a check box, and hands the ticked ones on to the
// sys_fairy_choose window. The choice lives in _chosen as a set of idx values, apart from the row
// widgets, so fill() can draw a row again and find its tick. A box, or btnSortCell for the whole
// list, changes that set and then calls drawCount(); btnSure reads it back.
class SysFairyUseLian : public View<FairyUseLianArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const FairyUselianLotus& lotus, int) { fill(row, lotus); });
        _rows.set(args().data);
        drawCount();
    }

    void initEventFunc() override {
        onClick("btnSortCell", [this] {
            // A set ignores an idx it already holds: with two of five lotuses ticked, this ends at
            // five, not seven.
            for (const FairyUselianLotus& lotus : args().data) _chosen.insert(*lotus.idx);
            _rows.set(args().data, true);
            drawCount();
        });
        onClick("btnSure", [this] {
            if (_chosen.empty()) return viewMgr().showTip("上仙还没选择");
            FairyChooseArgs eaten;
            for (const FairyUselianLotus& lotus : args().data) {
                // Walking the list rather than _chosen passes the idx values on in the order of
                // the rows.
                if (_chosen.contains(*lotus.idx)) eaten.data.push_back(*lotus.idx);
            }
            viewMgr().showUI(sys_fairy_choose, eaten);
        });
    }

    void fill(TableViewCell& row, const FairyUselianLotus& lotus) {
        Widget& icon = row.widget("pnlIcon");
        // A row can be filled more than once, and without this the item cells would pile up in it.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = *lotus.seedId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("lblName");
        name.setString(getGoodsName(*lotus.seedId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(*lotus.seedId)));
        row.text("txtExp").setString(fillText("经验+$1", lotus.exp.orElse(0)));
        auto& box = dynamic_cast<CheckBox&>(row.widget("chk"));
        // Copied, because the handler below outlives this call and its lotus reference.
        const std::int64_t idx = *lotus.idx;
        box.setSelected(_chosen.contains(idx));
        box.onEvent(guard([this, idx](bool checked) {
            if (checked) {
                _chosen.insert(idx);
            } else {
                _chosen.erase(idx);
            }
            drawCount();
        }));
    }

    void drawCount() { text("lblNumber").setString(numberText(_chosen.size())); }

    std::set<std::int64_t> _chosen;
    ListOf<FairyUselianLotus> _rows;
};

}  // namespace

VIEW_CLASS(sys_fairy_uselian, SysFairyUseLian, {.desc = "选择神莲", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
