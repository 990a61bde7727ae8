// The palace's lineup editor: the battle order but the leader, and its xinfa, beside the enemies of each palace line.
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/penglai/palace_windows.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/common/item/item_cell.h"
#include "game/roster/lineup/order_editor.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

// Pairs an order editor for the player's lineup with a table of the palace lines handed in as
// arguments. The editor is started when the popup opens and reloads on order-edited events while
// the popup is shown. A table row stands for one line, and a tap on an enemy in it fills one
// shared detail panel and moves it under that enemy. The panel and its hint take turns, so
// whatever shows one hides the other.
constexpr float kDetailRoom = 120;

// Takes the first attribute of the wanted type. A disciple without one gives 0, so the detail
// shows a zero instead of failing.
std::int64_t attrOf(const M_QingLongGuan::EnemyDisciple& disciple, int type) {
    for (const Attr& attr : *disciple.attrs) {
        if (attr.attrType == type) return attr.attrValue;
    }
    return 0;
}

}  // namespace

class PopYongchuangbiyougongEmbattle : public View<PalaceEmbattleArgs> {
    void initWidget() override {
        showEnemies();
        // Below the rows, room for an enemy's detail.
        auto& editor = add<OrderEditor>(
            *this, OrderEditor::Options{.exchanges = true, .leaveLeaderOut = true, .roomBelow = kDetailRoom});
        editor.start();
        addModelEvent(model<LineupModel>().EVENT_ORDER_EDITED, [this, &editor] {
            if (isShown()) editor.reload();
        });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        onClick("pnlEnemyDetailed", [this] {
            widget("pnlEnemyDetailed").setVisible(false);
            widget("txtDetailHint").setVisible(true);
        });
    }

    // However the editor is left, an open palace redraws the team.
    void destroy() override { ctrl<PenglaixianyuCtrl>().getModel().updateUIMyTeam(); }

    void showEnemies() {
        const std::vector<PalaceLine>& lines = args().enemyData;
        widget("pnlEnemies").setVisible(!lines.empty());
        if (lines.empty()) return;
        _lines.create(*this, {.parent = &widget("pnlEnemyList"), .cell = &widget("pnlEmbattleEnemy")},
                      [this](TableViewCell& row, const PalaceLine& line, int) { fillLine(row, line); });
        _lines.set(lines);
    }

    // Each enemy stands in the slot of its player's column.
    void fillLine(TableViewCell& row, const PalaceLine& line) {
        // All five slots are hidden first, so a row that is filled again keeps nobody from the
        // line it held before.
        for (int column = 1; column <= 5; ++column) row.widget(fmt::format("pnlGoodsItem{}", column)).setVisible(false);
        for (const PalaceEnemy& enemy : line) {
            // Columns count from 1 and name the slot: an enemy in column 3 goes into
            // pnlGoodsItem3. One outside 1 to 5 has no slot and is left out.
            if (enemy.colum < 1 || enemy.colum > 5) continue;
            Widget& slot = row.widget(fmt::format("pnlGoodsItem{}", enemy.colum));
            slot.setVisible(true);
            auto& cell = slot.get<ItemCell>("cell");
            cell.showGoods(enemy.disciple.discConfId.orElse(GoodsId{}));
            cell.setLv(enemy.disciple.level.orElse(0));
            // The tap comes long after this loop, so the handler holds its own copy of the enemy,
            // not a reference into the line.
            cell.setTouchHandler(guard([this, &slot, enemy] { showDetail(slot, enemy.disciple); }));
        }
    }

    void showDetail(Widget& slot, const M_QingLongGuan::EnemyDisciple& disciple) {
        Widget& panel = widget("pnlEnemyDetailed");
        const GoodsId goodsId = disciple.discConfId.orElse(GoodsId{});
        auto& cell = widget(panel, "pnlGood_0").get<ItemCell>("cell");
        cell.showGoods(goodsId);
        cell.setLv(disciple.level.orElse(0));
        Text& name = text(panel, "txtName");
        name.setString(getGoodsName(goodsId));
        // The quality sent with the disciple wins; the bag's quality for the same goods is only
        // the fallback.
        name.setTextColor(getColorByQuality(disciple.quality.orElse(model<BagModel>().getGoodsQuality(goodsId))));
        const std::array<int, 3> shown{AttrId::attack, AttrId::defence, AttrId::hpmax};
        for (std::size_t line = 0; line < shown.size(); ++line) {
            text(widget(panel, fmt::format("lbl{}", line + 1)), "lblNum").setString(attrOf(disciple, shown[line]));
        }
        // Under the tapped cell, in the room below the rows, where it hides nothing.
        Node& room = *panel.getParent();
        const Vec2 at = room.convertToNodeSpace(slot.getWorldPosition());
        const float width = room.getContentSize().width;
        // Half the panel, but never more than half the room, so the lower bound of the clamp below
        // cannot pass the upper one. In a room 640 wide, a panel 300 wide keeps its x within 150
        // and 490, so a cell at 40 puts it at 150. A panel wider than the room ends up in the
        // middle.
        const float half = std::min(panel.getContentSize().width / 2, width / 2);
        panel.setPosition(std::clamp(at.x, half, width - half), room.getContentSize().height / 2);
        panel.setVisible(true);
        widget("txtDetailHint").setVisible(false);
        playAnimation("enemyDetailed");
    }

    ListOf<PalaceLine> _lines;
};

VIEW_CLASS(pop_yongchuangbiyougong_embattle, PopYongchuangbiyougongEmbattle,
           {.desc = "碧游宫布阵", .file = "penglai/pop_yongchuangbiyougong_embattle", .wtype = VC::POPUP})

}  // namespace cloudstep
