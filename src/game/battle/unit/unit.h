// One fighter on the field, built from a member of the report. Everything that the battle shows about a fighter goes
// through its unit, which computes nothing of the fight.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/report/battle_team.h"
#include "game/battle/unit/unit_const.h"
#include "game/battle/unit/unit_model.h"

namespace cloudstep {

class ActionCtrl;
class Camp;
class BattleStage;
class UnitBuffs;

struct UnitAttr {
    UnitId uid;
    std::int64_t confId = 0;
    bool isLead = false;
    std::string name;
    int quality = 1;
    Color qualityColor;
    PosId posId;
    int xinFa = 0;
    bool showSingleSkill = false;
    std::vector<std::int64_t> preshowAttrAdd;

    // Change these through the unit, which redraws the head bar. Healing may take hp above hpmax.
    std::int64_t hp = 0;
    std::int64_t hpmax = 0;
    std::int64_t shield = 0;
    std::int64_t chi = 0;
    // Whatever else the report lists, by name.
    std::map<std::string, std::int64_t> others;

    bool isDeading = false;       // The death animation has begun and not ended.
    bool usedDeadAction = false;  // It has been played for the present death, so a die only fades.
    bool after_pk_in_moveback = false;
};

class Unit : public Owner {
public:
    Unit(BattleStage& stage, Camp& camp, const BattleMember& member);
    ~Unit();

    UnitId getUId() const { return _attr.uid; }
    void setUId(UnitId uid) { _attr.uid = uid; }
    UnitAttr& attr() { return _attr; }
    const UnitAttr& attr() const { return _attr; }
    bool isAttacker() const;
    bool isDefender() const { return !isAttacker(); }
    Camp& getCamp() const { return _camp; }
    BattleStage& getStage() const { return _stage; }
    // Throws once the model has left the field.
    UnitModel& getModel() const { return *_model; }
    bool hasModel() const { return static_cast<bool>(_model); }
    // The unit holds its model only until the field takes it.
    std::unique_ptr<UnitModel> handOverModel() { return std::move(_newModel); }

    bool isComeUp() const { return _comeUp; }
    void setComeUp(bool comeUp) { _comeUp = comeUp; }
    // Where its last death began; where it stands when it has not died.
    Vec2 getDiePos() const { return _diePos.value_or(getPosition()); }
    void setDiePos(Vec2 position) { _diePos = position; }
    Vec2 getChuanGongPos() const { return _chuanGongPos.value_or(getPosition()); }
    void setChuanGongPos(Vec2 position) { _chuanGongPos = position; }
    const std::vector<Vec2>& getPosStack() const { return _posStack; }
    void setPosStack(std::vector<Vec2> stack) { _posStack = std::move(stack); }
    int getOriginTeamIdx() const { return _originTeamIdx; }
    void setOriginTeamIdx(int teamIdx) { _originTeamIdx = teamIdx; }

    void updateAttrs(const std::vector<MemberAttr>& attributes);
    void reloadAttr();
    std::int64_t getHp() const { return _attr.hp; }
    std::int64_t getShield() const { return _attr.shield; }
    std::int64_t getZhenQi() const { return _attr.chi; }
    void setHp(std::int64_t value);
    void setHpMax(std::int64_t value);
    void setShield(std::int64_t value);
    void setZhenQi(std::int64_t value);
    // The first two do nothing while the camp's hp is locked. None goes below 0.
    void alterHp(std::int64_t change);
    void alterShield(std::int64_t change);
    void alterZhenQi(std::int64_t change);
    // Fills the hp; the animation is runReborn().
    void reborn() { setHp(_attr.hpmax); }

    void showHurt(const DamageSegment& segment);
    void showAllHurt(std::int64_t total);
    void showShieldsData(std::int64_t change) { alterShield(change); }
    void showZhenQiData(std::int64_t change);
    // Both tell whether they showed anything.
    bool showXinFa();
    bool showAttrAdd(int number);
    void showHeadUI(bool show, double seconds = 0) { getModel().showHeadUI(show, seconds); }
    void showShadow(bool show) { getModel().showShadow(show); }
    void showBuffEffect(bool show);

    void setPosition(Vec2 position) { getModel().setPosition(position); }
    Vec2 getPosition() const { return getModel().getPosition(); }
    void pushPosition() { _posStack.push_back(getPosition()); }
    std::optional<Vec2> popPosition();
    // A new move replaces one under way, whose listeners are still told of a move's end.
    void runMove(Vec2 point, Callback<> onEnd = {}, double speed = unit_const::MOVE_SPEED);
    void runMoveOff(Vec2 offset, Callback<> onEnd, double seconds, bool backToStart = false);
    void hitMoveOff(Vec2 offset, double seconds, bool backToStart) { runMoveOff(offset, {}, seconds, backToStart); }
    // Gives the handle for unregisterMoveListen().
    int registerMoveListen(Callback<> listener, bool once = true);
    void unregisterMoveListen(int handle);
    void moveToTop(int extra = 0);
    void moveTopBack();

    void runNoWait(std::string_view animation, bool loop = false);
    void idle() { runNoWait("stand", true); }
    // An empty animation plays none.
    void hit(std::string_view animation, double recoverSeconds);
    // Both complete at once, while their animation goes on.
    void runDie(Callback<> onDone = {});
    void runReborn(Callback<> onDone = {});
    // Calls back when "death" has ended; at once, clearing `isDeading`, when it is not really running.
    void afterDeath(Callback<> onEnd);
    void stopAction();

    // While the unit walks back to its slot these three are held until it arrives.
    void addBuff(int id, int confId, const BuffData& data);
    void execBuff(int id, const BuffData& data);
    void delBuff(int id, const BuffData& data);
    void afterPkWillMoveBack() { _attr.after_pk_in_moveback = true; }
    void afterPkMoveBacked();

private:
    struct MoveListener {
        int handle;
        Callback<> call;
        bool once;
    };

    void loadAttr(const BattleMember& member);
    void storeAttrs(const std::vector<MemberAttr>& attributes);
    bool checkHarmless(const DamageSegment& segment, std::string_view complaint) const;
    void onMoveEnd();

    BattleStage& _stage;
    Camp& _camp;
    BattleMember _member;
    UnitAttr _attr;
    std::unique_ptr<UnitModel> _newModel;
    Weak<UnitModel> _model;
    std::unique_ptr<ActionCtrl> _actions;
    std::unique_ptr<UnitBuffs> _buffs;
    std::vector<MoveListener> _moveListeners;
    std::vector<Vec2> _posStack;
    std::optional<Vec2> _diePos;
    std::optional<Vec2> _chuanGongPos;
    std::optional<int> _lastZOrder;
    int _lastHandle = 0;
    int _originTeamIdx = 1;
    bool _comeUp = false;
};

}  // namespace cloudstep
