// The ghost fight's part of the victory window: the spirits won, the ghost's health left and the tries used.
#include "engine/widgets/text.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/battle/result_model.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/ghost/ghost_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Everything is filled in once, on entry: the rewards and the ghost from the values saved in
// GhostModel, the damage and the health from the fight result saved in ResultModel. Nothing here
// listens for later changes, so both models must hold their data before the window enters.
// showRewards lays the goods out as a centred row, each cell with its name beneath.
constexpr float kGhostWinPitch = 110;

class UnitGhostWin : public View<> {
    void onEnter() override {
        View::onEnter();
        const GhostModel& ghosts = model<GhostModel>();
        showRewards(ghosts.getSaveData());
        const NumberType counter = GhostModel::getGhostNumberId();
        const Amount most = NumberModel::getNumberCfgById(counter).maxDefaultNumber;
        Text& tries = text("txtNum");
        tries.setString(fillText("驱灵次数$1/$2", most - model<NumberModel>().getCurCountByType(counter), most));
        // The pointer is null when the saved result does not hold a FightResult; health and damage
        // then both read 0.
        const auto* fight = model<ResultModel>().getSaveData().as<M_ZhuoGui::FightResult>();
        const std::int64_t hp = fight ? fight->hpRatio.orElse(0) : 0;
        text("txtValue").setString(numberText(fight ? fight->damage.orElse(0) : 0));
        const std::string name = GhostModel::getMonsterName(ghosts.getSaveIdx().value_or(0));
        // The name is escaped because the line is markup, where a character such as < in it would
        // be read as a tag. The percent sign is passed as a value of its own, so a ratio of 35
        // ends the line with 35%.
        const std::string line =
            fillText("(灵肖<font color=$1 size=24> $2:</font><font color=#f90000 size=24>$3$4</font>)",
                     getQuality16Color(ghosts.getGhostQuality()), escapeText(name), hp, "%");
        auto& label = tries.add<HTMLLabel>(
            RichTextParams{.text = line, .fontSize = 24, .color = Color::hex(0xC9B99B), .space = 5});
        // The label is a child of the tries text and is centred 30 above its top edge. The size is
        // read after setString, so it belongs to the text now shown.
        label.setPosition({tries.getContentSize().width / 2, tries.getContentSize().height + 30});
    }

    void showRewards(const GoodsAmounts& rewards) {
        Widget& row = widget("pnlGood");
        // Clears the cells and names of an earlier entry.
        row.removeAllChildren();
        const float middle = row.getContentSize().width / 2;
        // Centre of the first cell, so that the row is balanced about the middle. In a row 400
        // wide, three rewards stand at 90, 200 and 310. With no rewards, size() - 1 wraps round to
        // a huge number, but the loop does not run and the value goes unused.
        const float first = middle - kGhostWinPitch * static_cast<float>(rewards.size() - 1) / 2;
        for (size_t at = 0; at < rewards.size(); ++at) {
            auto& cell = row.add<ItemCell>(ItemCellData{.goodsId = rewards[at].goodsId, .amount = rewards[at].amount});
            cell.setNumberString(fillText("x$1", rewards[at].amount));
            cell.setPosition({first + kGhostWinPitch * static_cast<float>(at), row.getContentSize().height / 2 + 20});
            auto& name = row.add<Text>();
            name.setString(getGoodsName(rewards[at].goodsId));
            name.setFontSize(20);
            name.setPosition({first + kGhostWinPitch * static_cast<float>(at), 20});
        }
    }
};

}  // namespace

VIEW_CLASS(unit_ghost_win, UnitGhostWin, {.desc = "驱灵胜利"})

}  // namespace cloudstep
