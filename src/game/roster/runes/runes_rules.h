// How the rune screens order and filter runes, and what feeding one would bring.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "game/base/windows/runes_windows.h"

namespace cloudstep {

inline constexpr int kRuneDrawLevels = 5;
inline constexpr NumberType kFreeRuneDraws{208};

using RuneIds = std::vector<ItemId>;

// The quality tabs count from 1: all, green, blue, purple, and orange with red. The first has no list.
std::optional<std::vector<int>> qualitiesOfTab(int tab);

// The worn first, then by quality and level.
RuneIds runesInBag(int tab);

// The attributes of the runes in the grid's other slots: no grid wears two of one.
std::vector<int> attrsBesideSlot(const RunesChooseArgs& slot);
// The worn first, and last those of an attribute that the grid has already.
RuneIds runesForSlot(const RunesChooseArgs& slot, int tab, bool hideWorn);

// "45级解锁", or "即将开启" for a system without a level.
std::string unlockText(SystemId system);

// What the player has chosen to feed to one rune.
class RuneFeeding {
public:
    RuneFeeding() = default;
    explicit RuneFeeding(ItemId runeId);

    bool isTopLevel() const { return !_cost; }
    // The bar: what the present level takes, and what it would hold with the choice.
    Amount cost() const { return _cost.value_or(0); }
    Amount exp() const { return _levelExp + added(); }
    Amount added() const { return _runeExp + _pureExp.value_or(0); }
    int levelsGained() const;

    // The unworn runes up to purple, the poorest first.
    const RuneIds& candidates() const { return _candidates; }
    const RuneIds& chosen() const { return _chosen; }
    bool isChosen(ItemId itemId) const;
    void toggle(ItemId itemId);
    // Chooses runes below purple until the level is full.
    void autoAdd();

    // Rune experience: as much as the level still lacks when it is chosen.
    std::optional<Amount> pureExp() const { return _pureExp; }
    void togglePureExp();

private:
    int _quality = 0;
    std::int64_t _level = 0;
    std::optional<Amount> _cost;
    Amount _levelExp = 0;
    Amount _runeExp = 0;
    std::optional<Amount> _pureExp;
    RuneIds _candidates;
    RuneIds _chosen;
};

// From that level to the next; nothing at the top.
std::optional<Amount> runeLevelCost(int quality, std::int64_t level);
// All the experience that the levels below this one took.
Amount runeExpBelow(int quality, std::int64_t level);

}  // namespace cloudstep
