// The guidance given in a friend's fairy lotus: what the friend's disciple gained, and the goods it brought.
#include "game/base/disciple/disciple_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Reports a guidance given to a friend's disciple: a sentence on who was guided and what was
// gained, the disciple's picture, the friend's name and the goods received. The arguments bring
// the friend, the slot and the goods, while the experience and the extra come from XuanJingModel.
// Nothing is requested here; on closing, the window tells the fairy main window that the slots
// have changed.
class PopFairyPoint : public View<FairyPointArgs> {
    void initWidget() override {
        const XuanJingModel& homeland = model<XuanJingModel>();
        const M_Homeland::RoleInfo& info = *args().friendData.roleInfo;
        const GoodsId disciple = *args().idxData.goodsId;
        // A disciple without a goods row is given quality 1; the find comes first so that at is
        // asked only for a row that exists.
        const int discQuality = config<GoodsRow>().find(disciple) ? config<GoodsRow>().at(disciple).quality : 1;
        // May be null, in which case the text below reports 0 experience.
        const TrainExpRow* row = homeland.getDirectDataByLv();
        Widget& desc = widget("pnlDesc");
        auto& label = desc.add<HTMLLabel>(RichTextParams{
            .text = guidanceResultText(info.quality.orElse(1), info.nickname.orElse(""), discQuality,
                                       getGoodsName(disciple), row ? row->beDirectExp : 0, homeland.getFairyExtrade()),
            .textWidth = desc.getContentSize().width,
            .fontSize = 26,
            .color = Color::hex(0x454545),
            .space = 10});
        // Anchored by its top left corner to the top of the panel, so that a longer text grows
        // downwards.
        label.setAnchorPoint({0, 1});
        label.setPosition({0, desc.getContentSize().height});
        image("imgHalfPhoto").loadTexture(getIconById(disciple, MODEL_ICON_TYPE::HALFBODY));
        Text& name = text("txtName");
        name.setString(info.nickname.orElse(""));
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        Widget& goods = widget("pnlGoods");
        for (const GoodsAmount& entry : args().info) {
            // Entries without goods or with an amount of 0 or less get no cell.
            if (!entry.goodsId || entry.amount <= 0) continue;
            auto& cell = goods.add<ItemCell>();
            cell.show(entry);
            cell.showGoodsName({.fontSize = 20});
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    // SysFairyMain passes this message on to whichever panel it is showing at that moment.
    void destroy() override {
        // The friend's slots, read again meanwhile, are drawn anew.
        viewMgr().updateData(sys_fairy_main.name, FairySlotsChanged{});
    }
};

}  // namespace

VIEW_CLASS(pop_fairy_point, PopFairyPoint, {.desc = "点拨成功", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
