// The plea to stay that a player leaving the game sees, with the goods that leaving would miss.
#include "game/account/detainment/detainment_config.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/sdk/sdk.h"
#include "game/base/game_flow.h"
#include "game/base/goods/bag_const.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/detainment_windows.h"
#include "game/base/windows/fuben_windows.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::array kDailyGoods{ResType::PHYSIC, ResType::YUANBAO, ResType::SILBER};

// Adds up one kind of goods over all chores: 10 from one chore and 5 from another make 15. With
// dailyOnly, a chore counts only if its config row exists and has the daily statistic type;
// without it, a missing row does not matter.
Amount missedTotal(const M_WanLiuYe::DetainData& data, GoodsId goodsId, bool dailyOnly) {
    Amount total = 0;
    for (const M_WanLiuYe::Chore& chore : data.list) {
        const ChoreRow* row = config<ChoreRow>().find(*chore.id);
        if (dailyOnly && !(row && row->statisticType == ChoreRow::kDailyGoods)) continue;
        for (const Goods& goods : chore.list) total += goods.goodsId == goodsId ? *goods.count : 0;
    }
    return total;
}

void leaveGame() {
    // The SDK's own exit is used only on Android with the SDK switched on; otherwise the game flow
    // ends the game.
    device().isAndroid() && globalSettings().USE_SDK ? sdk().exit() : gameFlow().exitGame();
}

class PopDetainmentMain : public View<> {
    void initWidget() override {
        ctrl<RoleCtrl>().getDetainData(guard([this](const M_WanLiuYe::DetainData& data) { fill(data); }));
        // Where login demands the SDK's exit, that is called at once, and the popup's own ways out
        // are hidden so that they do not compete with it.
        if (!ctrl<LoginCtrl>().mustUseSdkExit()) return;
        widget("btnExit").setVisible(false);
        widget("btnClose").setVisible(false);
        sdk().exit();
    }

    void initEventFunc() override {
        onClick("btnExit", [] { leaveGame(); });
    }

    void fill(const M_WanLiuYe::DetainData& data) {
        // The panel's visibility doubles as the mark that the data has been filled in, so the
        // layout must start with it hidden. Without this check, a second answer would add every
        // amount again.
        if (widget("pnlSections").isVisible()) return;
        widget("pnlSections").setVisible(true);
        for (const GoodsId goodsId : BagConst::WillLoseGoodsId)
            addAmount("pnlMissed", goodsId, missedTotal(data, goodsId, false));
        for (const GoodsId goodsId : kDailyGoods) addAmount("pnlDaily", goodsId, missedTotal(data, goodsId, true));
        // The data is captured by copy, since the click comes long after this call and its
        // reference have ended.
        onClick("btnMissed", [this, data] {
            viewMgr().showUI(pop_detainment_task, data);
            close();
        });
        leadTo("btnDaily", "sys_daily_main");
        showNextSystem();
    }

    void addAmount(std::string_view section, GoodsId goodsId, Amount amount) {
        Widget& entry = widget("pnlAmount").cloneInto(widget(section));
        image(entry, "imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(goodsId));
        text(entry, "txtAmount").setString(fmt::format("x{}", amount));
    }

    void showNextSystem() {
        const SystemPreview& preview = model<OpenModel>().getProview();
        widget("pnlNext").setVisible(preview.splitIdx > 2);
        if (preview.splitIdx <= 2) return;
        // The index is one less than splitIdx: 3 shows the entry at index 2. Values up to 2 have
        // left the panel hidden above.
        const SystemOpenRow& next = *preview.data.at(preview.splitIdx - 1).row;
        child<RichText>("txtNextDesc").setString(next.showDesc);
        text("txtNextLevel").setString(fmt::format("{}级开启", next.openLv.value_or(0)));
        if (next.showIcon) image("imgNext").loadTexture(fmt::format("res/csbimages/main_icon/{}.png", next.showIcon));
        leadTo("btnNext", sys_fuben);
    }

    void leadTo(std::string_view button, std::string_view screen) {
        // The lambda keeps only a view of the screen's name, so the text itself must outlive the
        // button, as a string literal does.
        onClick(button, [this, screen] {
            viewMgr().showUI(screen);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_detainment_main, PopDetainmentMain, {.desc = "退出挽留", .wtype = VC::SYS_POPUP})

}  // namespace cloudstep
