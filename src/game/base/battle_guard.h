// Whether a battle is under way. A mode sets it before it asks for its fight, and it stays set until the battle has
// been settled, so that a second fight cannot start and popups know to wait.
#pragma once

#include "platform/services.h"

namespace cloudstep {

class BattleGuard {
public:
    bool getIsInBatter() const { return _inBattle; }
    void seInBatter(bool inBattle) { _inBattle = inBattle; }

private:
    bool _inBattle = false;
};

inline BattleGuard& battleGuard() {
    return service<BattleGuard>();
}

}  // namespace cloudstep
