// What the homeland asks of the features that stand in it: its exploration, wishing pool, farmland, pill pavilion,
// brewery, trade stall and mercenary hall. Each fills its own part from its install(); until then the homeland hears
// the neutral answers below, and the windows of a missing feature, opened by name, do not open.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "platform/lifetime.h"
#include "platform/services.h"
#include "runtime/event.h"

namespace cloudstep {

struct HomelandPeers {
    struct Explore {
        // The events met on the board, by id, and whether their pages were entered since.
        std::function<std::vector<std::int64_t>()> getEventLst = [] { return std::vector<std::int64_t>(); };
        std::function<bool()> isEnteredLuyu = [] { return false; };
    } tansuo;

    struct Wish {
        // Read the shown homeland's wishing pool again.
        Callback<> reread;
        // The words of a blessing; nothing for words no row has.
        std::function<std::string(int blessId)> getBlessDes = [](int) { return std::string(); };
    } wish;

    struct Farmland {
        // Read the shown homeland's farmlands again.
        Callback<> setFarmData;
        std::function<bool()> isHaveReclaimAble = [] { return false; };
        std::function<bool()> isHaveMature = [] { return false; };
        // Some open farm lies empty.
        std::function<bool()> isHaveFarmAble = [] { return false; };
        // The farmland screen, as a visit that began there shows the friend's homeland.
        Callback<> openAfterVisit;
    } farmland;

    struct Alchemy {
        std::function<bool()> isCanExchange = [] { return false; };
        std::function<bool()> isCanCompose = [] { return false; };
        // A pill recipe was composed from its clues.
        Event<> EVENT_COMPOSE_DANFANG;
    } alchemy;

    struct Brewery {
        std::function<Amount()> getLiquorFeast = [] { return Amount{0}; };
        std::function<bool()> isEntered = [] { return false; };
        // The goods that a banquet asks for.
        std::function<std::optional<GoodsId>()> banquetGoods = [] { return std::optional<GoodsId>(); };
    } brewliquor;

    // The trade run of the player's own homeland: none under way, under way, or back with goods to collect.
    enum class RunState { none = 1, running = 2, collectable = 3 };
    struct Trade {
        // Fetch the stall of the homeland shown.
        Callback<RoleId> getTradeInfo;
        std::function<RunState()> getRunState = [] { return RunState::none; };
        // The run's end lies ahead.
        std::function<bool()> isRunCd = [] { return false; };
        // No run is under way; the trade's red dot is lit at home; the stall (at home) or the friend's has something.
        std::function<bool()> checkPaoshangFlag = [] { return false; };
        std::function<bool()> checkTongShangFlag = [] { return false; };
        std::function<bool()> checkExchangeFlag = [] { return false; };
        // Stall data arrived or a stall row changed.
        Event<> EVENT_GET_EXCHANGE_SUC;
    } exchange;

    // The disciple that the mercenary hall dispatched to a building, by speciality: 1 farmland, 2 brewery, 3 pill
    // pavilion, 4 Guanyin hall, 5 fairy lotus, 6 trade run. A `flag` of 0 is a tired disciple.
    struct Dispatch {
        int speciality = 0;
        ItemId discItemId;
        std::int64_t skillId = 0;
        int flag = 1;
    };
    struct Mercenary {
        // Nothing before the mercenary data arrives.
        std::function<std::optional<Dispatch>(int speciality)> getDispatchData = [](int) {
            return std::optional<Dispatch>();
        };
        // Some building's disciple is tired; some task is done or its reward waits.
        std::function<bool()> isPnlIConFlag = [] { return false; };
        std::function<bool()> isPnlIconTask = [] { return false; };
        // Clears a tired disciple, or opens the dispatch of that building.
        Callback<int> tapDispatch;
        // The dispatches changed.
        Event<> EVENT_UPDATA_DISPATCH;
    } juxian;
};

inline HomelandPeers& homelandPeers() {
    return service<HomelandPeers>();
}

}  // namespace cloudstep
