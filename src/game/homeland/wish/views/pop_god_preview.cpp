// The two disciples of a transmigration side by side, with the cultivation the one after keeps, and its start.
#include "game/base/disciple/meridian_hooks.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/transmigration_texts.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Both cards list the cultivation of the left disciple, because that is what the right one takes
// over. They differ only in icon, name and colour of name.
class PopGodPreview : public View<GodPreviewArgs> {
    void initWidget() override {
        const Item* before = model<BagModel>().getGoodsInfoByItemId(args().leftItemId);
        // Stays null when the bag no longer has the item or the item carries no disciple data. The
        // pointer looks into the bag's own item and is used only while the cards are filled.
        const DiscipleData* data = before && before->discipleData.has() ? &*before->discipleData : nullptr;
        // The meridian level is not part of the disciple data, so it is asked for apart, by item
        // id.
        const int meridian = service<MeridianHooks>().getMeridianLevelByDiscId(args().leftItemId);
        // leftIndex and rightIndex are goods ids here, whereas leftItemId names one particular
        // disciple in the bag.
        for (const auto& [card, goodsId] :
             {std::pair{"imageLeft", args().leftIndex}, {"imageRight", args().rightIndex}}) {
            Widget& side = widget(card);
            Widget& holder = widget(side, "pnlAdd");
            holder.removeAllChildren();
            auto& cell = holder.add<ItemCell>();
            cell.updateData({.goodsId = goodsId, .amount = 1});
            cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
            Text& name = text(side, "txtName");
            name.setString(getGoodsName(goodsId));
            name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(goodsId)));
            // Without data the card still gets its icon and name, and its cultivation texts stay
            // as the layout has them.
            if (!data) continue;
            text(side, "txtLv").setString(fillText("Lv.$1", data->level.orElse(1)));
            text(side, "txtSoulName").setString(soulText(data->refineLv.orElse(0)));
            text(side, "txtCuiLian").setString(quenchText(data->quenchLv.orElse(0)));
            text(side, "txtChongZhu").setString(recastText(data->recastLv.orElse(0)));
            // An empty list of drugs counts the same as a missing one: no pills taken.
            text(side, "txtDanYao").setString(pillText(data->drugs.has() && !data->drugs->empty()));
            text(side, "txtTupoLv").setString(breakText(data->breakLv.orElse(0)));
            text(side, "txtJingMai").setString(meridianText(meridian));
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            close();
            // Sends the item that is given up and the goods id of the disciple it becomes, as the
            // latter is a kind and not yet an item. The popup has closed by then and does not wait
            // for the reply.
            ctrl<XuanJingCtrl>().changeStart(args().leftItemId, args().rightIndex);
        });
    }
};

}  // namespace

VIEW_CLASS(pop_god_preview, PopGodPreview, {.desc = "转生预览", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
