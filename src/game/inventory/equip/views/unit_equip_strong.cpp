// The strengthening page of a piece of equipment.
#include <array>

#include "engine/widgets/button.h"
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/base/windows/equip_windows.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSeveralTimes = 5;
// Indexed by the number of times itself. Entry 0 is a filler that the title code does not reach,
// and five has a full title of its own.
constexpr std::array<std::string_view, kSeveralTimes> kCountWords{"", "一", "二", "三", "四"};

SystemId oneKeyStrengthenSystem() {
    return systemOf("btn_keyStrong", sys_equip_strong_main);
}

// Shows what the next strengthening brings and costs, and sends the order for one, several or as
// many levels as possible. The three buttons differ just in the order they pass to strengthen,
// which adds the item id. Nothing is changed on the page when an order is sent; the figures move
// when the owning view passes the piece in again and refresh reads the bag.
class UnitEquipStrong : public View<EquipPageArgs> {
    void initWidget() override {
        for (const char* name : {"btn_once", "btn_five", "btn_keyStrong"}) {
            image(widget(name), "img_money").loadTexture(iconMgr::getGoodsIconPath(ResType::SILBER));
        }
        refresh();
        if (args().isAction) playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btn_once", [this] { strengthen({}); });
        onClick("btn_five", [this] { strengthen({.times = kSeveralTimes}); });
        onClick("btn_keyStrong", [this] {
            // The button can be visible while its system is still locked, since redraw checks
            // visibility and this checks whether it is open.
            if (ctrl<OpenCtrl>().isFuncOpen(oneKeyStrengthenSystem())) strengthen({.streMax = true});
        });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        onUpdate<EquipPageArgs>([this](const EquipPageArgs& shown) {
            args() = shown;
            refresh();
        });
    }

    void redraw() override {
        widget("btn_keyStrong").setVisible(model<OpenModel>().isVisibleBtn(oneKeyStrengthenSystem()));
    }

    void refresh() {
        const Item& equip = model<BagModel>().item(args().itemId);
        const std::int64_t level = equip.equipData.level;
        const std::int64_t cap = strengthenCap(model<RoleModel>().getLv());
        text("lbl_curLv").setString(fmt::format("{}/{}", level, cap));
        text("lbl_nextLv").setString(level + 1);
        text("lbl_nextCap").setString(fmt::format("/{}", cap));

        const AttrPair base = baseAttrOf(equip);
        // A level without a gain row counts as a gain of 0, so the next value equals the present
        // one.
        const AttrPair gain = EquipModel::getEquipStreByCurLv(equip.goodsId, level + 1).value_or(AttrPair{});
        for (const char* name : {"lbl_curTitle", "lbl_nextTitle"})
            text(name).setString(getAttrName(base.attrType) + "：");
        text("lbl_curAttr").setString(base.attrValue);
        text("lbl_nextAttr").setString(base.attrValue + gain.attrValue);

        const auto showCost = [&](std::string_view name, std::int64_t target) {
            text(widget(name), "lbl_money")
                .setString(EquipModel::getEquipStreCost(equip.equipData.quality, level, target));
        };
        showCost("btn_once", level + 1);
        // The target stops at the cap, so the price covers just the levels that can be gained: at
        // 58 of 60 it is the cost up to 60, not 63.
        showCost("btn_five", std::min(cap, level + kSeveralTimes));
        // Near the cap the button strengthens only as often as levels remain, and says so.
        const std::int64_t remaining = cap - level;
        // With 2 levels remaining the title is "强化二次". At 5 or more, and at 0, it falls back to
        // the usual one, which also keeps the index within the table.
        button("btn_five")
            .setTitleText(remaining > 0 && remaining < kSeveralTimes ? fmt::format("强化{}次", kCountWords[remaining])
                                                                     : "强化五次");
        showCost("btn_keyStrong", cap);
        // At the cap there is nothing left to pay for, so the price parts are hidden. This button
        // loses its coin image, the one-key button its whole content.
        widget(widget("btn_five"), "vmContent/img_money").setVisible(level < cap);
        widget(widget("btn_keyStrong"), "vmContent").setVisible(level < cap);
    }

    // The order is taken by value so that the item id can be filled in here, read from the
    // arguments at the time of the click. The sound goes with the click and does not wait for the
    // result.
    void strengthen(M_Equip::StrengthenRequest order) {
        order.itemId = args().itemId;
        audio().playSound(kUpgradeSound);
        ctrl<EquipCtrl>().strengthen(order);
    }
};

}  // namespace

VIEW_CLASS(unit_equip_strong, UnitEquipStrong, {.desc = "装备强化"})

}  // namespace cloudstep
