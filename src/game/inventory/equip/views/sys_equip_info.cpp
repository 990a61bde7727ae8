// A piece of equipment's details: its attributes and what can be done with it.
#include "game/base/windows/equip_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/widgets/reward_row.h"
#include "game/common/widgets/star_row.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kEquipInfoEntryEffect = 5066;
constexpr double kEquipInfoEntryEffectDelay = 0.3;
// An entry's position plus one is its page number, so "btn_refine" is page 2. redraw and
// openUpgrade hand that number to upgradeSystem, and openUpgrade also casts it to EquipPage, so
// reordering this list would send buttons to the wrong page.
constexpr std::array kEquipInfoUpgradeButtons{"btn_stre", "btn_refine", "btn_upstar"};

// The lines of a block are rows of a numbered title and value.
void showLine(Widget& block, size_t number, const std::string& title, const std::string& value) {
    Text& label = text(block, fmt::format("lbl_title{}", number));
    // The label's parent is the row itself. Rows are switched on here and not off, so a row that
    // gets no value stays as the layout left it.
    label.getParent()->setVisible(true);
    label.setString(title + "：");
    text(block, fmt::format("lbl_attr{}", number)).setString(value);
}

// Fills the panel once, in initWidget, from the piece that the arguments name, and after that
// reacts to events without reading the piece again. Changing or raising the piece opens another
// view and closes this one. Taking it off just sends a request, and the view goes away when the
// lineup reports that equipment was worn. The opening of a system affects the upgrade buttons
// alone, through redraw.
class SysEquipInfo : public View<EquipSlotArgs> {
    void initWidget() override {
        widget("img_bottom").setVisible(static_cast<bool>(args().disPos));
        // A set disPos means the piece sits in a lineup slot, so it is looked up by id and slot;
        // otherwise the bag is asked. Either lookup may give null, in which case the content is
        // hidden and updateView, which needs a real item, is skipped.
        const Item* equip = args().disPos ? EquipModel::getEquipByItemId(args().itemId, args().equPos)
                                          : model<BagModel>().getGoodsInfoByItemId(args().itemId);
        widget("pnlContent").setVisible(equip != nullptr);
        if (equip) updateView(*equip);
    }

    void initEventFunc() override {
        addModelEvent(model<LineupModel>().EVENT_GEAR_WORN, [this](Gear worn) {
            if (worn == Gear::equip) close();
        });
        for (int page = 1; page <= std::ssize(kEquipInfoUpgradeButtons); ++page) {
            onClick(kEquipInfoUpgradeButtons[page - 1], [this, page] { openUpgrade(page); });
        }
        onClick("btn_disbord", [this] {
            // The empty item id names no replacement, so the request just points at the slot by
            // its two positions. Nothing closes here: the EVENT_GEAR_WORN handler above does that
            // once the change is reported.
            ctrl<LineupCtrl>().replaceEquip({.itemId = ItemId{}, .idx = args().disPos, .equipIdx = args().equPos});
        });
        onClick("btn_change", [this] {
            showAfresh(sys_equip_change, args());
            close();
        });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
    }

    void initAnimation() override {
        playAnimation("animation0");
        timerAfter(kEquipInfoEntryEffectDelay,
                   [this] { playEffect(kEquipInfoEntryEffect, {.parent = &widget("imgModelBg")}); });
    }

    void redraw() override {
        for (int page = 1; page <= std::ssize(kEquipInfoUpgradeButtons); ++page) {
            // This sets brightness and nothing else. The check that stops a click on a system
            // still locked is made in openUpgrade.
            widget(kEquipInfoUpgradeButtons[page - 1])
                .setBright(model<OpenModel>().systemIsOpen(upgradeSystem(Gear::equip, page)));
        }
    }

    void updateView(const Item& equip) {
        const GoodsRow& goods = config<GoodsRow>().at(equip.goodsId);
        // The star row may be null. Strengthening then gets a bonus of 0, which leaves its "(+…)"
        // label empty, and the star block is hidden.
        const EquipUpStarRow* star = starRowOf(equip);
        showShowcase(widget("pnlShowcase"), goods);
        showStrengthening(widget("pnl_tag1"), equip, star ? star->perStre : 0);
        showRefining(widget("pnl_tag2"), equip.equipData, goods);
        widget("pnl_tag6").setVisible(star != nullptr);
        if (star) showStars(widget("pnl_tag6"), *star);
        showSuitOf(equip, goods);
        text("lbl_equipDes").setString(goods.desc);
    }

    // Shows the base attribute with the star bonus worked in, and the bonus again in brackets. The
    // title is looked up inside the block because showLine uses the same "lbl_title1" name in the
    // other blocks; the remaining labels are found from the view.
    void showStrengthening(Widget& block, const Item& equip, int perStre) {
        const AttrPair base = baseAttrOf(equip);
        text("lbl_level")
            .setString(fmt::format("{}/{}", *equip.equipData.level, strengthenCap(model<RoleModel>().getLv())));
        text(block, "lbl_title1").setString(getAttrName(base.attrType) + "：");
        text("lbl_attack").setString(withStarBonus(base.attrValue, perStre));
        text("lblAdd").setString(perStre > 0 ? fmt::format("(+{})", percentText(perStre)) : "");
    }

    void showRefining(Widget& block, const EquipData& data, const GoodsRow& goods) {
        // The first range's upper end serves as the highest refinement level. Goods without ranges
        // get 0, which also avoids calling front() on an empty list.
        const int top = goods.refineAddAttrs.empty() ? 0 : goods.refineAddAttrs.front().to;
        text("lbl_rfnLv").setString(fmt::format("{}/{}", *data.refineLv, top));
        const std::vector<AttrPair> attrs = toAttrPairs(data.refineAttrs);
        // At most two attributes are shown, in rows 1 and 2; further ones are left out.
        for (size_t index = 0; index < std::min<size_t>(attrs.size(), 2); ++index) {
            showLine(block, index + 1, getAttrName(attrs[index].attrType), std::to_string(attrs[index].attrValue));
        }
    }

    void showStars(Widget& block, const EquipUpStarRow& row) {
        text("lbl_starLv").setString(starText(row));
        child<StarRow>("pnlStar").setStars(row.star);
        for (size_t index = 0; index < std::min<size_t>(row.lvAddAttrs.size(), 2); ++index) {
            const AttrPair& attr = row.lvAddAttrs[index];
            showLine(block, index + 1, getAttrName(attr.attrType), attrTextRoundedUp(attr));
        }
        // Rows 4 and 5 have fixed uses, whatever number of attributes came before. With one
        // attribute, rows 1 and 4 are filled, and row 5 too if there is a disciple bonus.
        showLine(block, 4, "强化属性", percentText(row.perStre));
        if (row.addDiscipleAttrs.empty()) return;
        const AttrPair& bonus = row.addDiscipleAttrs.front();
        showLine(block, 5, "道友" + getAttrName(bonus.attrType), percentText(bonus.attrValue));
    }

    // An unworn piece has no wearer, so showSuit gets an empty id instead. The member cells are
    // read after that and given a touch handler of their own.
    void showSuitOf(const Item& equip, const GoodsRow& goods) {
        const std::optional<Wearer> wearer = EquipModel::getDiscipleEquipDress(equip.itemId);
        showSuit(widget("pnl_tag3"), goods, wearer ? wearer->discItemId : ItemId{});
        for (ItemCell* member : child<RewardRow>("pnlMembers").cells()) {
            const GoodsId chip = config<GoodsRow>().at(member->data().goodsId).chipId;
            // A member without a chip keeps the touch behaviour it already had.
            if (!chip) continue;
            member->setTouchHandler(guard([chip] {
                viewMgr().showUI(pop_chip_path, {chip, ChipPathArgs::Page::equip});
            }));
        }
    }

    void openUpgrade(int page) {
        // A locked system ends the call with the view still open. Past that check the view closes
        // even if the piece has left the bag, in which case no upgrade view is opened.
        if (!ctrl<OpenCtrl>().isFuncOpen(upgradeSystem(Gear::equip, page))) return;
        if (model<BagModel>().ifExist(args().itemId))
            showAfresh(sys_equip_strong_main, {args().itemId, EquipPage(page)});
        close();
    }
};

}  // namespace

VIEW_CLASS(sys_equip_info, SysEquipInfo, {.desc = "装备详情", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
