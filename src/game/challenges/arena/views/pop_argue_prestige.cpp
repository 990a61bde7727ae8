// Where prestige comes from: its goods card over the reward targets, each with its rewards and a way to it.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Matches the images imgGoods1 to imgGoods3 in the row; a target's awards past the third are not
// shown.
constexpr int kArguePrestigeRewardSlots = 3;

// Works from its arguments alone: the goods id fills the card at the top and data fills the list.
// The targets are those the opener passed, so a change in ArgueModel does not reach an open
// window.
class PopArguePrestige : public View<ArguePrestigeArgs> {
    void initWidget() override {
        const GoodsId goodsId = args().goodsId;
        auto& cell = child<ItemCell>(widget("pnlGoodsItem"), "cell");
        cell.show({goodsId, 1});
        Text& name = text(widget("pnlTop"), "lblName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(goodsId)));
        // A goods id without a table row leaves the description blank.
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        text("lblDesc").setString(row ? row->desc : std::string());
        text("lblTile").setString(getGoodsName(goodsId) + "获取");
        // The list must be created with its cell and filler before set hands it the targets.
        _targets.create(*this, {.parent = &widget("pnlTableView"), .cell = &widget("pnlCell"), .interval = 10},
                        [this](TableViewCell& row, const PrestigeTarget& target, int) { fillRow(row, target); });
        _targets.set(args().data);
    }

    // Both images and both texts are set in either case, so a row filled a second time shows
    // nothing of its former target.
    void fillRow(TableViewCell& row, const PrestigeTarget& target) {
        const bool activity = target.aim.openType == 1;
        row.image("imgActivity").setVisible(activity);
        row.image("imgItem").setVisible(!activity);
        row.text("lblName").setString(activity ? std::string() : target.aim.name);
        row.text("lblDes").setString(activity ? std::string() : target.aim.des);
        if (!activity) row.image("imgItem").loadTexture(fillText("res/csbimages/main_icon/$1.png", target.aim.icon));
        for (int slot = 1; slot <= kArguePrestigeRewardSlots; ++slot) {
            Image& icon = row.image(fillText("imgGoods$1", slot));
            const bool shown = slot <= std::ssize(target.awards);
            // Hiding the parent takes the amount away with the icon. With two awards, slots 1 and
            // 2 show and slot 3 vanishes, which also keeps the index below within the list.
            icon.getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& award = target.awards[static_cast<size_t>(slot - 1)];
            icon.loadTexture(iconMgr::getGoodsIconPath(award.goodsId));
            text(*icon.getParent(), "txtNum").setString(award.amount);
        }
        auto& button = static_cast<Button&>(row.widget("btnCell"));
        button.loadTextures(target.status ? "res/csbimages/common/swlq_0001.png"
                                          : "res/csbimages/common/danyao_0006.png");
        // The target is captured by value, so the click does not depend on the list's own element.
        // A showParam1 of 0 means no parameter at all; for sys_argue_shop, 2 would open the rank
        // rewards.
        button.setClickFunc(guard([this, target] {
            std::optional<JumpParam> param;
            if (target.aim.showParam1) param = JumpParam{.index = target.aim.showParam1};
            ctrl<JumpCtrl>().openWindow(target.aim.viewName, param);
            close();
        }));
    }

    ListOf<PrestigeTarget> _targets;
};

}  // namespace

VIEW_CLASS(pop_argue_prestige, PopArguePrestige,
           {.desc = "声望获取", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
