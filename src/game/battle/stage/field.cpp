/*
 * Builds the node tree a battle is drawn on and plays what concerns the whole scene. Under a root
 * as large as its parent hangs a view of fixed size, scaled to the window, and on it the layers
 * that prepareBattle() makes; terminateBattle() takes away those of the running fight and
 * cleanBattleData() clears the rest. The tree owns the nodes, while the members are weak handles
 * that turn empty once a node is removed. Delays run as actions on the view, so stopping the
 * view's actions drops them together with a shake of the view.
 */
#include "game/battle/stage/field.h"

#include <algorithm>

#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "game/base/unit_config.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/stage/pre_show.h"
#include "game/battle/stage/scene_config.h"
#include "game/battle/stage/test_buttons.h"
#include "game/battle/unit/unit.h"
#include "platform/random.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

namespace CHILD_ORDER {
// Local orders of the view's children, from back to front: units at MODEL stand over EFFECT_DOWN
// and under EFFECT_UP.
enum { BG_SHOW = 1, BG, EFFECT_DOWN, PRE_SHOW_BG, MODEL, EFFECT_UP, HETI, OUTPUT, SKILL_PRE_SHOW, PRE_SHOW, UI };
}

// (360, 640). Children of a layer placed here are positioned by their offset from the middle of
// the field.
constexpr Vec2 kCenter = kFieldSize.center();
// The background is this much too large, so that a shake does not bare its edge.
constexpr float kShakeMargin = 1.03F;
// Counts among the children of the root, not of the view, so the flash lies over the view as a
// whole.
constexpr int kShineOrder = 999;
constexpr int kStartEffect = 5193;
constexpr int kStartSound = 6032;
constexpr int kWinEffect = 5194;
constexpr double kPreShowLeadIn = 0.5;

// The whole field fits the game window, so that both lineups are in sight on every screen shape; only the background
// grows beyond it.
float fitScale() {
    // The smaller ratio wins: a 1080 x 2400 window gives min(1.5, 1.875) = 1.5, so the field
    // covers 1080 x 1920 of it.
    const Rect window = display().gameWindow();
    return std::min(window.width / kFieldSize.width, window.height / kFieldSize.height);
}

// There and back, to the other side and back.
act::Action swing(double interval, Vec2 by) {
    // The four moves add up to zero, so repeating them does not drift: with by = (6, 0) x goes 6,
    // 0, -6, 0. One round lasts four intervals.
    return act::sequence(act::moveBy(interval, by), act::moveBy(interval, -by), act::moveBy(interval, -by),
                         act::moveBy(interval, by));
}

void remove(const Weak<Node>& node) {
    if (node) node->removeFromParent();
}

}  // namespace

BattleField::BattleField(BattleStage& stage, Node& parent) : _stage(stage), _preShow(std::make_unique<PreShow>(stage)) {
    const auto scope = _stage.getFieldSched().bind();
    const Size size = parent.getContentSize();
    _root = parent.add();
    _root->setName("battleRoot");
    _root->setContentSize(size);
    _root->setPosition(size.center());
    // The view keeps its initial position, the origin, which terminateBattle() and playShake()
    // later restore.
    _view = _root->add();
    _view->setName("battleField");
    _view->setContentSize(kFieldSize);
    _view->setAnchorPoint(anchor::center);
    _view->setScale(fitScale());
}

BattleField::~BattleField() {
    // Takes the view and its layers along. The root may already be gone with its parent, which
    // remove() allows for.
    remove(_root);
}

// The delay is an action of the view and shares its fate: without a view a positive delay is
// dropped and the callback does not run, while 0 or less calls before this method returns.
void BattleField::timerAfter(double seconds, const Callback<>& callback) {
    if (seconds <= 0) {
        callback();
    } else if (_view) {
        _view->runAction(act::sequence(act::delay(seconds), act::call(callback)));
    }
}

// The life of a battle

Node& BattleField::addLayer(int order, const char* name, Vec2 position) {
    Node& layer = _view->addChild(std::make_unique<Node>(), order);
    layer.setName(name);
    layer.setPosition(position);
    // Recorded so that removeLayers() finds it; a node added to the view directly outlives that
    // call.
    _subNodes.emplace_back(layer);
    return layer;
}

// Spares callers a null check: with the layer gone, the node goes to the stage to be discarded,
// yet they still get a reference to it.
Node& BattleField::adopt(const Weak<Node>& layer, std::unique_ptr<Node> node) {
    if (layer) return layer->addChild(std::move(node));
    // Taken before the move, which leaves the pointer null.
    Node& ended = *node;
    stage().discard(std::move(node));
    return ended;
}

void BattleField::prepareBattle(const BattleScenery& scenery) {
    // Layers of an earlier battle go first, so that a second call does not stack a new set on the
    // old one.
    removeLayers();
    const auto scope = _stage.getFieldSched().bind();
    _effModelDownNode = addLayer(CHILD_ORDER::EFFECT_DOWN, "effModelDownNode");
    _modelNode = addLayer(CHILD_ORDER::MODEL, "modelNode");
    _effModelUpNode = addLayer(CHILD_ORDER::EFFECT_UP, "effModelUpNode");
    _outputNode = addLayer(CHILD_ORDER::OUTPUT, "outputNode");
    _hetiNode = addLayer(CHILD_ORDER::HETI, "hetiNode", kCenter);
    // A child of the combined-skill node, so it goes with that node and needs no entry in
    // _subNodes. Its order puts BG and MAIN behind the models and PRE, UI_SHOW and SKILL_NAME
    // before them.
    _hetiModelNode = _hetiNode->addChild(std::make_unique<Node>(), static_cast<int>(HETI_ORDER::MODEL));
    _hetiModelNode->setName("model");
    _skillPreShowNode = addLayer(CHILD_ORDER::SKILL_PRE_SHOW, "skillPreShowNode", kCenter);

    setBgImage(getBgImgBySceneId(scenery.sceneId));
    // Must exist before playSceneEffects(), which dereferences what playEffectInBattleBg()
    // returns, and that is null without this layer.
    _bgEffNode = addLayer(CHILD_ORDER::BG, "bgEffNode");
    playSceneEffects(scenery);
    _bgShowEff = makeShow(scenery.bgShowFile, scenery.bgShowFileAction, CHILD_ORDER::PRE_SHOW_BG, "bgShowEff");
    _preShowEff = makeShow(scenery.preShowFile, scenery.preShowFileAction, CHILD_ORDER::PRE_SHOW, "preShowEff");
    _stage.getOutput().setOutputView(*_outputNode);
}

void BattleField::terminateBattle() {
    if (!_view) return;
    _view->stopAllActions();
    // The action that would end a shake has just been dropped, so the view could be left off its
    // place in mid-swing.
    _view->setPosition({});
    // Removal empties these handles, so addEffect() and addHeTiArmature() take the discarding path
    // of adopt() from here on.
    for (const Weak<Node>& layer : {_hetiNode, _outputNode, _skillPreShowNode, _effModelUpNode, _effModelDownNode}) {
        remove(layer);
    }
}

void BattleField::removeLayers() {
    // Takes the list and leaves an empty one for the next battle. Layers that terminateBattle()
    // has removed are skipped.
    for (const Weak<Node>& layer : std::exchange(_subNodes, {})) remove(layer);
}

void BattleField::cleanBattleData() {
    if (_view) _view->stopAllActions();
    _doLastKill = false;
    // The models of the units go with their layer; the root and the view stay for the next
    // prepareBattle().
    removeLayers();
    remove(_imgBg);
}

// The background

void BattleField::showBg(bool visible) {
    if (_imgBg) _imgBg->setVisible(visible);
}

void BattleField::changeBg(int sceneId) {
    // Removed here as well as in setBg(), because a scene without a picture does not get that far
    // and would keep the old one.
    remove(_imgBg);
    setBgImage(getBgImgBySceneId(sceneId));
}

void BattleField::setBgImage(const std::string& path) {
    if (!path.empty()) setBg(std::make_unique<Sprite>(std::string_view(path)));
}

void BattleField::setBg(std::unique_ptr<Node> image) {
    remove(_imgBg);
    _imgBg = _view->addChild(std::move(image), CHILD_ORDER::BG);
    _imgBg->setName("imgBg");
    _imgBg->setAnchorPoint(anchor::center);
    _imgBg->setPosition(kCenter);
    // The field fits the game window within its narrower side, and the picture must still cover the whole window.
    const Size picture = _imgBg->getBoundingBox().size() * _view->getScale();
    const Rect window = display().gameWindow();
    // How much the picture must still grow on the screen. In a 1080 x 2400 window a 720 x 1280
    // picture shows as 1080 x 1920, which gives max(1, 1.25) = 1.25. An empty picture counts as 1,
    // which avoids a division by zero.
    const float shortfall = picture.width > 0 && picture.height > 0
                                ? std::max(window.width / picture.width, window.height / picture.height)
                                : 1;
    // A picture that is already large enough is not shrunk. The example ends at 1.25 * 1.03 =
    // 1.2875.
    _imgBg->setScale(_imgBg->getScale() * std::max(shortfall, 1.F) * kShakeMargin);
}

void BattleField::playSceneEffects(const BattleScenery& scenery) {
    const int sceneId = scenery.sceneId.value_or(0);
    // The scene's own id comes first; sceneEffectId counts only when that id is absent or 0.
    const BattleSceneRow* row = config<BattleSceneRow>().find(sceneId ? sceneId : scenery.sceneEffectId.value_or(0));
    if (!row) return;
    if (!device().lowMemPhone) {
        for (const auto& [effectId, rest] : row->effects) {
            Effect& effect = *playEffectInBattleBg(effectId, "effect", true);
            // Two zeros mean looping without a rest.
            if (rest[0] > 0 || rest[1] > 0) restBetweenLoops(effect, rest[0], rest[1]);
        }
    }
    const bool inEditor = buildFlags().BATTLE_EDIT || buildFlags().BATTLE_EDIT_PLAYER;
    if (sceneId && row->effectAnimal && !inEditor) playEffectInBattleBg(*row->effectAnimal);
}

// The animation keeps looping while hidden; only its visibility changes. A drawn rest of 0 shows
// the effect again at once.
void BattleField::restBetweenLoops(Effect& effect, int shortest, int longest) {
    effect.registerCbk({AnimEventType::Complete}, guard([this, &effect, shortest, longest] {
                           effect.setVisible(false);
                           // The timer sits on the view and can outlast the effect, so the
                           // callback is bound to the effect's life.
                           const auto show = effect.guard([&effect] { effect.setVisible(true); });
                           timerAfter(rng().between(shortest, longest), show);
                       }));
}

Weak<Effect> BattleField::makeShow(const std::string& file, const std::string& action, int order, const char* name) {
    if (file.empty()) return {};
    Effect& effect = addLayer(order, name, kCenter).add<Effect>(file, false);
    // Without an action the skeleton stays hidden until playShow() shows it.
    if (action.empty()) {
        effect.setVisible(false);
    } else {
        effect.play(action);
    }
    return effect;
}

void BattleField::playBgShow(const std::string& name, bool loop, Callback<> onEnd, std::vector<ShowTrigger> events) {
    playShow(_bgShowEff, name, loop, std::move(onEnd), std::move(events));
}

void BattleField::playPreShow(const std::string& name, bool loop, Callback<> onEnd, std::vector<ShowTrigger> events) {
    playShow(_preShowEff, name, loop, std::move(onEnd), std::move(events));
}

// Each play has its own listener, which hears from that animation's start to its end and then leaves: the end of the
// animation it replaces is reported first, and may bear the same name.
void BattleField::playShow(const Weak<Effect>& show, const std::string& name, bool loop, Callback<> onEnd,
                           std::vector<ShowTrigger> events) {
    if (!show) return onEnd();
    enum class Phase { Waiting, Playing, Over };
    // The listener must remove itself, but its number is known only once it is registered, so both
    // share this cell.
    const auto handle = std::make_shared<int>();
    auto listener = [show, handle, name, onEnd, events = std::move(events),
                     phase = Phase::Waiting](const AnimEvent& event) mutable {
        if (event.animation != name) return;
        // When "idle" replaces "idle", the old End arrives while Waiting and is ignored; the new
        // Start opens the phase in which End counts.
        if (phase == Phase::Waiting && event.type == AnimEventType::Start) phase = Phase::Playing;
        if (phase != Phase::Playing) return;
        if (event.type == AnimEventType::Event) {
            const auto trigger = std::ranges::find(events, event.name, &ShowTrigger::name);
            if (trigger != events.end()) trigger->run();
        } else if (event.type == AnimEventType::End) {
            // Set before the callbacks, so that events raised by them find this play finished.
            phase = Phase::Over;
            if (show) show->delPlayCallback(*handle);
            onEnd();
        }
    };
    *handle = show->addPlayCallback(guard(std::move(listener)));
    show->setVisible(true);
    show->play(name, loop);
}

// Effects

Effect* BattleField::playEffectInBattleBg(const SpineId& effectId, std::string_view actionName, bool loop,
                                          Vec2 offset) {
    if (!_bgEffNode) return nullptr;
    const auto scope = _stage.getFieldSched().bind();
    Effect& effect = _bgEffNode->add<Effect>(effectId);
    effect.setPosition(kCenter + offset);
    effect.play(actionName, loop);
    return &effect;
}

Node& BattleField::addEffect(std::unique_ptr<Node> effect, bool upModel) {
    return adopt(upModel ? _effModelUpNode : _effModelDownNode, std::move(effect));
}

Effect& BattleField::playEffect(const SpineId& effectId, Vec2 position, bool upModel, bool loop) {
    const auto scope = _stage.getFieldSched().bind();
    auto effect = std::make_unique<Effect>(effectId);
    effect->setPosition(position);
    effect->play("effect", loop);
    // addEffect() returns the node it was given on both of its paths, so the cast holds even after
    // the battle's end.
    return static_cast<Effect&>(addEffect(std::move(effect), upModel));
}

void BattleField::playStartEffect() {
    playEffect(kStartEffect, kCenter);
    audio().playSound(kStartSound);
}

void BattleField::showEndEffect(bool win) {
    if (!win) return;
    const auto scope = _stage.getFieldSched().bind();
    addLayer(CHILD_ORDER::UI, "endEffect", kCenter).add<Effect>(kWinEffect).play();
}

void BattleField::playShake(const Shake& data) {
    // A shake that starts during another takes a displaced point for its rest. If the view was at
    // (6, 0), it is put back there first and this callback then moves it to the origin.
    shakeNode(*_view, data, _view->guard([this] { _view->setPosition({}); }));
}

void BattleField::shakeNode(Node& node, const Shake& data, Callback<> onEnd) {
    // A tag of its own lets the end of one shake leave others on the same node running.
    const int tag = ++_lastShakeTag;
    // Each move of a shake takes a frame at least, so that an interval of 0 does not spin within one.
    constexpr double kShortestMove = 1.0 / 60;
    // Without an offset nothing moves, but `onEnd` still waits for the time given.
    if (data.offX != 0 || data.offY != 0) {
        node.runAction(act::repeatForever(swing(std::max(data.interval, kShortestMove), {data.offX, data.offY})), tag);
    }
    timerAfter(data.time, node.guard([&node, tag, rest = node.getPosition(), onEnd] {
        node.stopActionByTag(tag);
        node.setPosition(rest);
        onEnd();
    }));
}

void BattleField::playShine(double seconds, Color color) {
    const auto scope = _stage.getFieldSched().bind();
    auto& flash =
        _root->addChild(std::make_unique<ColorLayer>(color.withAlpha(0), _root->getContentSize()), kShineOrder);
    flash.setAnchorPoint(anchor::center);
    // Half the time up and half down: 0.4 seconds make 0.2 and 0.2.
    flash.runAction(act::sequence(act::fadeIn(seconds / 2), act::fadeOut(seconds / 2), act::removeSelf()));
}

// Units and their skills

void BattleField::addUnit(Unit& unit) {
    // The unit hands its model over, and from here the tree owns it.
    _modelNode->addChild(unit.handOverModel());
}

void BattleField::removeUnit(Unit& unit) {
    if (unit.hasModel()) unit.getModel().removeFromParent();
}

Node& BattleField::addHeTiArmature(std::unique_ptr<Node> node, HETI_ORDER kind) {
    // Models keep the position and order they come with; the other kinds are centred and stacked
    // by kind.
    if (kind == HETI_ORDER::MODEL) return adopt(_hetiModelNode, std::move(node));
    node->setPosition({});
    node->setLocalZOrder(static_cast<int>(kind));
    return adopt(_hetiNode, std::move(node));
}

void BattleField::playZhenQiSkillPreShow(int skillId, Unit& user, Callback<> onEnd) {
    if (!user.attr().showSingleSkill) return onEnd();
    // Takes the model's id now, so that the callback does not depend on the unit half a second
    // later.
    timerAfter(kPreShowLeadIn, guard([this, skillId, model = user.getModel().getId(), onEnd] {
                   playPreShowSound(skillId);
                   _preShow->playZhenQiPreShow(skillId, model, onEnd);
               }));
}

void BattleField::playHeTiPreShow(int skillId, Unit& user, Unit& assist, Callback<> onEnd) {
    const SpineId userModel = user.getModel().getId();
    const SpineId assistModel = assist.getModel().getId();
    timerAfter(kPreShowLeadIn, guard([this, skillId, userModel, assistModel, onEnd] {
                   playPreShowSound(skillId);
                   _preShow->playHeTiPreShow(skillId, userModel, assistModel, onEnd);
               }));
}

void BattleField::playPreShowSound(int skillId) {
    const SkillRow* skill = config<SkillRow>().find(skillId);
    if (!skill || !skill->sound) return;
    // Counted from this call: a sound delay of 0.3 is heard 0.8 seconds after a pre-show was asked
    // for, because of the lead-in.
    timerAfter(skill->soundDelay, guard([sound = skill->sound] { audio().playSound(sound); }));
}

void BattleField::showTestBtns(Manager& manager, const TestButtons& which) {
    // Not made by addLayer(), so the buttons stay when the layers of a battle are removed.
    addTestButtons(_view->addChild(std::make_unique<Node>(), CHILD_ORDER::UI), manager, which);
}

}  // namespace cloudstep
