// The settings of the other tab: the alliance donation's count and the homeland wish's disciple.
#include "engine/widgets/list_view.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopAideOtherSet : public View<AideTabArgs> {
    void initWidget() override {
        auto& list = child<ListView>("listItems");
        for (const AideRow* play : AideModel::getConfs(AideTab::Other)) {
            if (!play->isSet) continue;
            Widget& row = list.pushBackClone(widget("pnlItem"));
            _rows.emplace_back(play, row);
            onClick(row, "btnSet", [this, id = play->id] { openSettings(id); });
        }
        fillRows();
    }

    void initEventFunc() override {
        addModelEvent(model<AideModel>().EVENT_UPDATE_SCHEME, [this] { fillRows(); });
    }

    void fillRows() {
        for (const auto& [play, row] : _rows) {
            if (Widget* shown = row.get()) fill(*shown, *play);
        }
    }

    void fill(Widget& row, const AideRow& play) {
        const AideScheme record = model<AideModel>().getScheme(play.id);
        text(row, "lblItenTitle").setString(play.desc);
        Text& caption = text(row, "lblTaskText");
        Text& value = text(row, "lblTaskValue");
        if (play.id != aideId(AideType::XJQingyuan)) {
            caption.setString("捐献次数:");
            value.setVisible(true);
            value.setString(numberText(*record.times));
            return;
        }
        const Item* disciple = record.itemId ? model<BagModel>().getGoodsInfoByItemId(record.itemId) : nullptr;
        value.setVisible(disciple != nullptr);
        if (!disciple) {
            caption.setString("暂未设置");
            caption.setTextColor(Color::hex(0x4f616c));
            return;
        }
        caption.setString("许愿道友:");
        caption.setTextColor(_captionColor);
        value.setString(getGoodsName(disciple->goodsId));
        value.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(disciple->goodsId)));
    }

    void openSettings(int playId) {
        if (playId == aideId(AideType::XJQingyuan)) {
            viewMgr().showUI(pop_aide_wish, {.id = playId});
            return close();
        }
        viewMgr().showUI(pop_aide_sweep_set, {.id = playId});
    }

    std::vector<std::pair<const AideRow*, Weak<Widget>>> _rows;
    Color _captionColor = Color::hex(0x4A3620);
};

}  // namespace

VIEW_CLASS(pop_aide_other_set, PopAideOtherSet, {.desc = "一键助手其他设置", .wtype = VC::POPUP})

}  // namespace cloudstep
