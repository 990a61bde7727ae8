#include "game/base/enter_game.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_panels.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"

namespace cloudstep {

void installExplore() {
    registerCtrl<TanSuoCtrl>("tansuo");
    addLoad(LoadStep::explore, [] { ctrl<TanSuoCtrl>().reqExploreInfo(); });
    HomelandPeers::Explore& peer = homelandPeers().tansuo;
    peer.getEventLst = [] {
        std::vector<std::int64_t> ids;
        for (const ExploreEvent& record : model<TanSuoModel>().getEventLst()) ids.push_back(*record.eventId);
        return ids;
    };
    ExplorePanels& panels = explorePanels();
    panels.add(TanSuoConst::merchant, {.unitView = std::string(unit_tansuo_pedlar.name), .showsTime = true});
    panels.add(TanSuoConst::fertileLand, {.unitView = std::string(unit_tansuo_harvest.name)});
    peer.isEnteredLuyu = [] { return model<TanSuoModel>().isEnteredLuyu(); };
}

}  // namespace cloudstep
