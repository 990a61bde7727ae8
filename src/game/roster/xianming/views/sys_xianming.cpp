// The god-name screen: the leader, the present rank and the next, what promotion needs, and the button.
#include "engine/widgets/image.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/xianming/views/rank_panel.h"
#include "game/roster/xianming/xianming_ctrl.h"
#include "game/roster/xianming/xianming_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kPromotionEffect = 5168;
constexpr SystemId kHelpSystem{2168};

// Qualities outside 3 to 6 take the default colour.
std::string_view nameColorXianming(int quality) {
    switch (quality) {
        case 3: return "#03BEED";
        case 4: return "#FE3EFC";
        case 5: return "#FE863E";
        case 6: return "#FF3737";
        default: return "#5FCD0E";
    }
}

class SysXianming : public View<> {
    void initWidget() override {
        _txtName = text("txtName");
        _imgDiscipleRank = image("imgDiscipleRank");
        // The leader's figure comes from grid 1. An empty grid or one without an item id leaves
        // nodeModel without a figure.
        if (const LineupGrid* leader = model<LineupModel>().getDiscipleDataFormIndex(GridId(1));
            leader && leader->discItemId) {
            child<DiscipleFigure>("nodeModel").showItem(leader->discItemId);
        }
        // Fills _kept, which rank() and the draw methods read, so it has to come before any
        // drawing.
        takeDetail();
    }

    void initEventFunc() override {
        onClick("btnTiShen", [] { ctrl<XianmingCtrl>().godNameUp(); });
        bindHelp(widget("btnHelpTrue"), kHelpSystem);
        addModelEvent(model<RoleModel>().EVENT_ROLE_DATA_CHANGED, [this](const RoleDetail&) {
            // The copy must be renewed before redraw(), which reads _kept and not the model's
            // detail.
            takeDetail();
            redraw();
        });
        addModelEvent(model<XianmingModel>().EVENT_PROMOTION, [this] {
            // _kept is read when the effect's callback runs, not when the promotion is announced,
            // so a role detail that arrives in between is the one the popup gets.
            playWinTopEffect(kPromotionEffect, true,
                             guard([this] { viewMgr().showUI(pop_xianming_success, {.roleDetailInfo = _kept}); }), 0);
        });
    }

    void active(bool show) override {
        View::active(show);
        // This view watches no bag event, so the held amount of the cost is brought up to date
        // each time the screen is shown.
        if (show) drawBottom();
    }

    void takeDetail() { _kept = model<RoleModel>().getDetailInfo(); }

    std::int64_t rank() const { return _kept.godNameLv; }

    void redraw() override {
        const RoleModel& role = model<RoleModel>();
        _txtName->setString(role.getName());
        // The parse result is dereferenced at once, so every string that nameColorXianming returns
        // must be a valid colour.
        _txtName->setTextColor(*Color::parse(nameColorXianming(role.getRoleQuality())));
        const GodNameRow* row = getGodNameConfById(rank());
        // The same test as in fillRankPanel: a rank above 0, a config row and an icon. Without all
        // three the image is hidden and no texture is loaded.
        const bool named = rank() > 0 && row && row->icon;
        _imgDiscipleRank->setVisible(named);
        if (named) _imgDiscipleRank->loadTexture(iconMgr::getXianMingIcon(row->icon));
        drawTop();
        drawBottom();
    }

    void drawTop() {
        // The top rank is the one with no row after it: if the table ends at 40, rank 40 is the
        // top because row 41 is missing. The panels about the next rank then give way to lblTop.
        const bool top = XianmingModel::isTopRank(rank());
        const GodNameRow* row = getGodNameConfById(rank());
        for (const char* name : {"pnlAfter", "pnlArrow", "imagePoint", "lblTopTitle", "pnlTopDemand", "pnlBottom"}) {
            widget(name).setVisible(!top);
        }
        widget("lblTop").setVisible(top);
        fillRankPanel(widget("pnlBefore"), 'A', rank());
        // There is no row for rank() + 1 here, and pnlAfter and pnlTopDemand are already hidden.
        if (top) return;
        fillRankPanel(widget("pnlAfter"), 'B', rank() + 1);
        auto& demand = child<RichText>("pnlTopDemand");
        // Cleared first, so a rank without a power demand doesn't keep the text of the rank before
        // it.
        demand.setString("");
        if (!row || !row->needFightPt) return;
        const Amount power = _kept.fightPoint;
        // Own power takes the colour in $1, and reaching the demand exactly is enough: 900 of 1000
        // shows a red 900, 1000 of 1000 a green one.
        demand.setString(fillText("<font color=$1 size=24>$2</font><font color=#fff177 size=24>/$3</font>",
                                  power >= *row->needFightPt ? "#20a539" : "#ff0000", power, *row->needFightPt));
    }

    void drawBottom() {
        const GodNameRow* row = getGodNameConfById(rank());
        // Repeats the top-rank check because active() calls this method directly, without going
        // through drawTop().
        if (!row || XianmingModel::isTopRank(rank())) return;
        const bool goods = !row->Consume.empty();
        widget("pnlGoods1").setVisible(goods);
        widget("lblNoConsume").setVisible(!goods);
        if (goods) {
            // Just the first entry of Consume is shown and compared with the bag, as in the badge
            // rule.
            const GoodsAmount& cost = row->Consume.front();
            const Amount held = model<BagModel>().getGoodsCountById(cost.goodsId);
            text("lblName").setString(config<GoodsRow>().at(cost.goodsId).name);
            child<RichText>("pnlNumber")
                .setString(fillText("<font color=$1 size=20>$2</font><font color=#FFFFFF size=20>/$3</font>",
                                    held >= cost.amount ? "#20A539" : "#F90000", held, cost.amount));
            child<ItemCell>("itemNode").showGoods(cost.goodsId);
        }
        // A row without a resource cost falls back to goods 100001 with amount 0, so the icon and
        // the number are set in either case.
        const GoodsAmount resource =
            row->resConsume.empty() ? GoodsAmount{GoodsId(100001), 0} : row->resConsume.front();
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(resource.goodsId));
        text("lblHaveNum").setString(numberText(resource.amount));
    }

    // A copy of the role detail, replaced whole by takeDetail(). The ranks and the power on this
    // screen are drawn from it.
    RoleDetail _kept;
    Weak<Text> _txtName;
    Weak<Image> _imgDiscipleRank;
};

}  // namespace

VIEW_CLASS(sys_xianming, SysXianming, {.desc = "仙名", .wtype = VC::SYSTEM})

}  // namespace cloudstep
