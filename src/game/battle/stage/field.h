// The stage of a battle: a 720 x 1280 layer with the background, the units, the effects and the texts stacked in a
// fixed order. It plays what concerns the whole scene and keeps the battle's timer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/battle/stage/location.h"
#include "ui/components/spine_id.h"

namespace cloudstep {

class Effect;
class BattleStage;
class Manager;
class PreShow;
class Unit;
struct TestButtons;

// The order of the children of the combined-skill node and of the skill pre-show node.
enum class HETI_ORDER { BG, MAIN, MODEL, PRE, UI_SHOW, SKILL_NAME };

// Runs when a scene show passes the key event of that name.
struct ShowTrigger {
    std::string name;
    Callback<> run;
};

class BattleField : public Owner {
public:
    // Makes the root view under `parent` and the field layer in it, both on the field scheduler, and
    // removes them when destroyed.
    BattleField(BattleStage& stage, Node& parent);
    ~BattleField();

    // False once the parent has left the scene.
    bool hasView() const { return static_cast<bool>(_view); }
    Node& getRootView() const { return *_root; }
    Node& getView() const { return *_view; }
    const Location& getLocation() const { return _location; }
    // Null outside a battle and after terminateBattle().
    Node* getOutputNode() const { return _outputNode.get(); }
    Node* getSkillPreShowNode() const { return _skillPreShowNode.get(); }
    static constexpr Size getViewSize() { return kFieldSize; }

    // In field time; 0 calls at once. terminateBattle() and cleanBattleData() drop what is pending.
    void timerAfter(double seconds, const Callback<>& callback);

    void prepareBattle(const BattleScenery& scenery);
    // Stops the timers and removes the effects and texts. The background and the units stay for the end layout.
    void terminateBattle();
    void cleanBattleData();

    void showBg(bool visible);
    void changeBg(int sceneId);
    void setBg(std::unique_ptr<Node> image);
    // Without such a skeleton in this battle `onEnd` is called at once.
    void playBgShow(const std::string& name, bool loop, Callback<> onEnd = {}, std::vector<ShowTrigger> events = {});
    void playPreShow(const std::string& name, bool loop, Callback<> onEnd = {}, std::vector<ShowTrigger> events = {});

    // Null outside a battle.
    Effect* playEffectInBattleBg(const SpineId& effectId, std::string_view actionName = "effect", bool loop = false,
                                 Vec2 offset = {});
    // After terminateBattle() the node is ended at once; the reference still lasts to the frame's end.
    Node& addEffect(std::unique_ptr<Node> effect, bool upModel = true);
    // Makes an effect on the field scheduler, plays "effect" and adds it.
    Effect& playEffect(const SpineId& effectId, Vec2 position, bool upModel = true, bool loop = false);
    void playStartEffect();
    void showEndEffect(bool win);
    void playShake(const Shake& data);
    void shakeNode(Node& node, const Shake& data, Callback<> onEnd = {});
    void playShine(double seconds, Color color);
    void setDoLastKill(bool running) { _doLastKill = running; }
    bool isDoLastKill() const { return _doLastKill; }

    void addUnit(Unit& unit);
    void removeUnit(Unit& unit);
    Node& addHeTiArmature(std::unique_ptr<Node> node, HETI_ORDER kind);

    // The first two call back exactly once, unless the battle is terminated meanwhile.
    void playZhenQiSkillPreShow(int skillId, Unit& user, Callback<> onEnd);
    void playHeTiPreShow(int skillId, Unit& user, Unit& assist, Callback<> onEnd);
    void playPreShowSound(int skillId);

    void showTestBtns(Manager& manager, const TestButtons& which);

private:
    Node& addLayer(int order, const char* name, Vec2 position = {});
    Node& adopt(const Weak<Node>& layer, std::unique_ptr<Node> node);
    void removeLayers();
    void setBgImage(const std::string& path);
    void playSceneEffects(const BattleScenery& scenery);
    void restBetweenLoops(Effect& effect, int shortest, int longest);
    Weak<Effect> makeShow(const std::string& file, const std::string& action, int order, const char* name);
    void playShow(const Weak<Effect>& show, const std::string& name, bool loop, Callback<> onEnd,
                  std::vector<ShowTrigger> events);

    BattleStage& _stage;
    Location _location;
    std::unique_ptr<PreShow> _preShow;
    Weak<Node> _root;
    Weak<Node> _view;
    std::vector<Weak<Node>> _subNodes;
    Weak<Node> _imgBg;
    Weak<Node> _bgEffNode;
    Weak<Node> _effModelDownNode;
    Weak<Node> _modelNode;
    Weak<Node> _effModelUpNode;
    Weak<Node> _hetiNode;
    Weak<Node> _hetiModelNode;
    Weak<Node> _outputNode;
    Weak<Node> _skillPreShowNode;
    Weak<Effect> _bgShowEff;
    Weak<Effect> _preShowEff;
    int _lastShakeTag = 1000;  // Above the tags that shaken nodes use themselves.
    bool _doLastKill = false;
};

}  // namespace cloudstep
