// The six difficulties of one trial: which are unlocked, the level each needs, their rewards, the reward table of
// each unlocked one, and the button that starts its fight.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/trial_config.h"
#include "game/base/windows/trial_windows.h"
#include "game/challenges/trial/trial_rules.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Builds a list over the row numbers 0 to 5 and works out each row anew from the trial tables and
// the role model whenever it is drawn. A row number plus one is the quality that trialLevel looks
// up, and isOpen decides the lock both when the row is drawn and when its badge is tapped. A badge
// leads to the reward table of that difficulty. The fight button notes the level and trial on the
// role model, sends the request and closes the popup. A change of the trial data refreshes the
// rows.
constexpr int kDifficulties = 6;

class PopChoiceDifficulty : public View<TrialArgs> {
    void initWidget() override {
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(args().index);
        const bool byRounds = trial && trial->typeShow == ElementsTrialRow::kByRounds;
        widget("imagePattern1").setVisible(byRounds);
        widget("imagePattern2").setVisible(!byRounds);
        text("txtPatternDesc").setString(trial ? trial->typeDesc : std::string());
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem"), .interval = 16},
                     [this](TableViewCell& row, const int& index, int) { fillRow(row, index); });
        // The list holds only row numbers, so a refresh has nothing to replace here: fillRow reads
        // the current state itself.
        std::vector<int> rows(kDifficulties);
        for (int index = 0; index < kDifficulties; ++index) rows[static_cast<size_t>(index)] = index;
        _rows.set(rows);
    }

    void initEventFunc() override { refreshOn(model<RoleModel>().EVENT_WXSL_CHANGED); }

    void redraw() override { _rows.refresh(); }

    void fillRow(TableViewCell& row, int index) {
        const ElementsLevelRow* level = trialLevel(args().index, index + 1);
        Button& badge = row.button("btnDiff");
        // Pictures are numbered from 0 and qualities from 1: row 0 shows 0.png and reads the level
        // of quality 1.
        badge.loadTextureNormal(fillText("res/images/fuben/$1.png", index));
        row.text("txtSuo").setString(level ? fillText("$1级解锁", level->openLv) : std::string());
        cloudstep::child<RewardRow>(row, "pnlReward").setGoods(level ? level->showReward : GoodsAmounts{});
        const bool open = isOpen(index);
        row.widget("imageSuo").setVisible(!open);
        Widget& fight = row.widget("btnToUse");
        fight.setVisible(open);
        const int trial = args().index;
        // The lock is asked again at the tap, so the answer follows the role's data at that moment
        // and not the last draw.
        badge.setClickFunc(guard([this, trial, index] {
            if (isOpen(index)) viewMgr().showUI(pop_diff_detailed, {.index = index, .chapterId = trial});
        }));
        // After the binding, which switches touches on.
        badge.setTouchEnabled(open);
        fight.setClickFunc(guard([this, trial, index] {
            const ElementsLevelRow* chosen = trialLevel(trial, index + 1);
            if (!chosen) return;
            RoleModel& role = model<RoleModel>();
            // Set before the request and before the popup closes: the result view picks its
            // wording by the chapter id kept here.
            role.setNowLevelId(chosen->id);
            role.setNowChapterId(trial);
            ctrl<RoleCtrl>().reqShiLianResult(chosen->id);
            close();
        }));
    }

    // Row 2, for example, is the level of quality 3 and needs two levels of this trial cleared as
    // well as the role's level. An absent clear list counts as nothing cleared, and a difficulty
    // without a table row is closed; that test comes first because openLv is read through the
    // pointer.
    bool isOpen(int index) const {
        const ElementsLevelRow* level = trialLevel(args().index, index + 1);
        const RoleModel& role = model<RoleModel>();
        const int cleared = clearedOf(role.getShiLianList().list.orElse({}), args().index);
        return level && isDifficultyOpen(index, cleared, level->openLv, role.getLv());
    }

    ListOf<int> _rows;
};

}  // namespace

VIEW_CLASS(pop_choice_difficulty, PopChoiceDifficulty, {.desc = "选择难度", .wtype = VC::POPUP})

}  // namespace cloudstep
