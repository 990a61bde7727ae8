// A little stage: an animated scene that may stop for questions and a battle, and ends in a dialogue.
#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/result_model.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Plays one animated stage from start to end. Each evt_choice in the scene leads to onChoice(),
// which pauses it for the next question or, once none is left, reports the stage; an answer
// resumes the scene, and so does EVENT_RESUME_XIAO_WU. The end of the scene hides the popup, tells
// the closing story if there is one and goes to finish(), which reports if that has not happened
// yet. _question and _reported carry the state between these calls.
constexpr int kSceneEffect = 150108;
constexpr int kAnswerSound = 6041;
constexpr Size kSceneSize{720, 1208};

// Seconds to play per music id: 9003 gives 24, and an id not listed gives 13.
double lengthOf(int musicId) {
    constexpr std::pair<int, double> lengths[]{{9001, 20}, {9002, 15}, {9003, 24}, {9004, 18}, {9005, 27}};
    for (const auto& [id, seconds] : lengths) {
        if (id == musicId) return seconds;
    }
    return 13;
}

void playCampaignMusic() {
    audio().playMultiMusic({{1002, 32}, {1003, 31.5}});
}

class PopXiaoWu : public View<LittleStageArgs> {
    void initWidget() override { _pnEffect = widget("pnEffect"); }

    void onEnter() override {
        battleGuard().seInBatter(true);
        if (!step().chooseId.empty()) _question = step().chooseId.front();
        _scene = playEffect(kSceneEffect, {.parent = &*_pnEffect, .animation = "", .autoRemove = false});
        // Width and height scale apart, so the scene fills the display: 1080 by 1812 gives 1.5 for
        // both.
        _scene->setScale(display().width / kSceneSize.width, display().height / kSceneSize.height);
        // Both callbacks are in place before play(), so no early event is lost.
        _scene->registerCbk({AnimEventType::Event}, guard([this](const AnimEvent& event) {
                                if (event.name == "evt_choice") onChoice();
                            }));
        _scene->registerCbk({AnimEventType::End}, guard([this] { onSceneEnd(); }));
        _scene->play(step().animation);
        if (step().sound) audio().playSound(step().sound);
        audio().playMultiMusic({{step().bgmusic, lengthOf(step().bgmusic)}});
        addModelEvent(model<FubenModel>().EVENT_RESUME_XIAO_WU, [this] {
            if (isShown()) _scene->resume();
        });
    }

    void destroy() override { battleGuard().seInBatter(false); }

    const StageStepRow& step() const { return config<StageStepRow>().at(args().id); }

    void onChoice() {
        // A stage without questions lets the event pass, and so does one already reported; the
        // scene then runs on without a pause.
        if (step().chooseId.empty() || _reported) return;
        _scene->pause();
        if (_question) return ask(*_question);
        // Without its battle nothing would resume the scene.
        report(guard([this] {
            playCampaignMusic();
            close();
        }));
    }

    void ask(int group) {
        for (const ChoiceRow* choice : getChoiceQuestion(group)) {
            Widget& item = widget(widget("pnlTemplates"), "pnlItem").cloneInto(widget("pnlDes"));
            text(item, "txtDes").setString(choice->answer);
            onClick(item, "btnSelect", [this, choice] {
                audio().playSound(kAnswerSound);
                // An answer that names no further group empties _question, and the next evt_choice
                // then reports instead of asking.
                _question = choice->endChooseId.empty() ? std::nullopt : std::optional(choice->endChooseId.front());
                _scene->resume();
                // Last, because the clicked item is among the children removed.
                widget("pnlDes").removeAllChildren();
            });
        }
    }

    void report(Callback<> onNoBattle = {}) {
        // Set before the request, so a later evt_choice or finish() does not report again.
        _reported = true;
        ctrl<FubenCtrl>().reqXiaoWuTai(step().id, std::move(onNoBattle));
        model<FubenModel>().setChangeXWData();
    }

    void onSceneEnd() {
        viewMgr().hideUI(getUiName());
        playCampaignMusic();
        if (!step().storyId) return finish();
        showStory({.storyId = step().storyId, .onClosed = guard([this] { finish(); })});
    }

    void finish() {
        const BattleResult& result = model<ResultModel>().getSaveData();
        // A stage not reported on the way is reported now. Otherwise the saved battle result
        // counts, and goods show only for a win or a loss that brought some.
        if (!_reported) {
            report();
        } else if ((result.is(BATTLE_RESULT::WIN) || result.is(BATTLE_RESULT::LOSE)) && !result.goodsList.empty()) {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = result.goodsList});
        }
        close();
    }

    Weak<Effect> _scene;
    std::optional<int> _question;  // The group to ask next; nothing after a final answer.
    bool _reported = false;

    Weak<Widget> _pnEffect;
};

}  // namespace

VIEW_CLASS(pop_xiao_wu, PopXiaoWu, {.desc = "小舞台", .wtype = VC::POPUP})

}  // namespace cloudstep
