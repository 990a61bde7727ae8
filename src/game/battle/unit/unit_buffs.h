// The buffs on one unit. The server computes them; this shows their icons, effects and images, the changes they carry,
// and the holds they put on the unit.
#pragma once

#include <map>
#include <vector>

#include "game/battle/report/battle_team.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Effect;
class Unit;
struct BuffEffect;
struct BuffShowRow;

class UnitBuffs {
public:
    explicit UnitBuffs(Unit& unit) : _unit(unit) {}

    // Adding an id that is there restarts its effects and undoes its hold.
    void addBuff(int id, int confId);
    void execBuff(int id, const BuffData& data);
    void delBuff(int id, const BuffData& data);
    // Hides or shows the looping effects.
    void showBuffEffect(bool show);
    // Runs, in their order, the operations that came while the unit walked back.
    void runHeld();

private:
    // Its delayed effects are dropped when it goes.
    struct Buff : Owner {
        int id = 0;
        int confId = 0;
        const BuffShowRow* show = nullptr;
        std::vector<Weak<Effect>> effects;
    };

    bool checkDelayDoBuff(Callback<> operation);
    void showEffects(Buff& buff, const std::vector<BuffEffect>& entries);
    void showTick(Buff& buff, const BuffData& data);
    void undo(Buff& buff);
    void fly(Unit& from, Unit& to, const std::vector<BuffEffect>& entries);
    void showChange(const BuffData& data);
    void showSteal(const BuffData& data);

    Unit& _unit;
    std::map<int, Buff> _buffs;
    std::vector<Callback<>> _held;
};

}  // namespace cloudstep
