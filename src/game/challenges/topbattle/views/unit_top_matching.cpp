// The part of the top battle's match panel that shows while the server looks for an opponent: its countdown, the
// plates that slide in and the cancel button.
#include "engine/scene/action.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kTopMatchingMatchingEffect = 5386;
constexpr int kFoundEffect = 5344;
constexpr double kMatchingSlideSeconds = 0.4;
constexpr double kTopMatchingTurnSeconds = 3;
constexpr double kAnnounceDelay = 1;

}  // namespace

// show() begins a search, and either cancel() or found() ends it. _cancelled and _matched settle
// the case where the player's cancel and the server's announcement cross on the way.
class UnitTopMatching : public View<> {
    void initWidget() override {
        // Taken before the first slide, since slideIn() places the plates relative to these points
        // and moves them back there.
        _upHome = _imgUp->getPosition();
        _downHome = _imgDown->getPosition();
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { cancel(); });
        onUpdate<SzrShowMatching>([this] { show(); });
        onUpdate<SzrMatchFound>([this] { found(); });
        // cancel() hid the part and set the flag. Both are undone, so that a match announced from
        // now on is shown.
        onUpdate<SzrCancelRefused>([this] {
            _cancelled = false;
            setVisible(true);
        });
    }

    // The same view serves each search, so the flags, the success panel, the text and the grey
    // button of the last one are all reset.
    void show() {
        _cancelled = false;
        _matched = false;
        slideIn();
        _left = SanzhenrongModel::settings().matchTime;
        _pnlMatchSucess->setVisible(false);
        _txtMatching->setVisible(true);
        _btnCancel->setGray(false);
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    void tick() {
        _txtMatching->setString(fillText("匹配中... ($1s)", _left));
        // Stays at 0 when the time is up: from 1 it shows 1, 0, 0 and so on. Running out ends
        // nothing here; only a found match or a cancel stops the timer.
        _left = std::max(0, _left - 1);
    }

    void slideIn() {
        Widget& up = *_imgUp;
        Widget& down = *_imgDown;
        Widget& middle = *_imgMid;
        // The middle plate turns forever, so without this each new search would add another turn
        // to the one still running.
        for (Widget* plate : {&up, &down, &middle}) plate->stopAllActions();
        const float height = up.getContentSize().height;
        up.setPosition({_upHome.x, _upHome.y + height});
        down.setPosition({_downHome.x, _downHome.y - height});
        middle.setVisible(false);
        // Hidden until arrived(), so no cancel can be pressed while the plates are still moving.
        _btnCancel->setVisible(false);
        up.runAction(act::moveTo(kMatchingSlideSeconds, _upHome));
        down.runAction(
            act::sequence(act::moveTo(kMatchingSlideSeconds, _downHome), act::call(guard([this] { arrived(); }))));
    }

    void arrived() {
        Widget& middle = *_imgMid;
        middle.setVisible(true);
        middle.runAction(act::repeatForever(act::rotateBy(kTopMatchingTurnSeconds, 360)));
        Node& holder = *_nodeEffDuijue;
        holder.removeAllChildren();
        // The loop is loaded hidden at once and shown when the opening animation "effect_1" ends,
        // so that the one follows the other.
        playEffect(kTopMatchingMatchingEffect, {.parent = &holder, .loop = true, .animation = "effect_2"})
            .setVisible(false);
        playEffect(kTopMatchingMatchingEffect, {.parent = &holder,
                                                .onEnd = guard([this] {
                                                    for (Node* effect : _nodeEffDuijue->getChildren())
                                                        effect->setVisible(true);
                                                }),
                                                .animation = "effect_1"});
        _btnCancel->setVisible(true);
    }

    void cancel() {
        _nodeEffDuijue->removeAllChildren();
        // A found match can't be called off: no request is sent and the part stays in view until
        // the versus part takes over.
        if (_matched) return;
        // Set before the request goes out, so that an announcement already on its way is
        // recognised in found().
        _cancelled = true;
        ctrl<SanzhenrongCtrl>().reqSZRCancelMatch();
        setVisible(false);
        cancelTimer("countdown");
        for (const Weak<Widget>& moving : {_imgUp, _imgDown, _imgMid}) moving->stopAllActions();
    }

    void found() {
        // Swallows one announcement that crosses with a cancel and clears the flag with it. If the
        // server then refuses the cancel, the home view sends the match again and it passes.
        if (std::exchange(_cancelled, false)) return;
        _matched = true;
        Widget& middle = *_imgMid;
        middle.stopAllActions();
        middle.setVisible(false);
        cancelTimer("countdown");
        _pnlMatchSucess->setVisible(true);
        playEffect(kFoundEffect, {.parent = &*_nodeEffRole, .animation = "effect_2"});
        _btnCancel->setGray(true);
        _txtMatching->setVisible(false);
        // Leaves the success panel on screen for a second before the home view hides this part and
        // opens the versus one.
        timerAfter(kAnnounceDelay, [] { viewMgr().updateData(sys_top_battle.name, SzrShowMatched{}); });
    }

    Vec2 _upHome;
    Vec2 _downHome;
    int _left = 0;
    bool _cancelled = false;
    bool _matched = false;
    Found<Widget> _imgUp{this, "imgUp"};
    Found<Widget> _imgDown{this, "imgDown"};
    Found<Widget> _imgMid{this, "imgMid"};
    Found<Widget> _pnlMatchSucess{this, "pnlMatchSucess"};
    Found<Text> _txtMatching{this, "txtMatching"};
    Found<Button> _btnCancel{this, "btnCancel"};
    Found<Widget> _nodeEffDuijue{this, "nodeEffDuijue"};
    Found<Widget> _nodeEffRole{this, "nodeEffRole"};
};

VIEW_CLASS(unit_top_matching, UnitTopMatching, {.desc = "对决匹配"})

}  // namespace cloudstep
