// The disciple draw: its costs, counters and pools, and the result that waits for the ritual to end.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/roster/sougod/sougod_config.h"
#include "game/roster/sougod/sougod_const.h"
#include "pb/searchgod.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct GoodsRow;

using DrawRequest = M_Searchgod::SearchRequest;

// A draw's result, to be shown in the popup of one draw or of ten.
struct DrawShown {
    std::vector<GoodsId> list;
    SOUGODID searchType;
    bool single = false;
};

class SougodModel : public ModelBase {
public:
    // A result's popup has opened.
    Event<> EVENT_COUNT_CHANGE;
    // A draw has ended without a result.
    Event<> EVENT_DRAW_FAILED;
    Event<> EVENT_CLEAR_TIME;

    void setSearchGodInfo(const M_Searchgod::SearchgodInfo& info);
    // The draws made of that kind; 0 while they are unknown.
    std::int64_t getCount(SOUGODID kind) const;
    // From 10 down to 1.
    std::int64_t getDrawsToPity() const;

    static NumberType getFreeNumberId(SOUGODID kind) { return rowOf(kind).freeNumberId; }
    static GoodsAmount getSubscription(SOUGODID kind) { return rowOf(kind).subscription; }
    static GoodsAmount getTenSubscription(SOUGODID kind = SOUGODID::TEN) { return rowOf(kind).tenSubscription; }
    static GoodsAmount getGetGoods(SOUGODID kind) { return rowOf(kind).getGoods; }
    // What the draw would take now, unless it is free.
    static GoodsAmount getCost(SOUGODID kind, bool tenDraw);
    static Amount getResNum(GoodsId goodsId);
    static bool canPay(const GoodsAmount& cost) { return getResNum(cost.goodsId) >= cost.amount; }

    // Whether a free try is at hand and no interval runs.
    static bool isFree(SOUGODID kind);
    // The low search's free draws that are left today, those still to be granted included.
    static Amount getFreeCount();
    // As isFree(), but the low search goes by that count.
    static bool isFreeDue(SOUGODID kind);
    // Nothing while no interval runs.
    static std::optional<std::int64_t> getSecondsToFree(SOUGODID kind);

    // The draws started so far, of both kinds.
    static std::int64_t getDrawTotal();
    static void setDrawTotal(std::int64_t total);
    // Whoever has drawn that often is spared the ritual and the introductions.
    static bool skipsEffects(std::int64_t drawTotal);

    // The day's lucky hexagram, 1 to 8. It only decorates.
    static int getDivination();
    // The drawable disciples, one quality after the other.
    std::vector<const GoodsRow*> getDisConf(const std::vector<int>& qualities);

    // The controller's side of a draw. A result that was asked for before its reply came answers true: it is due.
    void beginDraw();
    bool setDateGood(const M_Searchgod::SearchResult& result, const DrawRequest& request);
    void failDraw();

    // The held result, once, counted in its kind's total; while the reply is still under way none, and the reply
    // will be due.
    std::optional<DrawShown> takeResult();
    // Sends a rare enough disciple to the marquee.
    static void announce(GoodsId disciple);
    void setClearTime() { EVENT_CLEAR_TIME.fire(); }

private:
    struct HeldResult {
        std::vector<GoodsId> list;
        DrawRequest request;
    };

    static const SearchGodRow& rowOf(SOUGODID kind) { return config<SearchGodRow>().at(kind); }

    std::map<SOUGODID, std::int64_t> _counts;
    std::map<int, std::vector<const GoodsRow*>> _pools;
    std::optional<HeldResult> _held;
    bool _awaitsReply = false;
    bool _showsOnReply = false;
};

}  // namespace cloudstep
