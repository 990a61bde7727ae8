// Every tier of one weekly achievement with the wins it needs and its base rewards, the current one marked.
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"

namespace cloudstep {

// The popup gets its rows in one pass: initWidget picks the achievement rows of the asked type,
// puts them in id order and hands them to the list, which calls fillRow for each cell it draws.
// The tier whose id equals the index argument gets the mark.
class PopTicRewardDetailed : public View<TicRewardDetailArgs> {
    void initWidget() override {
        text("txtRewardType").setString(args().index == 101 ? "连 胜" : "胜 利");
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao")},
                     [this](TableViewCell& row, const TictactoeAchiveRow* tier, int) { fillRow(row, *tier); });
        // Pointers into the config table, not copies. The loop below must therefore take each row
        // by reference, since the address of a loop copy would dangle.
        std::vector<const TictactoeAchiveRow*> tiers;
        for (const TictactoeAchiveRow& row : config<TictactoeAchiveRow>()) {
            if (row.type == args().type) tiers.push_back(&row);
        }
        std::ranges::stable_sort(tiers, [](const auto* a, const auto* b) { return a->id < b->id; });
        _rows.set(std::move(tiers));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    void fillRow(TableViewCell& row, const TictactoeAchiveRow& tier) {
        row.widget("imgNew").setVisible(tier.id == args().index);
        row.text("txtNum").setString(tier.para);
        // Widget names count from 1 and rewards from 0, hence slot - 1. A tier with one reward
        // shows slot 1 and hides slot 2; a third reward would not be drawn.
        for (int slot = 1; slot <= 2; ++slot) {
            const bool shown = slot <= std::ssize(tier.reward);
            Widget& frame = row.widget(fillText("imageReward$1", slot));
            Text& amount = row.text(fillText("txtReward$1", slot));
            frame.setVisible(shown);
            amount.setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& reward = tier.reward[static_cast<size_t>(slot - 1)];
            // The cell gets an amount of 1 because the real amount is written in the text beside
            // it.
            row.get<ItemCell>(fillText("cell$1", slot)).updateData({.goodsId = reward.goodsId, .amount = 1});
            amount.setString(reward.amount);
        }
    }

    ListOf<const TictactoeAchiveRow*> _rows;
};

VIEW_CLASS(pop_tic_reward_detailed, PopTicRewardDetailed, {.desc = "成就奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
