// The tower's attribute panel: the buffs bought in this run, the stars left and the tower currency.
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The panel's text widgets are named txtAttr1 to txtAttr6; a buff past the sixth is not drawn.
constexpr int kBloodyAttrLines = 6;

}  // namespace

class UnitBloodyAttr : public View<> {
    void initWidget() override { image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JINGJIN)); }

    void initEventFunc() override {
        // redraw reads from both sources: the buffs and stars come from the tower, the currency
        // from the role.
        refreshOn(bloody::tower().EVENT_STATE_CHANGE, model<RoleModel>().EVENT_RES_INFO_CHANGED);
        onClick("btnEquip", [] { viewMgr().showUI(sys_bloody_equip); });
        onClick("btnRank", [] {
            // Visibility and access are separate checks on the same system id: gateRank decides
            // whether the button is seen, and isFuncOpen whether a click on it opens the window.
            if (ctrl<OpenCtrl>().isFuncOpen(rankSystem())) viewMgr().showUI(pop_bloody_yesterday_rank);
        });
        // onEnter sets the button once; this keeps it right when a system opens while the panel is
        // on screen.
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const OpenModel::SystemList&) { gateRank(); });
    }

    void onEnter() override { gateRank(); }

    static SystemId rankSystem() { return systemOf("btnRank", pop_bloody_yesterday_rank.name); }
    void gateRank() { button("btnRank").setVisible(model<OpenModel>().isVisibleBtn(rankSystem())); }

    void redraw() override {
        const BloodyModel& tower = bloody::tower();
        const std::vector<const SjzBuffRow*> buffs = BloodyModel::getAttrList();
        for (int row = 1; row <= kBloodyAttrLines; ++row) {
            Text& line = text(fillText("txtAttr$1", row));
            const bool shown = row <= std::ssize(buffs);
            line.setVisible(shown);
            // Leaving here keeps the index below inside the list.
            if (!shown) continue;
            const int attribute = buffs[static_cast<std::size_t>(row - 1)]->attribute;
            line.setString(fillText("$1: $2%", getAttrName(attribute), tower.getAttrValue(attribute)));
        }
        text("txtConsumNum").setString(model<RoleModel>().getResNum(ResType::JINGJIN));
        text("txtStarNum").setString(tower.getLeftStars());
    }
};

VIEW_CLASS(unit_bloody_attr, UnitBloodyAttr, {.desc = "十绝阵属性"})

}  // namespace cloudstep
