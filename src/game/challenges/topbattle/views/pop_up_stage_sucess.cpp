// The stage change after a match: the old emblem breaks and the new one forms, whether the stage rose or fell.
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"

namespace cloudstep {
namespace {

// Plays the stage emblem in three steps: a first animation taken from the stage one id below, then
// the current stage's forming animation, then its resting loop. onEnter works out all the names
// and starts the first step, whose end calls form. The rays run beside this on a node of their
// own.
constexpr int kRaysEffect = 5390;

// Joins the prefix and the row's effect number: "effect_1" with effect 3 gives "effect_13". The
// fallback is a whole name, used when the row or its effect is absent.
std::string withEffect(std::string_view prefix, const ThreeLineupLevelRow* row, std::string_view fallback) {
    if (!row || !row->effect) return std::string(fallback);
    return std::string(prefix) + std::to_string(*row->effect);
}

}  // namespace

class PopUpStageSucess : public TopBattleView<> {
    void initWidget() override {
        _vmTxtStage = widget("vmTxtStage");
        _effNodeUp = widget("effNodeUp");
        _effNode = widget("EffNode");
        ctrl<SanzhenrongCtrl>().reqSZRData();
    }

    void onEnter() override {
        const ThreeLineupLevelRow* stage = model<SanzhenrongModel>().getSZRStageData();
        drawStageBadge(*this, (*_vmTxtStage), stage);
        playOnceThenLoop(kRaysEffect, (*_effNodeUp), "effect_1", "effect_2");
        const ThreeLineupLevelRow* below = stage ? SanzhenrongModel::getSZRStageConf().find(stage->id - 1) : nullptr;
        // Both names are stored before the effect starts, because form reads them when it ends.
        _forms = withEffect("effect_1", stage, "effect_12");
        _rests = withEffect("effect_2", stage, "effect_22");
        playEffect(kStageEmblemEffect, {.parent = &*_effNode,
                                        .onEnd = guard([this] { form(); }),
                                        .animation = withEffect("effect_", below, "effect_1")});
    }

    void form() { playOnceThenLoop(kStageEmblemEffect, (*_effNode), _forms, _rests); }

    std::string _forms;
    std::string _rests;
    Weak<Widget> _vmTxtStage;
    Weak<Widget> _effNodeUp;
    Weak<Widget> _effNode;
};

VIEW_CLASS(pop_up_stage_sucess, PopUpStageSucess, {.desc = "段位变化", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
