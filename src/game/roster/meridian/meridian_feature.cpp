/*
 * Plugs the meridians into the rest of the game: registers the controller, asks for the records
 * during loading, and fills hooks that other modules call for a disciple's level, red point,
 * current and next node, window and refund. The hooks look up the model at each call, so they
 * answer from the records held at that moment.
 */
#include "game/base/disciple/meridian_hooks.h"
#include "game/base/enter_game.h"
#include "game/base/windows/meridian_windows.h"
#include "game/inventory/bag/fast_use.h"
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

std::optional<MeridianNode> nodeAt(int node) {
    // Without this test getMeridianStr would describe an id that has no row as a place in the base
    // meridian.
    if (!MeridianModel::getNodeById(node)) return std::nullopt;
    const MeridianPlace place = MeridianModel::getMeridianStr(node);
    return MeridianNode{place.levelName, place.meridianName, place.acupoint, place.index};
}

}  // namespace

void installMeridian() {
    registerCtrl<MeridianCtrl>("meridian");
    addLoad({.name = "meridian", .rank = 330}, [] { ctrl<MeridianCtrl>().getData(); });
    service<MeridianHooks>().getMeridianLevelByDiscId = [](ItemId disciple) {
        return model<MeridianModel>().getMeridianLevelByDiscId(disciple);
    };
    service<LineupHooks>().checkRedPoint = [](ItemId disciple) {
        return model<MeridianModel>().checkRedPoint(disciple);
    };
    MeridianFacts& facts = service<MeridianFacts>();
    facts.current = [](ItemId disciple) {
        return nodeAt(static_cast<int>(model<MeridianModel>().getMeridianInfoByDiscId(disciple).node));
    };
    facts.next = [](ItemId disciple) -> std::optional<MeridianNode> {
        // Empty at the end of the chain; a disciple who has not started gets the first node.
        const MeridianNodeRow* next =
            MeridianModel::getNextNode(static_cast<int>(model<MeridianModel>().getMeridianInfoByDiscId(disciple).node));
        return next ? nodeAt(next->id) : std::nullopt;
    };
    facts.show = [](ItemId disciple) { viewMgr().showUI(sys_meridian_main, {.itemId = disciple}); };
    model<RecycleModel>().addDiscipleRefund(
        [](const Item& disciple) { return model<MeridianModel>().spentOn(disciple); });
}

}  // namespace cloudstep
