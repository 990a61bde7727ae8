/*
 * Leads the player through the guide's steps by shading the screen except for a hole over the
 * widget to press. A change of step runs updateGuide, which clears the last step, opens the window
 * the new one needs and, after a delay, starts checkWidgetPos. That check repeats every 0.01
 * seconds, so the hole follows a moving widget and goes away while its window is covered. Presses
 * come back through a hook on the widget, a touch in the hole or the closing of a window, and all
 * end in clickCB, which moves the guide on. The current step lives in GuideModel, not here.
 */
#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/touch_layer.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/inventory/bag/bag_model.h"
#include "game/role/guide/guide_ctrl.h"
#include "game/role/guide/guide_windows.h"
#include "game/role/guide/story_windows.h"
#include "game/role/guide/views/homeland_unlock.h"
#include "game/role/main/main_windows.h"
#include "game/roster/disciple/disciple_pictures.h"
#include "game/roster/lineup/lineup_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kHaloEffect = 5171;
constexpr int kGuideFairyModel = 999901;
constexpr std::string_view kCloseButton = "btnClose";
constexpr std::string_view kUntappable = "untappable";
constexpr double kUntappableSeconds = 1;

// Takes every touch except those in the hole.
class HoledMask : public ColorLayer {
public:
    HoledMask() : ColorLayer(Color::black.withAlpha(150), display().size()) { setTouchEnabled(true); }
    // A touch inside the hole misses the mask and so reaches the widget below. With an empty hole
    // the mask takes every touch.
    bool hitTest(Vec2 world) const override { return hole.empty() || !hole.contains(world); }

    Rect hole;
};

// Popups are looked up first, then the permanent windows, such as the bottom bar.
ViewBase* shownWindow(std::string_view name) {
    ViewBase* window = viewMgr().findShowPopUI(name);
    return window ? window : viewMgr().findPermanentUI(name);
}

// Walks from the last shown window back to the given one and looks for a popup with a mask among
// those passed. A window that is not in the list is compared with all of them.
bool isUnderAPopup(const ViewBase& window) {
    const std::vector<ViewBase*> windows = viewMgr().shownWindows();
    const auto above = std::find(windows.rbegin(), windows.rend(), &window);
    return std::any_of(windows.rbegin(), above,
                       [](const ViewBase* other) { return other->row()->wtype == VC::POPUP && other->getMask(); });
}

// Lists keep hidden templates of the same names, so what is shown goes first.
Node* findShown(const Node& parent, std::span<const std::string> path) {
    for (Node* node : parent.getChildren()) {
        if (!node->isVisible()) continue;
        const bool named = node->getName() == path.front();
        if (named && path.size() == 1) return node;
        // The rest of the path may match at any depth below a named node, not just among its
        // children. If it is not found there, the search goes on with the next sibling.
        if (Node* found = findShown(*node, named ? path.subspan(1) : path)) return found;
    }
    return nullptr;
}

// Whether a tap on the node reaches it or something within it, as a card whose touch panel is a child.
bool takesTaps(const Node& node) {
    if (!node.isVisible()) return false;
    if (node.isTouchEnabled()) return true;
    const auto& children = node.getChildren();
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return takesTaps(*child); });
}

// Searches the step's unit first, then the whole window, both among visible nodes only. The last
// resort, seekChild, gets the name as configured, and checkWidgetPos still tests whether its
// result is shown.
Node* findWidget(ViewBase& window, const GuideRow::Click& click) {
    const std::vector<std::string> path = splitText(replaceText(click.widget, ".", "/"), "/");
    const ViewBase* unit = window.getUnitView(click.unit);
    Node* found = unit ? findShown(*unit, path) : nullptr;
    if (!found) found = findShown(window, path);
    return found ? found : seekChild(window, click.widget);
}

class PopGuideLayer : public View<> {
    void initWidget() override {
        auto& clipping = addChild(std::make_unique<StencilNode>(), -1);
        // Inverted, the clipping draws the shade everywhere but under the stencil, which makes the
        // visible hole. HoledMask::hole is the matching gap for touches, and showHole has to move
        // both together.
        clipping.setInverted(true);
        clipping.setAlphaThreshold(0);
        _stencil = clipping.makeStencil<Sprite>("res/csbimages/guide/unpack/xinshouyindao_0040.png");
        _shade = clipping.add<HoledMask>();
        add<TouchLayer>(guard([this](const Touch& touch) { onTouchPnlBgHandler(touch); }));
        playEffect(kHaloEffect, {.parent = &widget("imgHalo"), .loop = true});

        const auto tilt = act::rotateTo(0.2, 10);
        // The finger tilts by 10 degrees twice, then rests for a second.
        widget("img_finger")
            .runAction(act::repeatForever(
                act::sequence(act::rotateTo(0.15, 0), tilt, act::rotateTo(0.2, 0), tilt, act::delay(1))));
        startPulse();
        hideHole();
    }

    void initEventFunc() override {
        addModelEvent(model<GuideModel>().DO_NEXT_GUIDE, [this] { updateGuide(); });
        addModelEvent(viewMgr().EVENT_WILL_CLOSE, [this](std::string_view name) { closeUICall(name); });
        onUpdate<AdvanceGuide>([this] { clickCB(); });
        onUpdate<ResetGuideWin>([this] { widget("pnl_bg").setVisible(false); });
        onUpdate<CloseGuide>([this] { close(); });
    }

    void onEnter() override {
        // Clears what the dungeon model had pending before the guide takes the screen.
        model<FubenModel>().setClearHand();
        FubenModel::setClosSpecialView();
    }

    static const GuideRow* step() { return model<GuideModel>().curGuide(); }

    void updateGuide() {
        // A delayed close left by the previous step would otherwise close the layer in the middle
        // of this one.
        cancelTimer("delayClose");
        hideHole();
        const GuideRow* row = step();
        if (!row) return close();
        // hideHole has just made this panel visible. It blocks touches until the hole appears,
        // except in a hidden step, which must leave the player free.
        widget("pnl_bg").setTouchEnabled(!row->isHide);
        if (const auto recordId = GuideModel::getRecordIdByGuideId(row->id)) guide().guideRecord(*recordId);
        // In a last step the extension is the number of seconds to wait before closing; without
        // one the layer closes at once.
        if (!row->nextId) {
            log4guide.info("延迟引导终止--- Id === {},delay:{}", row->id, row->extension.value_or(0));
            return row->extension ? delayClose(*row->extension) : close();
        }
        if (!row->openWin.empty() && !openWindowOf(*row)) return;
        // Opening the window may have closed the layer or moved the guide on.
        if (!alive() || step() != row) return;
        playSoundOf(*row);
        if (row->isHide) return;
        if (!row->click) return acClose(*row);
        // The delay gives the window time to settle before its widget is looked for.
        timerAfter(row->click->delay, "showClickAction", [this] { showClickAction(); });
    }

    // False when the step needs nothing more.
    bool openWindowOf(const GuideRow& row) {
        if (row.id == GuideConst::BloodyGuideId && !guide().hosts.hasBloodyStageData()) {
            errClose();
            return false;
        }
        // Here the extension is an id: of the story, 1 by default, or of the daily activity to
        // jump to.
        const int openData = static_cast<int>(row.extension.value_or(1));
        if (!viewMgr().findShowPopUI(row.openWin)) {
            const bool isStory = row.openWin == pop_story_view.name;
            if (isStory && row.storyDelay) {
                timerAfter(*row.storyDelay, [openData] { showStory({.storyId = openData}); });
                // The close comes 0.1 seconds after the story, so that the story's timer runs
                // first: with a delay of 2, the story starts at 2 and the layer closes at 2.1.
                delayClose(*row.storyDelay + 0.1);
                return false;
            }
            isStory ? viewMgr().showUI(pop_story_view, {.storyId = openData}) : viewMgr().showUI(row.openWin);
        }
        // This and the homeland part below also run when the window was already open.
        if (row.openWin == "sys_daily_main" && row.extension) guide().hosts.jumpToDailyActivity(openData);
        if (row.openWin != sys_main.name || row.extension2 != "xuanJing") return true;
        if (row.click) {
            viewMgr().updateData(sys_main, MainGuideEff{});
            playHomelandUnlock(*this);
        } else {
            viewMgr().updateData(sys_main, MainGuideNext{});
        }
        return true;
    }

    void playSoundOf(const GuideRow& row) {
        if (!row.sound) return;
        // Silences the previous step's voice at once, even if the new sound has a delay.
        audio().stopAllEffects();
        timerAfter(row.soundDelay, "_playSound", [sound = row.sound] { audio().playSound(sound); });
    }

    // Ends a step that has nothing to press. A story gets 0.1 seconds, an opened window or a
    // missing extension closes the layer immediately, and otherwise the extension is the time to
    // wait.
    void acClose(const GuideRow& row) {
        if (row.openWin == pop_story_view.name) return delayClose(0.1);
        if (!row.openWin.empty() || !row.extension) return close();
        log4guide.info("引导延迟关闭-- Id === {}", row.id);
        delayClose(*row.extension);
        if (row.extension2 == "xuanJing") guide().hosts.beginGuideEffect();
    }

    void showClickAction() {
        checkWidgetPos();
        // The first check can already close the layer or end the guide, so the repeating timer
        // starts only if both are still there.
        if (alive() && step()) timerRepeats(0.01, "checkWidgetPos", [this] { checkWidgetPos(); });
    }

    void checkWidgetPos() {
        const GuideRow* row = step();
        // What the step points at may still be on its way from the server.
        if (!row || !row->click || viewMgr().isRequestShown()) return cancelTimer(kUntappable);
        // A step may point into a window other than the one it opened; uiName then takes
        // precedence.
        const std::string& windowName = row->uiName.empty() ? row->openWin : row->uiName;
        ViewBase* window = shownWindow(windowName);
        if (!window) {
            cancelTimer(kUntappable);
            // A step that leads out of a screen is done once the player has left it some other way.
            if (row->click->widget == kCloseButton && !viewMgr().findUI(windowName)) return clickCB();
            // A window that was pointed at and has been covered or closed gets its hole back when it shows again.
            // Till then the shade would keep the player from the way back to it.
            if (_pointed) return liftShade();
            giveUp(fmt::format("{}界面不存在,引导ID == {}", windowName, row->id));
            return;
        }
        // A hole over a popup would lead nowhere, and the shade would keep the player from closing it.
        if (isUnderAPopup(*window)) {
            cancelTimer(kUntappable);
            return liftShade();
        }
        Node* target = findWidget(*window, *row->click);
        if (!target) return giveUp(fmt::format("控件不存在,引导ID == {}", row->id));
        // The hiddenWidget touch type allows a target that is not shown; for the other types it
        // ends the guide.
        if (!target->isShown() && row->touchType != GuideTouch::hiddenWidget) {
            return giveUp(row->click->widget + "按钮是隐藏的!!");
        }
        // The bottom bar's button of the screen that is open takes no taps; the step is as good as done.
        if (window->getConfName() == win_botton.name && !target->isTouchEnabled()) return clickCB();
        auto* pressable = dynamic_cast<Widget*>(target);
        // Nor does the lineup's chosen head when the step meant to choose it. A hole that leads nowhere would trap the
        // player under the shade, so a widget that stays untappable for a moment counts as pressed too.
        if (!pressable || takesTaps(*pressable) || row->touchType != GuideTouch::widget) {
            // Cancelling here means the widget must stay untappable for the whole second without a
            // break. The hasTimer test below keeps the repeated checks from starting that second
            // again.
            cancelTimer(kUntappable);
        } else if (!hasTimer(kUntappable)) {
            timerAfter(kUntappableSeconds, kUntappable, [this] { clickCB(); });
        }
        // Two kinds of step get no hook because they advance elsewhere: a close button through
        // closeUICall, a hole through onTouchPnlBgHandler. The guard ties the callback to _hooks,
        // so hideHole can silence it.
        if (pressable && row->click->widget != kCloseButton && row->touchType != GuideTouch::hole) {
            pressable->setGuideCB(_hooks.guard([this] { clickCB(); }));
        }
        // An empty hole means the step is being shown for the first time or again after liftShade.
        // The test must come before showHole, which fills the hole; otherwise the talk would never
        // be set.
        if (_shade->hole.empty()) showTalk(*row);
        showHole(target->getWorldBox(), row->isFliped);
    }

    // Runs on every check, so it only sets values and starts no animation.
    void showHole(const Rect& box, bool flipped) {
        _pointed = true;
        const Size stencil = _stencil->getContentSize();
        // The hole is never larger than the stencil image: with a stencil of 120 by 120, a widget
        // of 200 by 60 gets a hole of 120 by 60 around its centre.
        const Size size{std::min(stencil.width, box.width), std::min(stencil.height, box.height)};
        _shade->hole = {box.center() - size.center(), size};
        _shade->setVisible(true);
        _stencil->setPosition(box.center());
        // The shade now takes the touches outside the hole, and the panel would cover the hole
        // itself.
        widget("pnl_bg").setVisible(false);

        Widget& pointer = widget("pnl_round");
        pointer.setVisible(true);
        pointer.setPosition(getUiNode().convertToNodeSpace(box.center()));
        Image& finger = image("img_finger");
        const float height = finger.getContentSize().height;
        finger.setFlippedY(flipped);
        // With a finger 100 high the offset is (0, 80) when flipped and (-20, -80) when not.
        finger.setPosition(flipped ? Vec2(0, height * 0.8) : Vec2(-height * 0.2, -height * 0.8));
    }

    void showTalk(const GuideRow& row) {
        Widget& talk = widget("pnl_talk");
        talk.setVisible(!row.talkDesc.empty());
        child<RichText>("lbl_talk").setString(row.talkDesc);
        // The first value of talkPos is a fraction of the window's height; without one the panel
        // stays where it was.
        if (!row.talkPos.empty()) talk.setPositionY(static_cast<float>(row.talkPos.front()) * display().gameWinHeight);
        const GoodsId leader = model<BagModel>().getDiscipleGoodsIdByItemId(model<LineupModel>().getLeaderItemId());
        image("Image_12")
            .loadTexture(row.id == 1 && leader ? getIconById(leader, MODEL_ICON_TYPE::HALFBODY)
                                               : getIconByModelId(kGuideFairyModel, MODEL_ICON_TYPE::HALFBODY));
    }

    // Also silences the callback on the last step's widget, which would otherwise advance a later step.
    void hideHole() {
        _pointed = false;
        cancelTimer("showClickAction");
        cancelTimer("checkWidgetPos");
        cancelTimer(kUntappable);
        _hooks.renew();
        liftShade();
        // Must follow liftShade, which hides this panel. From here until the next hole it holds
        // back stray touches.
        widget("pnl_bg").setVisible(true);
    }

    // Leaves _pointed and the timers alone, so the repeating check goes on and can bring the hole
    // back.
    void liftShade() {
        _shade->hole = {};
        _shade->setVisible(false);
        for (const char* name : {"pnl_round", "pnl_talk", "pnl_bg"}) widget(name).setVisible(false);
    }

    void onTouchPnlBgHandler(const Touch& touch) {
        const Rect hole = _shade->hole;
        if (touch.phase != TouchPhase::Ended || hole.empty()) return;
        // The touch must both start and end in the hole, so a drag across it does not count as a
        // press.
        if (hole.contains(touch.start) && hole.contains(touch.position)) {
            widget("pnlRipples").removeAllChildren();
            if (step() && step()->touchType == GuideTouch::hole) clickCB();
            return;
        }
        startPulse();
        showRipple();
        // The target has been scrolled off the side of the screen, so the host is asked to deal
        // with it.
        const bool outOfSight = hole.x < 0 || hole.x > display().gameWinWidth;
        if (outOfSight && viewMgr().findShowUI("sys_xuanjing")) guide().hosts.xianjingGuide();
    }

    void startPulse() {
        for (const auto& [node, opacity] : {std::pair<Node*, int>(_shade.get(), 150), {&widget("imgHalo"), 255}}) {
            // Called again on each missed tap; without stopping the old actions, several fades
            // would run on one node. A full cycle takes 3 seconds, and the shade peaks at 150, the
            // halo at 255.
            node->stopAllActions();
            node->setOpacity(opacity);
            node->runAction(act::repeatForever(
                act::sequence(act::fadeTo(1, opacity), act::delay(0.5), act::fadeOut(1), act::delay(0.5))));
        }
    }

    void showRipple() {
        if (hasTimer("ripple")) return;
        // The empty timer only marks the time: while it runs, further taps within 0.3 seconds add
        // no ripple.
        timerAfter(0.3, "ripple", [] {});
        Sprite& ripple = widget("pnlRipples").add<Sprite>("res/csbimages/guide/unpack/xinshouyindao_0033.png");
        ripple.setName("imgRipple");
        ripple.setScale(4);
        ripple.runAction(act::sequence(act::scaleTo(0.8, 0.2), act::removeSelf()));
    }

    // Lets a close button step advance however its window gets closed, not just by a tap on that
    // button.
    void closeUICall(std::string_view name) {
        const GuideRow* row = step();
        if (row && row->click && row->click->window == name && row->click->widget == kCloseButton) clickCB();
    }

    void clickCB() {
        const GuideRow* row = step();
        // One tap may be reported by the hook on its widget and again by the window.
        if (!row || !row->click || hasTimer("advanced")) return;
        // Blocks further calls until this timer has fired, so a second report of the same tap
        // cannot skip the next step.
        timerAfter(0, "advanced", [] {});
        if (!row->nextId) {
            log4guide.info("引导终止, touch ====  ");
            return close();
        }
        log4guide.info("nextId ========= {}", row->nextId);
        // The request goes out before the model changes, as the change may lead to further steps
        // or close the layer.
        guide().reqGuide(row->nextId);
        model<GuideModel>().setCurGuideId(row->nextId);
    }

    void delayClose(double seconds) {
        timerAfter(seconds, "delayClose", [this] { close(); });
    }

    // Reports the current step, then closes unless a delayed guide is waiting. In that case the
    // layer stays for 0.2 seconds and closes only if acDelayGuide starts nothing. A redo step does
    // not wait for delayed guides.
    void close() override {
        const GuideRow* row = step();
        if (row) guide().reqGuide(row->id);
        if (!model<GuideModel>().hasDelayGuide() || (row && row->redo)) return View::close();
        timerAfter(0.2, [this] {
            if (!guide().acDelayGuide()) View::close();
        });
    }

    // The hooks sit on widgets of other windows, which may outlive this layer; retiring them keeps
    // a later press from calling into it.
    void destroy() override { _hooks.retire(); }

    void giveUp(const std::string& reason) {
        log4guide.warn("{}", reason);
        errClose();
    }

    // Ends the guide through the model, without the report that close makes for a current step. A
    // sound still waiting is dropped too.
    void errClose() {
        cancelTimer("_playSound");
        model<GuideModel>().endGuide();
    }

    // Tells a window that was left after being pointed at, which is waited for, from one that
    // never appeared, which ends the guide.
    bool _pointed = false;  // The step's hole has been shown.
    Weak<HoledMask> _shade;
    Weak<Node> _stencil;
    // Guards the callbacks given to widgets; renewed at each change of step.
    Owner _hooks;
};

}  // namespace

VIEW_CLASS(pop_guide_layer, PopGuideLayer)

}  // namespace cloudstep
