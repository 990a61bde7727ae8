// A daofa's details: its attributes, its level and what can be done with it.
#include "game/base/quality.h"
#include "game/base/windows/daofa_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr int kDaofaInfoEntryEffect = 5066;
constexpr double kDaofaInfoEntryEffectDelay = 0.3;
constexpr std::array kDaofaInfoUpgradeButtons{"btn_stre", "btn_refine"};

// The details are filled in once, when the window is made; later events only enable the upgrade
// buttons or close the window. The upgrade and change buttons open another screen and close this
// one.
class SysDaofaInfo : public View<DaofaSlotArgs> {
    void initWidget() override {
        // Shown only when the arguments name a position in the lineup.
        widget("img_bottom").setVisible(static_cast<bool>(args().disPos));
        // An id that finds no daofa leaves the window without content, and updateView() is skipped
        // because it needs a real item.
        const Item* daofa = DaofaModel::getDaofaDataByItemId(args().itemId);
        widget("pnlContent").setVisible(daofa != nullptr);
        if (daofa) updateView(*daofa);
    }

    void initEventFunc() override {
        addModelEvent(model<LineupModel>().EVENT_GEAR_WORN, [this](Gear worn) {
            if (worn == Gear::daofa) close();
        });
        // Pages count from 1 and the array from 0: page 1 is "btn_stre", page 2 "btn_refine". The
        // order of the array is therefore part of its meaning, as the same number picks the page
        // to open here and the system to check in redraw().
        for (int page = 1; page <= std::ssize(kDaofaInfoUpgradeButtons); ++page) {
            onClick(kDaofaInfoUpgradeButtons[page - 1], [this, page] {
                showAfresh(sys_daofa_strong_main, {args().itemId, page});
                close();
            });
        }
        onClick("btn_disbord", [this] {
            // An empty item id stands for taking the daofa off. This handler does not close the
            // window; that is left to the worn event above.
            ctrl<LineupCtrl>().replaceDaoFa({.itemId = ItemId{}, .idx = args().disPos, .equipIdx = args().dfPos});
        });
        onClick("btn_change", [this] {
            // The arguments go on whole, so the next screen works on the same slot. They belong to
            // this view and are read before it closes.
            showAfresh(sys_daofa_change, args());
            close();
        });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
    }

    void initAnimation() override {
        playAnimation("animation0");
        timerAfter(kDaofaInfoEntryEffectDelay,
                   [this] { playEffect(kDaofaInfoEntryEffect, {.parent = &widget("imgModelBg")}); });
    }

    // Refreshed on EVENT_SYSTEM_OPEN, so a button comes alive if its system opens while the window
    // is up.
    void redraw() override {
        for (int page = 1; page <= std::ssize(kDaofaInfoUpgradeButtons); ++page) {
            widget(kDaofaInfoUpgradeButtons[page - 1])
                .setEnabled(model<OpenModel>().systemIsOpen(upgradeSystem(Gear::daofa, page)));
        }
    }

    void updateView(const Item& daofa) {
        const GoodsRow& goods = config<GoodsRow>().at(daofa.goodsId);
        const DaofaData& data = daofa.daofaData;
        showShowcase(widget("pnlShowcase"), goods);
        text("lbl_level").setString(fillText("$1/$2", *data.level, DaofaModel::getDaofaDunwuMaxLev()));
        // The gain per level is asked for the daofa as a whole, so every line here shows the same
        // one: a value of 120 with a gain of 10 reads "120（每级+10）". The refinement lines below ask
        // for a gain per attribute.
        for (const AttrPair& attr : toAttrPairs(data.streAttrs)) {
            addLine("pnlDunwuLines", attr,
                    fillText("$1（每级+$2）", attr.attrValue, DaofaModel::getAddLvUpValue(daofa)));
        }
        text("lbl_rfnLv").setString(fillText("$1/$2", *data.refineLv, DaofaModel::getMaxRefineLv()));
        for (const AttrPair& attr : toAttrPairs(data.refineAttrs)) {
            // The gain and the value both pass through attrValueText with the same attribute type,
            // so that they read in the same form.
            const std::string gain = attrValueText(attr.attrType, DaofaModel::getAddRfnUpValue(daofa, attr.attrType));
            addLine("pnlJingyanLines", attr,
                    fillText("$1（每阶+$2）", attrValueText(attr.attrType, attr.attrValue), gain));
        }
        // With no disciples listed the whole section is hidden, and the loop below does nothing.
        widget("pnl_fate").setVisible(!goods.yfDisciple.empty());
        for (const GoodsId disciple : goods.yfDisciple) addFateDisciple(disciple, goods.qualityRole);
        text("lbl_des").setString(goods.desc);
    }

    // Adds a copy of the template and never removes an older one, so a second updateView() on the
    // same window would double the lines.
    void addLine(std::string_view section, const AttrPair& attr, const std::string& value) {
        Widget& line = widget("pnlLineTemplate").cloneInto(widget(section));
        text(line, "lbl_title").setString(getAttrName(attr.attrType) + ":");
        text(line, "lbl_value").setString(value);
    }

    void addFateDisciple(GoodsId disciple, int leaderQuality) {
        Widget& entry = widget("pnlFateTemplate").cloneInto(widget("pnlFateDisciples"));
        auto& cell = entry.get<ItemCell>("cell");
        Text& name = text(entry, "lbl_name");
        // An ordinary disciple is shown by its own goods entry; the lead disciple takes the longer
        // way below.
        if (!RoleModel::isLeadDiscipleByGoodsId(disciple)) {
            cell.showGoods(disciple);
            return showGoodsName(name, disciple);
        }
        // The entry for the lead disciple stands for the player's own leader, so the cell shows
        // the goods of whoever leads the lineup now. Its quality comes from the daofa's row and
        // colours both the cell and the name.
        const GoodsId leader = model<BagModel>().getDiscipleGoodsIdByItemId(model<LineupModel>().getLeaderItemId());
        cell.updateData({.goodsId = leader, .amount = 0, .quality = leaderQuality});
        name.setString("上仙");
        name.setTextColor(QualityNoOutlineColor(leaderQuality));
    }
};

}  // namespace

VIEW_CLASS(sys_daofa_info, SysDaofaInfo, {.desc = "道法详情", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
