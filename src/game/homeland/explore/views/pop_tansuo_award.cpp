// A one-key exploration summed up: its ordinary and special gains and the events met, each leading to its page.
#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Heads for the special gains, used in turn and not tied to the goods.
constexpr std::array<int, 4> kTansuoAwardHeads{301606, 301706, 301906, 301506};

// The three lists are built once, on opening, from a single summary of the exploration. Both ways
// out shown here, the button and a tap on an event tile, go through close(), and the thieves are
// handed over when the view is destroyed.
class PopTanSuoAward : public View<TanSuoAwardArgs> {
    void initWidget() override {
        // Splits the runs into ordinary goods, special goods and events met; each event entry
        // carries its first occurrence and a count.
        const OneKeySummary summary = summarise(args().data);
        text("txtIsYijian").setString(fillText("一键探索$1次获得", args().data.list->size()));
        widget("txtContent").setVisible(false);
        auto& top = child<ListView>("vwTop");
        for (const GoodsAmount& pair : summary.normal) {
            // Each entry is a clone of a template widget, switched visible whatever state the
            // template is in.
            Widget& slot = top.pushBackClone(widget("imgGoods"));
            slot.setVisible(true);
            ItemCell& cell = child<ItemCell>(slot, "cell");
            cell.show(pair);
            cell.showGoodsName({.fontSize = 22});
        }
        auto& middle = child<ListView>("vwMidd");
        int k = 0;
        for (const GoodsAmount& pair : summary.special) {
            Widget& slot = middle.pushBackClone(widget("pnlOuYu"));
            slot.setVisible(true);
            // The index wraps at the array's size: gains 1 to 4 take heads 0 to 3, and the fifth
            // starts again at head 0.
            image(slot, "imgHead")
                .loadTexture(
                    fmt::format("res/images/icon/head/{}.png", kTansuoAwardHeads[k++ % kTansuoAwardHeads.size()]));
            image(slot, "imgQuality").loadTexture(getGoodBgByQuality(model<BagModel>().getGoodsQuality(pair.goodsId)));
            // The cell is given an amount of 1, not the pair's own amount.
            child<ItemCell>(slot, "cell").updateData({.goodsId = pair.goodsId, .amount = 1});
        }
        auto& bottom = child<ListView>("vwBott");
        for (const OneKeySummary::Met& met : summary.events) {
            const TanSuoConst::Incident& kind = *TanSuoConst::incidentOf(*met.first.eventType);
            Widget& tile = bottom.pushBackClone(widget("pnlChooseBtn"));
            tile.setVisible(true);
            image(tile, "imgIcon").loadTexture(TanSuoConst::imagePath(kind.btnPath));
            image(tile, "imgTubiao").loadTexture(TanSuoConst::imagePath(kind.tuBiaoPath));
            image(tile, "imgBottom").loadTexture(TanSuoConst::bottomPath(kind));
            // The number's background appears from the second meeting on; an event met once does
            // without it.
            widget(tile, "imgLYBG").setVisible(met.count > 1);
            text(tile, "txtLYNum").setString(met.count);
            // The id is copied into the listener because summary is local to initWidget() and gone
            // by the time of a tap. For an event met several times, the first one's page opens.
            onClick(tile, [this, id = *met.first.eventId] {
                close();
                viewMgr().showUI(sys_tansuo_incident, {.chooseIndex = id});
            });
        }
        widget("pnlNone").setVisible(summary.events.empty());
    }

    void initEventFunc() override {
        onClick("btnQueDing", [this] { close(); });
    }

    // Tied to the view's end and not to the button, so leaving through an event tile hands the
    // thieves over as well.
    void destroy() override {
        // The thieves of the whole exploration come in now.
        ctrl<TanSuoCtrl>().handOverThieves(args().data);
    }
};

}  // namespace

VIEW_CLASS(pop_tansuo_award, PopTanSuoAward, {.desc = "一键探索", .wtype = VC::POPUP})

}  // namespace cloudstep
