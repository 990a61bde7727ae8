// The two windows in which battles end, and the units that modes put into them. A mode registers its own:
//
//     resultUnits().victory.add(GAME_TYPED::EVIL, unit_evil_win);
//     resultUnits().defeat.add(GAME_TYPED::EVIL, unit_evil_failure);
//
// What units have in common is in result_parts.h.
#pragma once

#include <functional>
#include <map>

#include "game/base/battle_const.h"
#include "ui/view_mgr.h"

namespace cloudstep {

inline constexpr Window<> pop_fuben_win{"pop_fuben_win"};
inline constexpr Window<> pop_fuben_failure{"pop_fuben_failure"};
inline constexpr Window<> unit_fuben_win{"unit_fuben_win"};
inline constexpr Window<> unit_fuben_wintop{"unit_fuben_wintop"};  // Blank; no window embeds it.
inline constexpr Window<> unit_fuben_failure{"unit_fuben_failure"};

class ResultUnitTable {
public:
    template <class Args>
    void add(GAME_TYPED gameType, const Window<Args>& unit, const ArgsOf<Args>& args = {}) {
        _makers[gameType] = [unit, args](ViewBase& window, Node& parent) {
            embed(window, unit.name, parent, AnyRef::to(args));
        };
    }
    // False when the game type has no unit.
    bool create(GAME_TYPED gameType, ViewBase& window, Node& parent) const;

private:
    static void embed(ViewBase& window, std::string_view unit, Node& parent, AnyRef args);

    std::map<GAME_TYPED, std::function<void(ViewBase&, Node&)>> _makers;
};

struct ResultUnits {
    ResultUnitTable victory;
    // A mode without a unit here gets the campaign's.
    ResultUnitTable defeat;
};

ResultUnits& resultUnits();

}  // namespace cloudstep
