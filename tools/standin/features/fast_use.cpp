// What each kind of level-up item does to its target.
#include "game/inventory/bag/fast_use.h"

#include "pb/errors/bag.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// The kinds differ only in `raise`, which edits the levels in the record and does nothing else.
// The check before it and the updates after it are the same for each.
void raiseBy(FastUseType kind, void (*raise)(Player&, Item&)) {
    onUpLevelItem(kind, [kind, raise](Player& player, Item& target) {
        require(canRaise(kind, target, levelOf(player)), BagError::targetCanNotUse);
        raise(player, target);
        // The attributes are worked out before the push, so that the record sent out holds those
        // of the new level.
        updateAttrs(target);
        pushItem(player, target);
        refreshLineup(player);
    });
}

}  // namespace

STANDIN_FEATURE(fast_use) {
    raiseBy(FastUseType::exp, [](Player&, Item& target) {
        ++target.discipleData.level;
        target.discipleData.isNew = false;
    });
    // This sets the level instead of adding to it: a role at level 30 brings the piece to 60.
    raiseBy(FastUseType::equipQH, [](Player& player, Item& target) { target.equipData.level = 2 * levelOf(player); });
    raiseBy(FastUseType::equipSX, [](Player&, Item& target) { ++target.equipData.starLv; });
    raiseBy(FastUseType::equipZS, [](Player&, Item& target) { ++target.discipleData.quenchLv; });
    raiseBy(FastUseType::daofa, [](Player&, Item& target) { ++target.daofaData.level; });
}

}  // namespace cloudstep::standin
