/*
 * Plugs the exploration into the registries that the rest of the game reads: main button,
 * controller, load step, homeland peers, event panels, battle settlement, red dots and the one-key
 * assistant. The load step requests the board, and its reply fills the event list that the peer
 * hooks and panels depend on. The registered lambdas look up the model or controller when they
 * run, so they hold no state of their own.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_panels.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {

void installExplore() {
    addMainButton({.key = "TanSuo2", .window = "sys_tansuo", .text = "探索", .rank = 220, .shownUntil = "XuanJing"});
    registerCtrl<TanSuoCtrl>("tansuo");
    addLoad({.name = "explore", .rank = 180}, [] { ctrl<TanSuoCtrl>().reqExploreInfo(); });
    HomelandPeers::Explore& peer = homelandPeers().tansuo;
    // Gives out plain ids, so the homeland side needs no exploration types. They come in
    // getEventLst's order, events not yet viewed first.
    peer.getEventLst = [] {
        std::vector<std::int64_t> ids;
        for (const ExploreEvent& record : model<TanSuoModel>().getEventLst()) ids.push_back(*record.eventId);
        return ids;
    };
    ExplorePanels& panels = explorePanels();
    // Panels are keyed by event kind, the same number as a record's eventType; the merchant's is
    // the one that sets showsTime.
    panels.add(TanSuoConst::merchant, {.unitView = std::string(unit_tansuo_pedlar.name), .showsTime = true});
    panels.add(TanSuoConst::fertileLand, {.unitView = std::string(unit_tansuo_harvest.name)});
    panels.add(TanSuoConst::robbers, {.unitView = std::string(unit_tansuo_robbers.name)});
    panels.add(TanSuoConst::holySpring, {.unitView = std::string(unit_tansuo_water.name)});
    panels.add(TanSuoConst::visitor, {.unitView = std::string(unit_mumingerlai.name)});
    panels.add(TanSuoConst::drinking, {.unitView = std::string(unit_jiufengzhiji.name)});
    panels.add(TanSuoConst::divination, {.unitView = std::string(unit_jichangbugua.name)});
    panels.add(TanSuoConst::swordForging, {.unitView = std::string(unit_fenghuozhujian.name)});
    panels.add(TanSuoConst::guess, {.unitView = std::string(unit_tongxiaosanjie.name)});
    // A robbers fight ends in the shared result windows; the victory shows the robber and what was taken back.
    addSettlement(GAME_TYPED::TANSU_ROBBERS, {});
    resultUnits().victory.add(GAME_TYPED::TANSU_ROBBERS, unit_tansuo_robbers_result);
    peer.isEnteredLuyu = [] { return model<TanSuoModel>().isEnteredLuyu(); };
    // The board's events decide what the homeland map suggests.
    redDotRules().watch([] {
        TanSuoModel& board = model<TanSuoModel>();
        // A reload fires the first event once, while a throw fires the second per event met, so
        // three new events run the check three times.
        board.EVENT_NUM_INFO_CHANGED.subscribe([](std::int64_t) { xuanjingCanDoSomethingRd(); });
        board.EVENT_LUYU_ADD.subscribe([] { xuanjingCanDoSomethingRd(); });
    });
    // An exploration run by the one-key assistant that met events leaves a new board.
    aidePlays().add(AideType::XJTansuo, {.afterRun = [](const M_Role::XZSRow& row) {
                        // The reload ends in setAllLst, which fires EVENT_NUM_INFO_CHANGED and so
                        // also runs the red dot check subscribed above.
                        if (row.sudId == 3) ctrl<TanSuoCtrl>().reqExploreInfo();
                    }});
}

}  // namespace cloudstep
