// The lineup editor of the grid and the island: the battle order and its xinfa, beside the enemy's disciples.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/lineup/order_editor.h"
#include "ui/components/list_of.h"

namespace cloudstep {

// Puts the player's order editor beside a list of the enemy's disciples. The enemies are drawn
// once, straight from the view's arguments, while the editor is reloaded when the lineup model
// reports an edited order. Leaving the view ends in destroy, which passes the change on to the
// realm's model. The same class serves both window names registered at the end.
class PopBaigujiguandongEmbattle : public View<ModeEmbattleArgs> {
    void initWidget() override {
        showEnemies();
        // The caption depends on the grid alone; the item is accepted because the editor passes
        // it, and is ignored.
        const auto power = [](const LineupGrid& grid, const Item&) { return std::to_string(grid.fightPoint); };
        auto& editor =
            add<OrderEditor>(*this, OrderEditor::Options{.caption = power, .looseXinFaTab = true, .exchanges = true});
        editor.start();
        // An edit reported while this view is hidden is passed over. The editor is captured by
        // reference, so it must live as long as this listener.
        addModelEvent(model<LineupModel>().EVENT_ORDER_EDITED, [this, &editor] {
            if (isShown()) editor.reload();
        });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    // However the editor is left, an open palace redraws the team.
    void destroy() override { ctrl<PenglaixianyuCtrl>().getModel().updateUIMyTeam(); }

    void showEnemies() {
        const std::vector<ModeEnemy>& enemies = args().enemyData;
        // With no enemies the whole panel is hidden and the list is never created.
        widget("pnlEnemies").setVisible(!enemies.empty());
        if (enemies.empty()) return;
        _enemies.create(*this, {.parent = &widget("pnlEnemyList"), .cell = &widget("pnlEmbattleEnemy")},
                        [](TableViewCell& row, const ModeEnemy& enemy, int) {
                            const std::int64_t quality = enemy.quality;
                            // A disciple without a nickname, such as one sent with an empty
                            // string, goes by the goods name of its confId.
                            row.text("txtEnemyName")
                                .setString(enemy.nickname.empty() ? getGoodsName(enemy.confId) : enemy.nickname);
                            row.text("txtEnemyName").setTextColor(getColorByQuality(quality));
                            row.text("txtEnemyPower").setString(std::to_string(enemy.fightPoint));
                            row.image("imgEnemyQuality").loadTexture(ImgQualityTagNotBlank(quality));
                            auto& cell = row.get<ItemCell>("enemyNode");
                            cell.updateData({.goodsId = enemy.confId, .amount = 1, .iconPath = enemy.iconPath});
                            // The amount of 1 just fills in the item data, so its count is hidden.
                            cell.setCountVisible(false);
                            cell.setTouchEnabled(false);
                        });
        _enemies.set(enemies);
    }

    ListOf<ModeEnemy> _enemies;
};

// Both names open this class; the second names its layout file outright, so it needs none under
// its own name.
VIEW_CLASS(pop_baigujiguandong_embattle, PopBaigujiguandongEmbattle, {.desc = "蓬莱布阵", .wtype = VC::POPUP})
VIEW_CLASS(pop_baigujiguandong_embattle_noyuan, PopBaigujiguandongEmbattle,
           {.desc = "蓬莱布阵", .file = "penglai/pop_baigujiguandong_embattle", .wtype = VC::POPUP})

}  // namespace cloudstep
