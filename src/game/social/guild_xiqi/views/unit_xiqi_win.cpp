// The city defence's part of the victory window: the player's rank before and after, and what the fight yielded.
#include "engine/widgets/text.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Distance in layout units between the centres of neighbouring reward cells.
constexpr float kXiqiWinPitch = 110;

// A rank that was never set reads as 无排名 instead of as a number.
std::string rankText(const Field<std::int64_t>& rank) {
    return rank.has() ? fillText("第$1名", *rank) : std::string("无排名");
}

class UnitXiQiWin : public View<> {
    void onEnter() override {
        const XiQiModel& city = model<XiQiModel>();
        // Without save data an empty Fight stands in, so the rank lines have something to read.
        const M_GuardCity::Fight fight = city.getSaveData() ? city.getSaveData()->reply : M_GuardCity::Fight{};
        Text& before = text("txtOldRank");
        Text& after = text("txtNewRank");
        before.setString(rankText(fight.oldRank));
        after.setString(rankText(fight.newRank));
        const GoodsAmounts rewards = city.getBattleReward();
        Widget& row = widget("pnlGood");
        row.removeAllChildren();
        // Centres the cells on the row. With a width of 660 and three rewards, the first sits at
        // 330 - 110 * 2 / 2 = 220, the others at 330 and 440. An empty list runs no loop and
        // leaves the row bare.
        const float first = row.getContentSize().width / 2 - kXiqiWinPitch * static_cast<float>(rewards.size() - 1) / 2;
        for (size_t at = 0; at < rewards.size(); ++at) {
            auto& cell = static_cast<ItemCell&>(widget("cellReward").cloneInto(row));
            cell.setVisible(true);
            cell.show(rewards[at]);
            cell.setPosition(first + kXiqiWinPitch * static_cast<float>(at), row.getContentSize().height / 2 + 16);
        }
    }
};

}  // namespace

VIEW_CLASS(unit_xiqi_win, UnitXiQiWin, {.desc = "守卫西岐结果"})

}  // namespace cloudstep
