// The confirmation of a one-key step to the end of a meridian or level, with what it costs.
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/roster/meridian/meridian_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMeridianUpgrade : public View<MeridianUpgradeArgs> {
    // The first cost is always drawn, the second only if the opener gave one; otherwise its name
    // and amount are hidden and the function ends before reading it.
    void initWidget() override {
        text("lblTile").setString(args().title);
        text("lblDesc").setString(args().desc);
        image("imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(args().consume1.goodsId));
        text("lblConsume1").setString(args().consume1.amount);
        const auto& second = args().consume2;
        widget("lblConsumeName").setVisible(second.has_value());
        widget("lblConsume2").setVisible(second.has_value());
        if (!second) return;
        text("lblConsumeName").setString(config<GoodsRow>().at(second->goodsId).name);
        text("lblConsume2").setString(second->amount);
    }

    void initEventFunc() override {
        onClick("btnDown", [this] {
            // The callback is copied out first because it lives in the arguments of this view,
            // which close() ends. Closing before the call also keeps this popup from lying over
            // whatever the callback opens.
            const Callback<> confirm = args().func;
            close();
            confirm();
        });
        onClick("btnClose1", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_meridian_upgrade, PopMeridianUpgrade, {.desc = "一键升级", .wtype = VC::POPUP})

}  // namespace cloudstep
