// Every stage of the top battle in order, with its badge and emblem, its score changes and its daily reward; the
// player's own stage is marked.
#include "game/base/goods/goods_icons.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr float kEmblemScale = 0.65F;
constexpr float kRowSpacing = 6;

}  // namespace

class PoStagePreview : public View<> {
    void initWidget() override {
        _list.create(
            *this,
            {.parent = &widget("pnlList"), .cell = &widget("pnlStage"), .interval = kRowSpacing, .playAnim = false},
            [this](TableViewCell& row, const ThreeLineupLevelRow& stage, int) { fill(row, stage); });
        // The list takes its own copy of the whole stage table, in table order, once as the window
        // is built. fill() therefore works on copies, not on the table's rows.
        std::vector<ThreeLineupLevelRow> stages(SanzhenrongModel::getSZRStageConf().begin(),
                                                SanzhenrongModel::getSZRStageConf().end());
        _list.set(std::move(stages));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    void fill(TableViewCell& row, const ThreeLineupLevelRow& stage) {
        drawStageBadge(*this, row.widget("vmStageTitle"), &stage);
        // The player's stage is looked up from the score held now. It is compared by id because
        // the row passed in is a copy, so its address would never match. With an empty stage table
        // there is no own stage and no row is marked.
        const ThreeLineupLevelRow* own = model<SanzhenrongModel>().getSZRStageData();
        const bool mine = own && own->id == stage.id;
        row.widget("imgStageSelf").setVisible(mine);
        row.widget("imgStageSelfBg").setVisible(mine);
        Widget& emblem = row.widget("imgStageIcon");
        // The emblem loops without end, so one left from an earlier fill has to go first, or a
        // reused cell would show two on top of each other.
        emblem.removeAllChildren();
        playEffect(kStageEmblemEffect, {.parent = &emblem, .loop = true, .animation = stageEmblemAnimation(stage)})
            .setScale(kEmblemScale);
        // The plus sign is added here, so a win score of 25 shows as "+25"; the lose score is
        // shown just as the table holds it.
        row.text("txtWinScore").setString(fillText("+$1", stage.winScore));
        row.text("txtFailScore").setString(stage.loseScore);
        Widget& reward = row.widget("vmReward");
        image(reward, "imgIcon").loadTexture(iconMgr::getGoodsSmallIconPath(stage.dayReward.goodsId));
        text(reward, "txtCount").setString(stage.dayReward.amount);
    }

    ListOf<ThreeLineupLevelRow> _list;
};

VIEW_CLASS(pop_stage_preview, PoStagePreview, {.desc = "段位预览", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
