// The reward table of one difficulty of a trial: what each number of rounds survived, or each amount of damage
// dealt, pays.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/trial_config.h"
#include "game/base/windows/trial_windows.h"
#include "game/challenges/trial/trial_names.h"
#include "game/challenges/trial/trial_rules.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A disciple shows its own face, any other goods its icon.
std::string iconOfDiffDetailed(GoodsId goodsId) {
    // Goods without a table row, or with sex 0, fall through to the ordinary icon path.
    const GoodsRow* goods = getGoodsCfgById(goodsId);
    if (goods && goods->sex != 0) return getIconById(goodsId, MODEL_ICON_TYPE::ICON);
    return iconMgr::getGoodsIconPath(goodsId);
}

// Filled once from the tables by the trial and difficulty in the arguments. It listens to no
// model, since nothing it shows depends on the role.
class PopDiffDetailed : public View<DifficultyDetailArgs> {
    void initWidget() override {
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(args().chapterId);
        // A trial without a table row counts as scored by damage, so the column is headed that way
        // and the title lacks the trial's name.
        const bool byRounds = trial && trial->typeShow == ElementsTrialRow::kByRounds;
        // The argument counts difficulties from 0, while names and levels count from 1: index 5
        // names and loads difficulty 6.
        text("txtUp").setString(
            fillText("$1$2难度", trial ? trial->name : std::string(), difficultyName(args().index + 1)));
        text("txtRewardType").setString(byRounds ? "回合数" : "伤害值");
        _rows.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem"), .interval = 16},
            [](TableViewCell& row, const TrialCondition& condition, int index) { fillRow(row, condition, index); });
        // With no such level the list is set empty, and the title still stands.
        const ElementsLevelRow* level = trialLevel(args().chapterId, args().index + 1);
        _rows.set(level ? level->rewardCondition : std::vector<TrialCondition>{});
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    // Needs no state of the view, hence static. Both visibilities are set either way, so a cell
    // filled again does not keep a second reward from its earlier condition.
    static void fillRow(TableViewCell& row, const TrialCondition& condition, int index) {
        row.text("txtNum").setString(numberText(condition.mark));
        row.image("imgIcon1").loadTexture(iconOfDiffDetailed(condition.first.goodsId));
        row.text("txtCount1").setString(fillText("x$1", condition.first.amount));
        const bool two = condition.second.has_value();
        row.widget("imgIcon2").setVisible(two);
        row.widget("txtCount2").setVisible(two);
        // The second reward is optional and may only be read when present.
        if (two) {
            row.image("imgIcon2").loadTexture(iconOfDiffDetailed(condition.second->goodsId));
            row.text("txtCount2").setString(fillText("x$1", condition.second->amount));
        }
        // Stripes the table: indexes 1, 3, 5 and so on show the coloured strip, index 0 does not.
        row.widget("imgColor").setVisible(index % 2 == 1);
    }

    ListOf<TrialCondition> _rows;
};

}  // namespace

VIEW_CLASS(pop_diff_detailed, PopDiffDetailed, {.desc = "难度奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
