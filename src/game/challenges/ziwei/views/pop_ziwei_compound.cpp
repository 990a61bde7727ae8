// The nine-star board: the tokens won, each one's details on a tap, the removable ones taken back, and once all nine
// places are filled the combination, which lights the board's matching lines before the server pays out.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/action.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_config.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Every redraw takes a fresh TokenBoard from ZiweiModel, so the view keeps no copy of the tokens;
// a removal goes to ZiweiCtrl and shows once EVENT_UPDATE_DATA draws the board again. A full board
// lets combine() start a chain of timers: matching rows, matching columns, then finish() with the
// centre effect, the request to the server and the close. _combining is set at the start of that
// chain and stays set, so the chain has to end in close().
constexpr int kLineEffect = 5228;
constexpr int kZiweiCompoundCentreEffect = 5229;
constexpr SystemId kZiweiCompoundRules{1009};
// Places count from 1, row by row, so place 6 stands in the second row and the third column.
// combine() compares rows by quality and columns by goods subType.
constexpr std::array<std::array<int, 3>, 3> kZiweiCompoundRows{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
constexpr std::array<std::array<int, 3>, 3> kZiweiCompoundColumns{{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}};

class PopZiweiCompound : public View<> {
    void initWidget() override {
        std::vector<const GameTipsRow*> rules;
        for (const GameTipsRow& row : config<GameTipsRow>()) {
            if (row.systemId == kZiweiCompoundRules) rules.push_back(&row);
        }
        // The sort is stable, so rules with equal order keep their config sequence. At most the
        // first three are written; with two rules lbl_dec3 keeps what the layout gave it.
        std::ranges::stable_sort(rules, {}, &GameTipsRow::order);
        for (std::size_t line = 0; line < rules.size() && line < 3; ++line) {
            text(fillText("lbl_dec$1", line + 1)).setString(fillText("$1、$2", line + 1, rules[line]->desc));
        }
        widget("pnl_detail").setVisible(false);
        widget("pnl_swallow").setVisible(false);
        widget("lbl_hint")
            .runAction(act::repeatForever(act::sequence(act::fadeTo(1, 255), act::delay(1), act::fadeTo(1, 0))));
    }

    void initEventFunc() override {
        refreshOn(model<ZiweiModel>().EVENT_UPDATE_DATA);
        for (int place = 1; place <= TokenBoard::kPlaces; ++place) {
            Widget& cell = widget(fillText("pnl_cell$1", place));
            onClick(cell, "cell", [this, place] { showDetail(place); });
            onClick(cell, "btn_del", [this, place] { remove(place); });
        }
        onClick("pnl_detail", [this] { widget("pnl_detail").setVisible(false); });
        onClick("btn_compound", [this] { combine(); });
    }

    void redraw() override {
        // A data update during the effects must not touch the cells or bring btn_compound back
        // while the combination is running.
        if (_combining) return;
        const TokenBoard board = model<ZiweiModel>().board();
        for (int place = 1; place <= TokenBoard::kPlaces; ++place) {
            Widget& cell = widget(fillText("pnl_cell$1", place));
            const BoardPlace token = board.at(place);
            cell.get("cell").setVisible(token.hasToken());
            cell.get("btn_del").setVisible(token.hasToken() && token.canDel);
            if (token.hasToken()) cell.get<ItemCell>("cell").updateData({.goodsId = token.goodsId, .amount = 0});
        }
        button("btn_compound").setVisible(board.full());
    }

    void showDetail(int place) {
        const BoardPlace token = model<ZiweiModel>().board().at(place);
        // A tap on an empty place does nothing. A token whose goods row is missing still opens the
        // panel, with empty texts and the colour of quality 1.
        if (!token.hasToken()) return;
        const GoodsRow* goods = config<GoodsRow>().find(token.goodsId);
        Widget& detail = widget("pnl_detail");
        detail.get<ItemCell>("cell").updateData({.goodsId = token.goodsId, .amount = 0});
        detail.get<Text>("lbl_name").setString(goods ? goods->name : std::string());
        detail.get<Text>("lbl_name").setTextColor(getColorByQuality(goods ? goods->quality : 1));
        detail.get<Text>("lbl_desc").setString(goods ? goods->desc : std::string());
        detail.setVisible(true);
    }

    void remove(int place) {
        if (_combining) return;
        // Hidden until the next redraw() finds the board full, so no combination can be started
        // from this button while the removal is under way. The token itself stays on show until
        // then.
        button("btn_compound").setVisible(false);
        ctrl<ZiweiCtrl>().removeXinwu(place);
    }

    void combine() {
        const TokenBoard board = model<ZiweiModel>().board();
        if (!board.full()) return viewMgr().showTip("信物未满，无法合成");
        // exchange() returns the former value: the first press gets false and goes on, a second
        // gets true and stops. The full check comes before it, so a refused press does not lock
        // the window.
        if (std::exchange(_combining, true)) return;
        button("btn_compound").setVisible(false);
        widget("pnl_swallow").setVisible(true);
        widget("btnClose").setVisible(false);
        // The lines are found now; their effects play in turn.
        const auto same = [&board](const std::array<int, 3>& line, auto key) {
            // Comparing the middle place with both ends is enough for all three to be equal.
            return key(board.at(line[0])) == key(board.at(line[1])) && key(board.at(line[1])) == key(board.at(line[2]));
        };
        const auto quality = [](const BoardPlace& place) { return model<BagModel>().getGoodsQuality(place.goodsId); };
        const auto kind = [](const BoardPlace& place) {
            const GoodsRow* row = config<GoodsRow>().find(place.goodsId);
            return row ? row->subType : -1;
        };
        std::vector<std::size_t> rows;
        std::vector<std::size_t> columns;
        // Both tables have three lines, so one index serves both. The stored number is the
        // widget's: equal quality at places 4, 5 and 6 puts 2 into rows and lights pnl_row2.
        for (std::size_t line = 0; line < kZiweiCompoundRows.size(); ++line) {
            if (same(kZiweiCompoundRows[line], quality)) rows.push_back(line + 1);
            if (same(kZiweiCompoundColumns[line], kind)) columns.push_back(line + 1);
        }
        for (const std::size_t row : rows) playEffect(kLineEffect, {.parent = &widget(fillText("pnl_row$1", row))});
        // With no matching row the wait is 0, so the columns do not follow an empty pause. The
        // columns are captured by copy because combine() has returned by the time the timer runs.
        timerAfter(rows.empty() ? 0 : 0.5, [this, columns] {
            for (const std::size_t column : columns) {
                playEffect(kLineEffect, {.parent = &widget(fillText("pnl_col$1", column))}).setRotation(90);
            }
            timerAfter(columns.empty() ? 0 : 0.5, [this] { finish(); });
        });
    }

    void finish() {
        playEffect(kZiweiCompoundCentreEffect, {.parent = &widget("pnl_board")});
        // The cells vanish 1 second into the centre effect, and a second later the request goes
        // out, just before the window closes.
        timerAfter(1, [this] {
            for (int place = 1; place <= TokenBoard::kPlaces; ++place) {
                widget(fillText("pnl_cell$1", place)).setVisible(false);
            }
            timerAfter(1, [this] {
                ctrl<ZiweiCtrl>().combineXinwu();
                close();
            });
        });
    }

    bool _combining = false;
};

}  // namespace

VIEW_CLASS(pop_ziwei_compound, PopZiweiCompound, {.desc = "九星机关", .wtype = VC::POPUP})

}  // namespace cloudstep
