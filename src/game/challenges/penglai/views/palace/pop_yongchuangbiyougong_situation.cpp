// The enemies of one palace line: each disciple's strength, and a look at its player's lineup.
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/penglai/palace_windows.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the enemies of one palace line, handed in as arguments, as a list with attack, defence and
// maximum health for each. The figures come from the attribute list sent with the disciple, and an
// attribute that is not in it reads as 0. A button in each row asks the controller for the lineup
// of the player who owns that disciple, behind one press lock shared by all rows.
std::int64_t enemyAttrOf(const M_QingLongGuan::EnemyDisciple& disciple, int type) {
    for (const Attr& attr : *disciple.attrs) {
        if (attr.attrType == type) return attr.attrValue;
    }
    return 0;
}

}  // namespace

class PopYongchuangbiyougongSituation : public View<PalaceSituationArgs> {
    void initWidget() override {
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell")},
                     [this](TableViewCell& row, const PalaceEnemy& enemy, int) { fill(row, enemy); });
        _list.set(args().data);
    }

    // The label names do not tell what they hold: lbl_fight gets the attack, lbl_cntr the defence
    // and lbl_actv the maximum health.
    void fill(TableViewCell& row, const PalaceEnemy& enemy) {
        const M_QingLongGuan::EnemyDisciple& disciple = enemy.disciple;
        const GoodsId goodsId = disciple.discConfId.orElse(GoodsId{});
        row.text("lbl_name").setString(getGoodsName(goodsId));
        row.text("lbl_name").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(goodsId)));
        row.text("lbl_fight").setString(enemyAttrOf(disciple, AttrId::attack));
        row.text("lbl_cntr").setString(enemyAttrOf(disciple, AttrId::defence));
        row.text("lbl_actv").setString(enemyAttrOf(disciple, AttrId::hpmax));
        auto& cell = row.get<ItemCell>("pnlGoodsItem");
        // The cell needs an amount, but a disciple is not a stack, so its count is hidden.
        cell.updateData({.goodsId = goodsId, .amount = 1});
        cell.setCountVisible(false);
        cell.setLv(disciple.level.orElse(0));
        // Only the role id is kept for the tap, so the handler needs nothing else from the row's
        // enemy.
        onClick(row.widget("btnGet"), [this, roleId = enemy.roleId] {
            if (_asking.take()) ctrl<PenglaixianyuCtrl>().showPlayerLineup(roleId);
        });
    }

    ListOf<PalaceEnemy> _list;
    PressLock _asking{*this, "lineup", 1};
};

VIEW_CLASS(pop_yongchuangbiyougong_situation, PopYongchuangbiyougongSituation,
           {.desc = "碧游宫阵线", .file = "penglai/pop_yongchuangbiyougong_situation", .wtype = VC::POPUP})

}  // namespace cloudstep
