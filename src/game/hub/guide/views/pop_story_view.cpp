// The story's dialogue, a line at a time, between the steps of the guide.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/unit_config.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_model.h"
#include "game/battle/battle_updates.h"
#include "game/hub/guide/guide_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/utf8.h"
#include "runtime/log.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battleUpdate::ChengXianGuide;

// Plays one story as a stack of speech bubbles that the player taps through. initWidget selects
// the story's rows, and showLine turns the row at _index into a bubble whose text typeOn reveals
// on a timer. A press first completes the typing, then moves to the next row; a release after the
// last row starts the closing step. checkZhangmen ties certain ids to a battle demonstration,
// which can block touches through _waitsForBattle or hold the window open until _guideEnd is set.
constexpr GoodsId kDefaultLeader{321001};
constexpr int kDefaultSpeaker = 100000;
constexpr float kRestingHeight = 80;
constexpr double kStoryViewSlideSeconds = 0.3;
// The lines of the master-skill demonstration, in the order of its steps.
constexpr std::array kZhangmenIds{30150, 30065, 30066, 30067, 30069};
constexpr int kZhangmenEndEffect = 5191;

struct Speaker {
    std::string name;
    std::string portrait;
};

// Looks the roleId up as a disciple, then as a monster, then falls back to the kDefaultSpeaker
// monster. The leader's id is first replaced by the disciple heading the lineup; if there is none,
// the result has the default leader's name and an empty portrait.
Speaker speakerOf(const StoryRow& line) {
    constexpr auto halfBody = MODEL_ICON_TYPE::HALFBODY;
    GoodsId disciple(line.roleId);
    if (line.roleId == StoryRow::kLeader) {
        disciple = model<BagModel>().getDiscipleGoodsIdByItemId(model<LineupModel>().getLeaderItemId());
        if (!disciple) {
            log4guide.warn("序章剧情roleId错误 不能用1 storyId:{}", line.storyId);
            return {config<GoodsRow>().at(kDefaultLeader).name};
        }
        const RoleModel& role = model<RoleModel>();
        // A role whose change count is at least 1 speaks under its own name with the leading
        // disciple's picture; otherwise that disciple goes through the lookup below.
        if (role.getChangeCount() >= 1) return {role.getName(), getIconById(disciple, halfBody)};
    }
    const GoodsRow* goods = config<GoodsRow>().find(disciple);
    if (goods && goods->goodsType == GoodsType::DISCIPLE) return {goods->name, getIconById(disciple, halfBody)};
    const MonsterRow* monster = config<MonsterRow>().find(line.roleId);
    if (!monster) {
        log4guide.error("config not exist roleId == {}", line.roleId);
        monster = &config<MonsterRow>().at(kDefaultSpeaker);
    }
    return {monster->name, getIconByModelId(monster->model, halfBody)};
}

// What the label holds at each step of typing the line. Pictures come only with the whole text.
std::vector<std::string> typingSteps(const std::string& markup) {
    std::vector<std::string> steps;
    std::string typed;
    // The added outer font tag puts untagged text inside a font run, the kind that is typed out
    // below.
    for (MarkupRun run : labelparser::parse("<font>" + markup + "</font>")) {
        if (run.labelname == "br") steps.push_back(typed += "<br/>");
        if (run.labelname != "font") continue;
        // The run is emptied but keeps its attributes, then refilled a character at a time, so
        // each step is complete markup. The text "ab" gives a, ab and ab again, as the finished
        // run is pushed once more.
        for (const std::string& character : utf8::characters(std::exchange(run.content, {}))) {
            run.content += character;
            steps.push_back(typed + run.toMarkup());
        }
        steps.push_back(typed += run.toMarkup());
    }
    return steps;
}

class PopStoryView : public View<StoryArgs> {
    void initWidget() override {
        _lines = config<StoryRow>().where([this](const StoryRow& row) { return row.storyId == args().storyId; });
        if (_lines.empty()) log4guide.error("story_conf数据缺失 storyId:{}", args().storyId);
        Callback<> deferredRecord;
        for (const StoryRow* line : _lines) {
            // Each line is reported when the window opens, not when it is read. A callback handed
            // back is kept for the close, and a later one replaces it.
            if (const Callback<> later = guide().guideRecord(fmt::format("story_{}", line->id))) deferredRecord = later;
        }
        addCloseHook(args().onClosed);
        addCloseHook(deferredRecord);
        addCloseHook([] { guide().checkHasGuide(); });

        panel("pnlStory").onTouch(guard([this](const TouchEvent& touch) { onDialogueTouch(touch); }), false, false);
        onUpdate<ChengXianGuide>([this](const ChengXianGuide& answer) {
            // Lifts the touch block set in checkZhangmen. Stage 3 or 4 also ends the
            // demonstration, and later updates cannot undo that.
            _waitsForBattle = false;
            _guideEnd |= answer.stage == 3 || answer.stage == 4;
        });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        onClick("btnSkipStory", [this] {
            if (ctrl<OpenCtrl>().isFuncOpen(skipSystem())) close();
        });
        if (args().imgPath.empty()) return showLine();

        image("imgBg").loadTexture(args().imgPath);
        for (Widget* part : {&widget("imgBg"), &widget("pnlStory")}) {
            part->setOpacity(0);
            part->runAction(act::sequence(act::delay(0.1), act::fadeIn(0.5)));
        }
        // The 0.6 matches the 0.1 delay plus the 0.5 fade above, so the first line starts once the
        // panels are visible. Touches are ignored while this timer exists.
        timerAfter(0.6, "opening", [this] { showLine(); });
    }

    static SystemId skipSystem() { return systemOf("btnSkipStory", pop_story_view); }

    // The skip button shows once its system is open, and never in the sect master's guide.
    void redraw() override {
        widget("btnSkipStory").setVisible(model<OpenModel>().isVisibleBtn(skipSystem()) && !isZhangmenGuide());
    }

    void showLine() {
        if (_index >= _lines.size()) return;
        const StoryRow& line = *_lines[_index];
        if (line.flipY != StoryRow::kLeft && line.flipY != StoryRow::kRight) {
            return log4guide.error("storyId为：{}的flipY字段未配置", line.id);
        }
        const bool onLeft = line.flipY == StoryRow::kLeft;
        Widget& speech = widget(onLeft ? "pnlLeft" : "pnlRight").cloneInto(widget("pnlSpeeches"));
        fillSpeech(speech, speakerOf(line), _index + 1 == _lines.size());
        // Starts one width off to the speaker's side; stackSpeeches then slides it to x 0.
        speech.setPosition(speech.getContentSize().width * (onLeft ? -1 : 1), kRestingHeight);
        _speeches.insert(_speeches.begin(), speech);
        stackSpeeches();
        _typing = typingSteps(line.desc);
        _typed = 0;
        timerRepeats(0.1, "typing", [this] { typeOn(); });
        // Must follow the start of the typing timer: the last stage cancels that timer and clears
        // _speeches, and one started afterwards would have typeOn use an empty list.
        checkZhangmen(line.id);
    }

    void fillSpeech(Widget& speech, const Speaker& speaker, bool isLast) {
        image(speech, "imgRole").loadTexture(speaker.portrait);
        text(speech, "txtName1").setString(utf8::substr(speaker.name, 0, 1));
        text(speech, "txtName2").setString(utf8::substr(speaker.name, 1));
        panel(speech, "pnlBubble")
            .setBackGroundImage(isLast ? "res/csbimages/guide/xinshouyindao_0024.png"
                                       : "res/csbimages/guide/xinshouyindao_0023.png");
        Widget& arrow = widget(speech, "imgArrow");
        arrow.setVisible(!isLast);
        arrow.runAction(
            act::repeatForever(act::sequence(act::fadeTo(1.2, 225), act::fadeTo(1.2, 30), act::delay(0.1))));
    }

    // The newest slides in at the bottom and the others make room above it.
    void stackSpeeches() {
        for (size_t age = 0; age < _speeches.size(); ++age) {
            Widget& speech = *_speeches[age];
            speech.stopAllActions();
            // With bubbles 200 high, ages 0, 1 and 2 come to rest at 80, 280 and 480.
            speech.runAction(
                act::moveTo(kStoryViewSlideSeconds, {0, age * speech.getContentSize().height + kRestingHeight}));
            if (age == 0) continue;
            widget(speech, "imgArrow").setVisible(false);
            // Age 1 swells to 1.2 and returns. Older ones are brought back to 1, in case
            // stopAllActions cut their own swelling short.
            speech.runAction(act::sequence(act::scaleTo(0.15, age == 1 ? 1.2 : 1), act::scaleTo(0.15, 1)));
        }
    }

    void typeOn() {
        // The final step is not shown from _typing, since completeText sets the whole desc
        // instead. Adding 1 to _typed, rather than subtracting from the unsigned size, keeps an
        // empty list from wrapping round.
        if (_typed + 1 >= _typing.size()) return completeText();
        child<RichText>(*_speeches.front(), "txtTalk").setString(_typing[_typed++]);
    }

    void completeText() {
        cancelTimer("typing");
        if (!_speeches.empty()) child<RichText>(*_speeches.front(), "txtTalk").setString(_lines[_index]->desc);
    }

    void onDialogueTouch(const TouchEvent& touch) {
        if (hasTimer("opening") || _waitsForBattle) return;
        if (touch.began() && hasTimer("typing")) return completeText();
        if (touch.began()) {
            ++_index;
            showLine();
        }
        if (!touch.ended() || _index < _lines.size() || hasTimer("end")) return;
        timerAfter(0.6, "end", [this] {
            // checkZhangmen runs first because it fires the stage and may start the ending. If the
            // window stays open, a later tap leads back here.
            if (!checkZhangmen(args().storyId) || _guideEnd) close();
        });
    }

    static bool isZhangmenGuide() { return model<GuideModel>().curGuideHasTag("zhangmen"); }

    // Whether the demonstration keeps the window open at this id.
    bool checkZhangmen(int id) {
        const auto found = std::find(kZhangmenIds.begin(), kZhangmenIds.end(), id);
        if (found == kZhangmenIds.end() || !isZhangmenGuide()) return false;
        const int stage = static_cast<int>(found - kZhangmenIds.begin()) + 1;
        // Taken before the fire below, since an update delivered during that call could set
        // _guideEnd and change the result.
        const bool wasOver = _guideEnd;
        const bool battleAnswers = stage == 1 || stage == 3 || stage == 4;
        if (battleAnswers && !wasOver) {
            panel("pnlStory").setBackGroundColorOpacity(0);
            // Waits only while the battle window is shown, as the block is lifted by an update.
            // Setting it after the fire could overwrite an answer that had already arrived.
            _waitsForBattle = viewMgr().findShowUI(sys_battle) != nullptr;
        }
        model<BattleModel>().playback<ChengXianGuide>().fire({.stage = stage, .isEnd = _guideEnd});
        if (wasOver) return false;
        if (stage == 5 && !_endEffect) playZhangmenEnd();
        // Stages 3 and 4 hold the window and stage 1 does not; stage 5 holds it because
        // playZhangmenEnd has set _endEffect. showLine ignores this result, while the end timer
        // acts on it.
        return battleAnswers ? stage != 1 : _endEffect;
    }

    void playZhangmenEnd() {
        _endEffect = true;
        cancelTimer("typing");
        _speeches.clear();
        widget("pnlSpeeches").removeAllChildren();
        const auto glow = [this] { playEffect(kZhangmenEndEffect, {.loop = true, .animation = "effect_2"}); };
        playEffect(kZhangmenEndEffect, {.onEnd = guard(glow), .animation = "effect_1"});
        // The second effect loops, so this timer marks the demonstration as over. It does not
        // close the window; a later tap does.
        timerAfter(4, [this] { _guideEnd = true; });
    }

    std::vector<const StoryRow*> _lines;
    size_t _index = 0;
    std::vector<Weak<Widget>> _speeches;  // The newest first.
    std::vector<std::string> _typing;
    size_t _typed = 0;
    bool _waitsForBattle = false;
    bool _guideEnd = false;
    bool _endEffect = false;
};

}  // namespace

VIEW_CLASS(pop_story_view, PopStoryView, {.desc = "剧情对话", .wtype = VC::SYS_POPUP, .mask = false, .z = 45})

}  // namespace cloudstep
