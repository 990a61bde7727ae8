// What the homeland asks of the features that stand in it: its exploration, wishing pool, farmland, pill pavilion,
// brewery, trade stall and mercenary hall. Each fills its own part from its install(); until then the homeland hears
// the neutral answers below, and the windows of a missing feature, opened by name, do not open.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/base/goods.h"
#include "platform/lifetime.h"
#include "platform/services.h"

namespace cloudstep {

struct HomelandPeers {
    struct Explore {
        // Events met on the board whose pages were not entered yet.
        std::function<bool()> hasUnseenEvents = [] { return false; };
    } tansuo;

    struct Wish {
        // Read the shown homeland's wishing pool again.
        Callback<> reread;
        // The words of a blessing; nothing for words no row has.
        std::function<std::string(int blessId)> getBlessDes = [](int) { return std::string(); };
    } wish;

    struct Farmland {
        // Read the shown homeland's farmlands again.
        Callback<> reread;
        std::function<bool()> isHaveReclaimAble = [] { return false; };
        std::function<bool()> isHaveMature = [] { return false; };
        // The farmland screen, as a visit that began there shows the friend's homeland.
        Callback<> openAfterVisit;
    } farmland;

    struct Alchemy {
        std::function<bool()> isCanExchange = [] { return false; };
        std::function<bool()> isCanCompose = [] { return false; };
    } alchemy;

    struct Brewery {
        std::function<Amount()> getLiquorFeast = [] { return Amount{0}; };
        std::function<bool()> isEntered = [] { return false; };
        // The goods that a banquet asks for.
        std::function<std::optional<GoodsId>()> banquetGoods = [] { return std::optional<GoodsId>(); };
    } brewliquor;

    struct Trade {
        // Fetch the stall of the homeland shown.
        Callback<RoleId> getTradeInfo;
        std::function<bool()> isRunOpen = [] { return false; };
    } exchange;

    // The slot of a building where a disciple of the mercenary hall may be dispatched.
    struct DispatchLook {
        bool dispatched = false;
        bool tired = false;
    };
    struct Mercenary {
        std::function<bool()> hasTired = [] { return false; };
        // Nothing while the hall cannot dispatch to that building.
        std::function<std::optional<DispatchLook>(int building)> dispatchOf = [](int) {
            return std::optional<DispatchLook>();
        };
        // Clears a tired disciple, or opens the dispatch of that building.
        Callback<int> tapDispatch;
    } juxian;
};

inline HomelandPeers& homelandPeers() {
    return service<HomelandPeers>();
}

}  // namespace cloudstep
