// The guide's layer: it darkens all but the widget to tap and points at it.
#include <bit>
#include <cstdint>

#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/touch_layer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/hub/guide/guide_ctrl.h"
#include "game/hub/guide/views/homeland_unlock.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kHaloEffect = 5171;
constexpr int kGuideFairyModel = 999901;
constexpr std::string_view kCloseButton = "btnClose";
constexpr std::string_view kUntappable = "untappable";
constexpr double kUntappableSeconds = 1;
constexpr double kPlacingSeconds = 0.25;
constexpr float kNod = 10;  // Degrees of the finger's tap.

// Takes every touch except those in the hole.
class HoledMask : public ColorLayer {
public:
    HoledMask() : ColorLayer(Color::black.withAlpha(150), display().size()) { setTouchEnabled(true); }
    bool hitTest(Vec2 world) const override { return hole.empty() || !hole.contains(world); }
    TouchShape touchShape() const override {
        const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
        return {TouchShape::kEverywhere, (bits(hole.x) << 32 | bits(hole.y)) ^
                                             (bits(hole.width) << 32 | bits(hole.height)) * 0x9E3779B97F4A7C15};
    }

    Rect hole;
};

ViewBase* shownWindow(std::string_view name) {
    ViewBase* window = viewMgr().findShowPopUI(name);
    return window ? window : viewMgr().findPermanentUI(name);
}

bool isUnderAPopup(const ViewBase& window) {
    const std::vector<ViewBase*> windows = viewMgr().shownWindows();
    const auto above = std::find(windows.rbegin(), windows.rend(), &window);
    return std::any_of(windows.rbegin(), above,
                       [](const ViewBase* other) { return other->row()->wtype == VC::POPUP && other->getMask(); });
}

// What the finger or the talk box would hide, and how much it matters.
struct GuideLayerReadable {
    Rect box;
    float weight;
};

// What the step explains weighs more than anything else that is written on the screen.
constexpr float kExplainedText = 10;
constexpr float kOtherText = 1;
// A text this near the widget reads as its label, as a chapter's name under its button.
constexpr float kLabelReach = 40;
// The finger's picture is a hand with room around it.
constexpr float kFingerMargin = 10;
constexpr float kOutOfTheWindow = 1000;
constexpr float kOverTheWidget = 500;

void collectTexts(const Node& node, std::optional<Rect> clip, std::vector<Rect>& boxes) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (!ownText(node).empty()) {
        const auto* label = dynamic_cast<const Text*>(&node);
        Rect box = label ? node.toWorld().apply(label->getTextBounds()) : node.getWorldBox();
        if (clip) box = box.intersection(*clip);
        if (!box.empty()) boxes.push_back(box);
        return;
    }
    if (node.isClippingEnabled()) clip = node.getWorldBox().intersection(clip.value_or(node.getWorldBox()));
    for (const auto& child : node.ownedNodes()) collectTexts(*child, clip, boxes);
}

std::vector<Rect> textsOfGuideLayer(const Node& node) {
    std::vector<Rect> boxes;
    collectTexts(node, std::nullopt, boxes);
    return boxes;
}

const Node* listRowOf(const ViewBase& window, const Node& target) {
    for (const Node* node = &target; node && node != &window; node = node->getParent()) {
        const Node* container = node->getParent();
        const auto* list = container ? dynamic_cast<const ScrollView*>(container->getParent()) : nullptr;
        if (list && &list->getInnerContainer() == container) return node;
    }
    return nullptr;
}

// What the step explains is the list row of its widget, a popup whole, or else the widget and its label.
std::vector<Rect> explainedTexts(const ViewBase& window, const Node& target) {
    if (const Node* row = listRowOf(window, target)) return textsOfGuideLayer(*row);
    if (window.row()->wtype == VC::POPUP) return textsOfGuideLayer(window);
    std::vector<Rect> boxes = textsOfGuideLayer(target);
    const Rect near = target.getWorldBox().expanded(kLabelReach);
    for (const Rect& box : textsOfGuideLayer(window)) {
        if (box.intersects(near)) boxes.push_back(box);
    }
    return boxes;
}

std::vector<GuideLayerReadable> readableTexts(const ViewBase& window, const Node& target) {
    std::vector<GuideLayerReadable> texts;
    for (const Rect& box : explainedTexts(window, target)) texts.push_back({box, kExplainedText});
    for (const ViewBase* other : viewMgr().shownWindows()) {
        if (other->getConfName() == pop_guide_layer.name || isUnderAPopup(*other)) continue;
        for (const Rect& box : textsOfGuideLayer(*other)) {
            const auto same = [&](const GuideLayerReadable& text) { return text.box == box; };
            if (std::none_of(texts.begin(), texts.end(), same)) texts.push_back({box, kOtherText});
        }
    }
    return texts;
}

float coveredWeight(const Rect& box, const std::vector<GuideLayerReadable>& texts) {
    float weight = 0;
    for (const GuideLayerReadable& text : texts) {
        if (text.box.intersects(box)) weight += text.weight;
    }
    return weight;
}

bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// One way to place the finger or the talk box.
struct Placing {
    std::function<void()> apply;
    Rect box;  // What it hides.
    float cost;
};

// Lists keep hidden templates of the same names, so what is shown goes first.
Node* findShown(const Node& parent, std::span<const std::string> path) {
    for (Node* node : parent.getChildren()) {
        if (!node->isVisible()) continue;
        const bool named = node->getName() == path.front();
        if (named && path.size() == 1) return node;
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

Node* findWidget(ViewBase& window, const GuideRow::Click& click) {
    const std::vector<std::string> path = splitText(replaceText(click.widget, ".", "/"), "/");
    const ViewBase* unit = window.getUnitView(click.unit);
    Node* found = unit ? findShown(*unit, path) : nullptr;
    if (!found) found = findShown(window, path);
    return found ? found : seekChild(window, click.widget);
}

class PopGuideLayer : public View<> {
    void initWidget() override {
        _pnl_bg = widget("pnl_bg");
        auto& clipping = addChild(std::make_unique<StencilNode>(), -1);
        clipping.setInverted(true);
        clipping.setAlphaThreshold(0);
        _stencil = clipping.makeStencil<Sprite>("res/csbimages/guide/unpack/xinshouyindao_0040.png");
        _shade = clipping.add<HoledMask>();
        add<TouchLayer>(guard([this](const Touch& touch) { onTouchPnlBgHandler(touch); }));
        playEffect(kHaloEffect, {.parent = &widget("imgHalo"), .loop = true});

        const auto tilt = act::rotateTo(0.2, kNod);
        widget("img_finger")
            .runAction(act::repeatForever(
                act::sequence(act::rotateTo(0.15, 0), tilt, act::rotateTo(0.2, 0), tilt, act::delay(1))));
        startPulse();
        hideHole();
    }

    void initEventFunc() override {
        addModelEvent(model<GuideModel>().DO_NEXT_GUIDE, [this] { updateGuide(); });
        addModelEvent(viewMgr().EVENT_WILL_CLOSE, [this](std::string_view name) { closeUICall(name); });
        GuideModel& guide = model<GuideModel>();
        addModelEvent(guide.EVENT_ADVANCE, [this] {
            if (isShown()) clickCB();
        });
        addModelEvent(guide.EVENT_UNCOVER, [this] {
            if (isShown()) _pnl_bg->setVisible(false);
        });
        addModelEvent(guide.EVENT_END_LAYER, [this] {
            if (isShown()) close();
        });
        addModelEvent(guide.EVENT_DROP_LAYER, [this] { View::close(); });
    }

    void onEnter() override {
        model<FubenModel>().setClearHand();
        FubenModel::setClosSpecialView();
    }

    static const GuideRow* step() { return model<GuideModel>().curGuide(); }

    void updateGuide() {
        cancelTimer("delayClose");
        hideHole();
        const GuideRow* row = step();
        if (!row) return close();
        widget("pnl_bg").setTouchEnabled(!row->isHide);
        if (const auto recordId = GuideModel::getRecordIdByGuideId(row->id)) guide().guideRecord(*recordId);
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
        timerAfter(row->click->delay, "showClickAction", [this] { showClickAction(); });
    }

    // False when the step needs nothing more.
    bool openWindowOf(const GuideRow& row) {
        if (row.id == GuideConst::BloodyGuideId && !service<GuideHosts>().hasBloodyStageData()) {
            errClose();
            return false;
        }
        const int openData = static_cast<int>(row.extension.value_or(1));
        if (!viewMgr().findShowPopUI(row.openWin)) {
            const bool isStory = row.openWin == pop_story_view.name;
            if (isStory && row.storyDelay) {
                timerAfter(*row.storyDelay, [openData] { showStory({.storyId = openData}); });
                delayClose(*row.storyDelay + 0.1);
                return false;
            }
            isStory ? viewMgr().showUI(pop_story_view, {.storyId = openData}) : viewMgr().showUI(row.openWin);
        }
        if (row.openWin == "sys_daily_main" && row.extension) service<GuideHosts>().jumpToDailyActivity(openData);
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
        audio().stopAllEffects();
        timerAfter(row.soundDelay, "_playSound", [sound = row.sound] { audio().playSound(sound); });
    }

    void acClose(const GuideRow& row) {
        if (row.openWin == pop_story_view.name) return delayClose(0.1);
        if (!row.openWin.empty() || !row.extension) return close();
        log4guide.info("引导延迟关闭-- Id === {}", row.id);
        delayClose(*row.extension);
        if (row.extension2 == "xuanJing") service<GuideHosts>().beginGuideEffect();
    }

    void showClickAction() {
        checkWidgetPos();
        if (alive() && step()) timerRepeats(0.01, "checkWidgetPos", [this] { checkWidgetPos(); });
    }

    void checkWidgetPos() {
        const GuideRow* row = step();
        // What the step points at may still be on its way from the server.
        if (!row || !row->click || viewMgr().isRequestShown()) return cancelTimer(kUntappable);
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
        if (!target->isShown() && row->touchType != GuideTouch::hiddenWidget) {
            return giveUp(row->click->widget + "按钮是隐藏的!!");
        }
        // The bottom bar's button of the screen that is open takes no taps; the step is as good as done.
        if (window->getConfName() == win_botton.name && !target->isTouchEnabled()) return clickCB();
        auto* pressable = dynamic_cast<Widget*>(target);
        // Nor does the lineup's chosen head when the step meant to choose it. A hole that leads nowhere would trap the
        // player under the shade, so a widget that stays untappable for a moment counts as pressed too.
        if (!pressable || takesTaps(*pressable) || row->touchType != GuideTouch::widget) {
            cancelTimer(kUntappable);
        } else if (!hasTimer(kUntappable)) {
            timerAfter(kUntappableSeconds, kUntappable, [this] { clickCB(); });
        }
        if (pressable && row->click->widget != kCloseButton && row->touchType != GuideTouch::hole) {
            pressable->setGuideCB(_hooks.guard([this] { clickCB(); }));
        }
        if (_shade->hole.empty()) showTalk(*row);
        showHole(*window, *target, *row);
    }

    void showHole(const ViewBase& window, const Node& target, const GuideRow& row) {
        _pointed = true;
        const Rect box = target.getWorldBox();
        const Size stencil = _stencil->getContentSize();
        const Size size{std::min(stencil.width, box.width), std::min(stencil.height, box.height)};
        _shade->hole = {box.center() - size.center(), size};
        _shade->setVisible(true);
        _stencil->setPosition(box.center());
        widget("pnl_bg").setVisible(false);

        Widget& pointer = widget("pnl_round");
        pointer.setVisible(true);
        pointer.setPosition(getUiNode().convertToNodeSpace(box.center()));
        // The choice is made again when the widget has moved, as while it slides in, and now and then while what is
        // around it still comes and goes.
        if (_placedFor == box && _placingLock.held()) return;
        _placedFor = box;
        _placingLock.hold();
        const std::vector<GuideLayerReadable> texts = readableTexts(window, target);
        fitHalo(box.center());
        place(fingerPlaces(box, row.isFliped, texts), talkPlaces(row, box, texts));
    }

    // The rings shrink where the widget is near the edge, so that they stay whole.
    void fitHalo(Vec2 centre) {
        Node& halo = widget("imgHalo");
        halo.setScale(1);
        const Rect ring = halo.getWorldBox();
        const Rect window = display().gameWindow();
        const float room = std::min(
            {centre.x - window.minX(), window.maxX() - centre.x, centre.y - window.minY(), window.maxY() - centre.y});
        const float reach = std::max(ring.width, ring.height) / 2;
        if (reach > 0 && room < reach) halo.setScale(std::max(room, 0.F) / reach);
    }

    // The finger and the talk box that together hide the least, and neither each other.
    static void place(const std::vector<Placing>& fingers, const std::vector<Placing>& talks) {
        const Placing* finger = nullptr;
        const Placing* talk = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Placing& oneFinger : fingers) {
            for (const Placing& oneTalk : talks) {
                const float cost =
                    oneFinger.cost + oneTalk.cost + (oneFinger.box.intersects(oneTalk.box) ? kOverTheWidget : 0);
                if (cost < best) {
                    best = cost;
                    finger = &oneFinger;
                    talk = &oneTalk;
                }
            }
        }
        if (finger) finger->apply();
        if (talk) talk->apply();
    }

    // The finger points from below the widget (or above, for a step that asks so), then from the other way, then from
    // either side; mirrored or not; with its tip a little inside the widget or at its edge.
    std::vector<Placing> fingerPlaces(const Rect& target, bool fromAbove,
                                      const std::vector<GuideLayerReadable>& texts) {
        Node& holder = widget("pnlFinger");
        Image& finger = image("img_finger");
        const float height = finger.getContentSize().height;
        const Rect window = display().gameWindow();
        struct Side {
            Vec2 toward;  // From the widget's centre to the finger.
            float rotation;
            bool flipped;
        };
        const Side below{{0, -1}, 0, false};
        const Side above{{0, 1}, 0, true};
        const Side sides[] = {
            fromAbove ? above : below, fromAbove ? below : above, {{-1, 0}, 90, false}, {{1, 0}, -90, false}};
        // Measured at the deepest of its nod, where it reaches farthest.
        const float nod = finger.getRotation();
        finger.setRotation(kNod);
        std::vector<Placing> places;
        for (const Side& side : sides) {
            const float extent = side.toward.x != 0 ? target.width / 2 : target.height / 2;
            for (const float depth : {height * 0.3F, std::max(height * 0.3F, extent - 6)}) {
                for (const bool mirrored : {false, true}) {
                    const auto apply = [&holder, &finger, height, target, side, depth, mirrored] {
                        holder.setRotation(side.rotation);
                        holder.setPosition({});
                        finger.setPosition({});
                        finger.setFlippedY(side.flipped);
                        finger.setFlippedX(mirrored);
                        const Size drawn = finger.getContentSize();
                        const Vec2 tip{drawn.width / 2 + (mirrored ? -0.2F : 0.2F) * height,
                                       side.flipped ? 0 : drawn.height};
                        const Vec2 aim = target.center() + side.toward * depth;
                        const Node& parent = *holder.getParent();
                        holder.setPosition(parent.convertToNodeSpace(aim) -
                                           parent.convertToNodeSpace(finger.convertToWorldSpace(tip)));
                    };
                    apply();
                    const Rect box = finger.getWorldBox().expanded(-kFingerMargin);
                    const float cost = (liesWithin(box, window) ? 0 : kOutOfTheWindow) + coveredWeight(box, texts) +
                                       0.01F * static_cast<float>(places.size());
                    places.push_back({apply, box, cost});
                }
            }
        }
        finger.setRotation(nod);
        return places;
    }

    // Near the height that the step gives, clear of the widget.
    std::vector<Placing> talkPlaces(const GuideRow& row, const Rect& target,
                                    const std::vector<GuideLayerReadable>& texts) {
        Widget& talk = widget("pnl_talk");
        if (!talk.isVisible()) return {{[] {}, {}, 0}};
        const float screen = display().gameWinHeight;
        const float wanted =
            row.talkPos.empty() ? talk.getPositionY() / screen : static_cast<float>(row.talkPos.front());
        const Rect window = display().gameWindow();
        constexpr float kStep = 0.02F;
        std::vector<Placing> places;
        for (float height = 0; height <= 1; height += kStep) {
            talk.setPositionY(height * screen);
            const Rect box = talk.getWorldBox();
            const float cost = (liesWithin(box, window) ? 0 : kOutOfTheWindow) +
                               (box.intersects(target.expanded(8)) ? kOverTheWidget : 0) + coveredWeight(box, texts) +
                               2 * std::abs(height - wanted);
            places.push_back({[&talk, y = height * screen] { talk.setPositionY(y); }, box, cost});
        }
        return places;
    }

    void showTalk(const GuideRow& row) {
        Widget& talk = widget("pnl_talk");
        talk.setVisible(!row.talkDesc.empty());
        child<RichText>("lbl_talk").setString(row.talkDesc);
        const GoodsId leader = model<BagModel>().getDiscipleGoodsIdByItemId(model<LineupModel>().getLeaderItemId());
        image("Image_12")
            .loadTexture(row.id == 1 && leader ? getIconById(leader, MODEL_ICON_TYPE::HALFBODY)
                                               : getIconByModelId(kGuideFairyModel, MODEL_ICON_TYPE::HALFBODY));
    }

    // Also silences the callback on the last step's widget, which would otherwise advance a later step.
    void hideHole() {
        _pointed = false;
        _placedFor.reset();
        cancelTimer("showClickAction");
        cancelTimer("checkWidgetPos");
        cancelTimer(kUntappable);
        _hooks.renew();
        liftShade();
        widget("pnl_bg").setVisible(true);
    }

    void liftShade() {
        _shade->hole = {};
        _shade->setVisible(false);
        for (const char* name : {"pnl_round", "pnl_talk", "pnl_bg"}) widget(name).setVisible(false);
    }

    void onTouchPnlBgHandler(const Touch& touch) {
        const Rect hole = _shade->hole;
        if (touch.phase != TouchPhase::Ended || hole.empty()) return;
        if (hole.contains(touch.start) && hole.contains(touch.position)) {
            widget("pnlRipples").removeAllChildren();
            if (step() && step()->touchType == GuideTouch::hole) clickCB();
            return;
        }
        startPulse();
        showRipple();
        const bool outOfSight = hole.x < 0 || hole.x > display().gameWinWidth;
        if (outOfSight && viewMgr().findShowUI("sys_xuanjing")) service<GuideHosts>().xianjingGuide();
    }

    void startPulse() {
        for (const auto& [node, opacity] : {std::pair<Node*, int>(_shade.get(), 150), {&widget("imgHalo"), 255}}) {
            node->stopAllActions();
            node->setOpacity(opacity);
            node->runAction(act::repeatForever(
                act::sequence(act::fadeTo(1, opacity), act::delay(0.5), act::fadeOut(1), act::delay(0.5))));
        }
    }

    void showRipple() {
        if (!_rippleLock.take()) return;
        Sprite& ripple = widget("pnlRipples").add<Sprite>("res/csbimages/guide/unpack/xinshouyindao_0033.png");
        ripple.setName("imgRipple");
        ripple.setScale(4);
        ripple.runAction(act::sequence(act::scaleTo(0.8, 0.2), act::removeSelf()));
    }

    void closeUICall(std::string_view name) {
        const GuideRow* row = step();
        if (row && row->click && row->click->window == name && row->click->widget == kCloseButton) clickCB();
    }

    void clickCB() {
        const GuideRow* row = step();
        // One tap may be reported by the hook on its widget and again by the window.
        if (!row || !row->click || !_advanceLock.take()) return;
        if (!row->nextId) {
            log4guide.info("引导终止, touch ====  ");
            return close();
        }
        log4guide.info("nextId ========= {}", row->nextId);
        guide().reqGuide(row->nextId);
        model<GuideModel>().setCurGuideId(row->nextId);
    }

    void delayClose(double seconds) {
        timerAfter(seconds, "delayClose", [this] { close(); });
    }

    void close() override {
        const GuideRow* row = step();
        if (row) guide().reqGuide(row->id);
        if (!model<GuideModel>().hasDelayGuide() || (row && row->redo)) return View::close();
        timerAfter(0.2, [this] {
            if (!guide().acDelayGuide()) View::close();
        });
    }

    void destroy() override { _hooks.retire(); }

    void giveUp(const std::string& reason) {
        log4guide.warn("{}", reason);
        errClose();
    }

    void errClose() {
        cancelTimer("_playSound");
        model<GuideModel>().endGuide();
    }

    bool _pointed = false;           // The step's hole has been shown.
    std::optional<Rect> _placedFor;  // The widget's box when the finger and the talk box were placed.
    // A ripple at most every 0.3 s, and one step a frame however many taps arrive.
    PressLock _rippleLock{*this, "ripple", 0.3};
    PressLock _advanceLock{*this, "advanced", 0};
    PressLock _placingLock{*this, "placed", kPlacingSeconds};
    Weak<HoledMask> _shade;
    Weak<Node> _stencil;
    Owner _hooks;

    Weak<Widget> _pnl_bg;
};

}  // namespace

VIEW_CLASS(pop_guide_layer, PopGuideLayer, {.desc = "新手引导", .wtype = VC::GUIDE, .noreport = true})

}  // namespace cloudstep
