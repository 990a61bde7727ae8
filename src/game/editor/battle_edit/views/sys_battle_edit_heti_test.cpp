// A developer screen that plays a combined skill with a caster, an assistant and three targets bound to its bones.
#include "engine/scene/action.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/components/armature_heti.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The players follow their bones in steps of this delay, not on each frame.
constexpr double kBindEvery = 0.1;
constexpr double kBattleEditHetiTestSpeedStep = 0.2;
constexpr std::string_view kAction = "skill_fit";

class SysBattleEditHetiTest : public View<HeTiTestArgs> {
    void onEnter() override {
        Node& field = *_pnlBg;
        // The order matters: 0 is the caster, 1 the assistant and 2 to 4 the targets. The bone
        // names below use the same order, and play() and applySpeed() reach the first two by
        // index.
        for (const int model : {300101, 300201, 400101, 400101, 400101})
            _players.emplace_back(field.add<Armature>(model));
        _animation.emplace(args().hetiId, field);
        const Vec2 centre = field.getContentSize().center();
        // The back and front parts may be missing, so each is tested before use.
        for (Armature* part : {_animation->bg.get(), _animation->main.get(), _animation->pre.get()}) {
            if (part) part->setPosition(centre);
        }
        if (Armature* back = _animation->bg.get()) back->setLocalZOrder(0);
        Armature& main = *_animation->main;
        main.setLocalZOrder(1);
        if (Armature* front = _animation->pre.get()) front->setLocalZOrder(2);
        const std::array<std::string_view, 5> bones = {"bone_a_1", "bone_a_2", "bone_d_1", "bone_d_2", "bone_d_3"};
        for (std::size_t i = 0; i < _players.size(); ++i) {
            // bind() uses a bone's world coordinates directly as a player's position, so each
            // player has to be a child of the main part.
            _players[i]->reparent(main);
            // The targets face the casters.
            if (i >= 2) _players[i]->setFlip(true);
            // An empty name stands for a missing bone and keeps _bones the same length as
            // _players, so one index serves both.
            _bones.emplace_back(main.hasBone(bones[i]) ? bones[i] : "");
        }
        // The repeated action begins with its delay, so this first call puts the players in place
        // before the animation starts.
        bind();
        field.runAction(
            act::repeatForever(act::sequence(act::delay(kBindEvery), act::call(guard([this] { bind(); })))));
        play();
    }
    void initWidget() override { _pnlBg = widget("pnlBg"); }

    void initEventFunc() override {
        onClick("btnRestart", [this] { play(); });
        onClick("btnAdd", [this] { alterSpeed(kBattleEditHetiTestSpeedStep); });
        onClick("btnSub", [this] { alterSpeed(-kBattleEditHetiTestSpeedStep); });
        onClick("btnClose", [this] { close(); });
    }

    // A player whose bone the animation lacks stays where it is.
    void bind() {
        Armature* main = _animation ? _animation->main.get() : nullptr;
        if (!main) return;
        for (std::size_t i = 0; i < _players.size(); ++i) {
            if (_bones[i].empty() || !_players[i]) continue;
            const auto bone = main->getBoneInfo(_bones[i]);
            if (!bone) continue;
            _players[i]->setPosition({bone->worldX, bone->worldY});
            _players[i]->setRotation(bone->rotation);
        }
    }

    // The caster and the assistant play with the combined skill; the targets stand still.
    void play() {
        _animation->play(kAction, false);
        for (std::size_t i = 0; i < 2; ++i) {
            if (Armature* player = _players[i].get()) player->play(kAction, false);
        }
        // Each start sets the speed again, so a restart runs at the speed last chosen with the
        // buttons.
        applySpeed();
    }

    // Steps add up: from the initial 1, two presses of btnAdd give 1.4. The caster and assistant
    // get the same scale as the skill's parts, which keeps them in time.
    void alterSpeed(double step) {
        _speed += step;
        viewMgr().showTip(numberText(_speed));
        applySpeed();
    }

    void applySpeed() {
        for (Armature* part : {_animation->bg.get(), _animation->main.get(), _animation->pre.get()}) {
            if (part) part->setTimeScale(static_cast<float>(_speed));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            if (Armature* player = _players[i].get()) player->setTimeScale(static_cast<float>(_speed));
        }
    }

    std::optional<ArmatureHeTi> _animation;
    // The nodes belong to the scene tree, so these references don't keep them alive and later uses
    // test them for null.
    std::vector<Weak<Armature>> _players;
    std::vector<std::string> _bones;
    double _speed = 1;

    // Set in initWidget(), which has to run before onEnter() dereferences it.
    Weak<Widget> _pnlBg;
};

}  // namespace

VIEW_CLASS(sys_battle_edit_heti_test, SysBattleEditHetiTest, {.desc = "合体测试", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
