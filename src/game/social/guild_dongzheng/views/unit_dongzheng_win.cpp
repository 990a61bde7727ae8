// The boss campaign's part of the result windows: what the fight paid, the damage dealt and the monster's HP left.
#include "engine/widgets/text.h"
#include "game/battle/result_model.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kDongzhengWinPitch = 120;

class UnitDongzhengWin : public View<> {
    void onEnter() override {
        _cellRewardTemplate = widget("cellReward");
        const auto* fight = model<ResultModel>().getSaveData().as<DzzgFight>();
        const DzzgFight shown = fight ? *fight : DzzgFight{};
        Widget& row = widget("pnlReward");
        row.removeAllChildren();
        const GoodsAmounts rewards = toAmounts(*shown.reply.rewards);
        const float first =
            row.getContentSize().width / 2 - kDongzhengWinPitch * static_cast<float>(rewards.size() - 1) / 2;
        for (size_t at = 0; at < rewards.size(); ++at) {
            auto& cell = static_cast<ItemCell&>(_cellRewardTemplate->cloneInto(row));
            cell.setVisible(true);
            cell.show(rewards[at]);
            cell.setPosition(first + kDongzhengWinPitch * static_cast<float>(at), row.getContentSize().height / 2 + 16);
        }
        text("txtNum").setString(numberText(shown.reply.hurtValue.orElse(0)));
        text("txt1").setString(fillText("$1%", hpPercent(shown.reply.leftHp.orElse(0), shown.hp)));
    }
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _cellRewardTemplate;
};

}  // namespace

VIEW_CLASS(unit_dongzheng_win, UnitDongzhengWin, {.desc = "东征结果"})

}  // namespace cloudstep
