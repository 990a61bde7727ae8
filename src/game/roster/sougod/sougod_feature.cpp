/*
 * Wires the draw into the game: its controller, the request for its counters on loading, and the
 * red dots on the two search cards. The dots are worked out afresh by sougodRd(), which runs at
 * start-up, on changes of consumable goods, after a result's popup and on changes of the two
 * free-draw numbers.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_ctrl.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// Answers whether the card's dot changed.
bool updateCardDot(std::string_view card, SOUGODID kind, Amount enoughTickets) {
    const int dot = redDots().idOf(card, "pnlMain");
    const Amount tickets = SougodModel::getResNum(SougodModel::getTenSubscription(kind).goodsId);
    // Without a free draw, tickets alone must reach the limit: 9 leave the low search's dot dark
    // and 10 light it, while the high search needs just 1.
    const bool lit = SougodModel::isFreeDue(kind) || tickets >= enoughTickets;
    if (lit == redDots().isLit(dot)) return false;
    redDots().setRedDot(dot, lit);
    return true;
}

void sougodRd() {
    // When this check fails, both dots keep their last state.
    if (!RedDotModel::openVisible("btnJishi", sys_shop_hall)) return;
    const bool lowChanged = updateCardDot(unit_sougod_item1, SOUGODID::ONE, 10);
    const bool highChanged = updateCardDot(unit_sougod_item2, SOUGODID::TEN, 1);
    // Both results are stored first, because calling updateCardDot() inside the || would skip the
    // second card whenever the first had changed.
    if (lowChanged || highChanged) redDots().sendUpEvent();
}

void installRedDots() {
    redDotRules().startUp.add({.name = "sougodRd", .rank = 390}, [] { sougodRd(); });
    redDotRules().goods.add({GoodsType::CONSUME}, {.name = "sougodRd", .rank = 60}, [] { sougodRd(); });
    redDotRules().watch([] {
        model<SougodModel>().EVENT_COUNT_CHANGE.subscribe([] { sougodRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            if (info.numberType == NumberType::NUM_SOUGOD1 || info.numberType == NumberType::NUM_SOUGOD2) sougodRd();
        });
    });
}

}  // namespace

void installSougod() {
    registerCtrl<SougodCtrl>("sougod");
    addLoad({.name = "sougod", .rank = 80}, [] { ctrl<SougodCtrl>().reqSearchgodInfo(); });
    installRedDots();
}

}  // namespace cloudstep
