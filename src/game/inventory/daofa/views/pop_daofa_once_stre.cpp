// The choice of materials to raise a daofa's insight in one go.
#include <algorithm>

#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Holds one number, the levels to add. Each button sends a new number to the server, and the
// answer comes back as EVENT_UPDATE_LEVEL, which fills the labels. Opening the window sends no
// request by itself.
class PopDaofaOnceStre : public View<DaofaArgs> {
    void initWidget() override {
        child<ItemCell>("pnl_item").show({daofa().goodsId, 1});
        image("img_money").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::SILBER));
    }

    void initEventFunc() override {
        // Each step asks the server for a price, so these buttons do not repeat while held.
        for (const auto& [name, step] :
             {std::pair("btn_lTen", -10), {"btn_less", -1}, {"btn_add", 1}, {"btn_aTen", 10}}) {
            // The step is copied into the handler, since the loop's own value is gone by the time
            // of a click.
            onClick(name, [this, step = step] { ask(step); });
        }
        onClick("btn_confirm", [this] { confirm(); });
        onClick("btn_cancel", [this] { close(); });
        addModelEvent(model<DaofaModel>().EVENT_UPDATE_LEVEL,
                      [this](const M_DaoFa::StreInfo& info) { showPrice(info); });
    }

    const Item& daofa() const { return model<BagModel>().item(args().itemId); }

    void showPrice(const M_DaoFa::StreInfo& info) {
        // The server's count replaces the one asked for, so the next step starts from what is on
        // screen.
        _levels = info.level;
        showGoodsName(text("lbl_name"), daofa().goodsId);
        text("lbl_curLv").setString(*daofa().daofaData.level);
        text("lbl_addLv").setString(fillText("$1级", _levels));
        // Experience and silver show the same number.
        for (const char* name : {"lbl_exp", "lbl_money"}) text(name).setString(*info.exp);
    }

    void ask(int step) {
        const std::int64_t most = DaofaModel::getStreMaxLvByMaterials(daofa()).level - daofa().daofaData.level;
        // Steps stop at the ends of the range. At level 12 with materials enough for level 20,
        // most is 8: from 1, a step of +10 gives 8 and a step of -10 gives 0.
        _levels = step < 0 ? std::max<std::int64_t>(_levels + step, 0) : std::min(_levels + step, most);
        M_DaoFa::OneKeyRequest asked{.itemId = args().itemId, .times = _levels};
        if (step < 0) asked.flag = 0;
        ctrl<DaofaCtrl>().getStreInfo(asked);
    }

    void confirm() {
        // Stepping down can reach 0, which is turned away here with the window left open.
        if (_levels <= 0) return viewMgr().showTip("上仙,请增加参悟等级");
        ctrl<DaofaCtrl>().reqOneKeyStre(args().itemId, static_cast<int>(_levels));
        close();
    }

    std::int64_t _levels = 1;
};

}  // namespace

VIEW_CLASS(pop_daofa_once_stre, PopDaofaOnceStre, {.desc = "一键顿悟", .wtype = VC::POPUP})

}  // namespace cloudstep
