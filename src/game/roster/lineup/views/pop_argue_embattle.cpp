// The placing of the lineup before a fight against another player.
#include <algorithm>

#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/lineup/order_editor.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr Color kAbsentColor = Color::hex(0x647781);

// Shows the enemy rows beside an OrderEditor for the player's own lineup. The editor is told to
// reload after each edited order, and both ways out of the window run a callback from the args
// before closing.
class PopArgueEmbattle : public View<EmbattleArgs> {
    void initWidget() override {
        showEnemies();
        showCounts();
        // The flag is copied into the lambda, so the caption does not reach back to the args each
        // time the editor asks for one. It decides whether a disciple is captioned with level or
        // with fight point.
        const auto caption = [myLevel = args().myLevel](const LineupGrid& grid, const Item& disciple) {
            return myLevel ? fillText("等级 $1", disciple.discipleData.level) : fillText("战力 $1", grid.fightPoint);
        };
        // An enemy in the last seat asks the editor for a row for each place. Otherwise no minimum
        // is set.
        const int leastRows = enemyAt(LineupConst::kGridCount) ? LineupConst::kGridCount : 0;
        auto& editor = add<OrderEditor>(*this, OrderEditor::Options{caption, true, leastRows});
        editor.start();
        addModelEvent(model<LineupModel>().EVENT_ORDER_EDITED, [this, &editor] {
            if (isShown()) editor.reload();
        });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            // The main window hears of the confirmation before leave() runs, as the callback there
            // may already close this window or open another.
            viewMgr().updateData("sys_argue_main", EmbattleConfirmed{});
            leave(args().callBack);
        });
        for (const char* name : {"btnClose", "btnClose1"}) onClick(name, [this] { leave(args().closeFn); });
    }

    // The callback may close this window itself and open another editor under the same name.
    void leave(const Callback<>& first) {
        first();
        if (alive()) close();
    }

    void showCounts() {
        // The versus panel needs both numbers; with only one given it is hidden and the texts are
        // left alone.
        const bool both = args().atlasNum1 && args().atlasNum2;
        widget("pnlVersus").setVisible(both);
        if (!both) return;
        text("atlasNum1").setString(*args().atlasNum1);
        text("atlasNum2").setString(*args().atlasNum2);
    }

    // An entry that names neither a disciple nor a monster stands for no one: its row stays hidden like a row that
    // has no entry at all.
    const EnemyPreview* enemyAt(int seat) const {
        const std::vector<EnemyPreview>& enemies = args().enemyData;
        if (enemies.empty()) return nullptr;
        const EnemyPreview* found = nullptr;
        // The first entry decides how the whole list is read. Index 0 there means the entries are
        // in seat order, so seat 3 is the third entry. Otherwise each seat is searched by its
        // index: with entries 2 and 5, seat 5 finds the second one and seat 3 finds nothing.
        if (enemies.front().index == 0) {
            if (seat <= std::ssize(enemies)) found = &enemies[static_cast<size_t>(seat - 1)];
        } else {
            const auto at = std::find_if(enemies.begin(), enemies.end(), [&](auto& one) { return one.index == seat; });
            if (at != enemies.end()) found = &*at;
        }
        return found && (found->confId || found->model != 0) ? found : nullptr;
    }

    void showEnemies() {
        bool anyone = false;
        for (int seat = 1; seat <= LineupConst::kGridCount; ++seat) {
            const EnemyPreview* enemy = enemyAt(seat);
            if (!enemy) continue;
            anyone = true;
            Widget& row = widget(fmt::format("pnlEnemy{}", seat));
            fillEnemy(row, *enemy);
            // With enemyMaxIndex 3, seats 4 and up are shown grey. Without a limit the seat is
            // compared with itself, so no row turns grey.
            if (seat <= args().enemyMaxIndex.value_or(seat)) continue;
            row.setGray(true, true);
            // Must follow fillEnemy(), which gives the name its quality colour and would overwrite
            // this one.
            text(row, "txtEnemyName").setTextColor(kAbsentColor);
        }
        for (const char* name : {"pnlEnemies", "txtEnemySide"}) widget(name).setVisible(anyone);
    }

    void fillEnemy(Widget& row, const EnemyPreview& enemy) {
        row.setVisible(true);
        auto& cell = row.get<ItemCell>("enemyNode");
        std::string name = enemy.nickname;
        if (enemy.confId) {
            cell.updateData({.goodsId = enemy.confId, .amount = 0, .quality = enemy.quality});
            // The goods name of a lead disciple would not tell who the opponent is, so the
            // player's name from the args is used. An enemy without confId keeps the nickname.
            name = RoleModel::isLeadDiscipleByGoodsId(enemy.confId) ? args().plrName : getGoodsName(enemy.confId);
        } else {
            // A monster has no goods entry to draw from, so the icon comes from its model. Quality
            // 0 is raised to 1 for the cell only.
            cell.updateData({.quality = std::max(enemy.quality, 1),
                             .iconPath = getIconByModelId(enemy.model, MODEL_ICON_TYPE::ICON)});
        }
        text(row, "txtEnemyName").setString(name);
        text(row, "txtEnemyName").setTextColor(getColorByQuality(enemy.quality));
        image(row, "imgEnemyQuality").loadTexture(ImgQualityTagNotBlank(enemy.quality));
        showFigure(text(row, "txtEnemyPower"), "战力 $1", enemy.fightPoint);
        showFigure(text(row, "txtEnemyLevel"), "等级 $1", enemy.monsterLv);
    }

    static void showFigure(Text& label, std::string_view form, std::optional<std::int64_t> value) {
        // A missing value hides the label, while a value of 0 is still shown as a figure.
        label.setVisible(value.has_value());
        if (value) label.setString(fillText(form, *value));
    }
};

}  // namespace

VIEW_CLASS(pop_argue_embattle, PopArgueEmbattle, {.desc = "战前布阵", .wtype = VC::POPUP})

}  // namespace cloudstep
