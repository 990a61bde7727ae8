/*
 * Keeps the line of tries current in a part that some window owns. bind stores the part, wires the
 * buy button and subscribes to number and bag changes, each of which runs fill. fill rewrites the
 * counts and restarts a one-second timer, and countDown writes the time left until nothing is due
 * and then stops that timer.
 */
#include "game/campaign/evil/views/evil_tries.h"

#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/shop_windows.h"
#include "game/campaign/evil/evil_config.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Nothing while no try is on its way.
std::optional<std::int64_t> secondsToNextTry() {
    const std::int64_t last = model<NumberModel>().getlastIntervalTimer(getEvilNumberId());
    const auto& intervals = NumberModel::getNumberCfgById(getEvilNumberId()).intervalTimeSend;
    // Without a start time or an interval there is nothing to count towards.
    if (last <= 0 || intervals.empty()) return std::nullopt;
    // With a last time of 1000 and a first interval of 600, the next try is due at 1600.
    const std::int64_t left = serverTime().diffTime(last + intervals.front());
    return left > 0 ? std::optional(left) : std::nullopt;
}

}  // namespace

void EvilTries::bind(Widget& part, std::optional<int> source) {
    _part = part;
    part.get("btnAdd").setClickFunc(guard([source] {
        // The purchase limit is checked at each press, since buying can use it up while the part
        // is open.
        if (!model<ShopModel>().isCanBuyShop(getEvilGoodsId()).canBuy) return viewMgr().showTip("已达今日购买上限");
        viewMgr().showUI(pop_good_buy,
                         {.goodsId = getEvilGoodsId(), .source = source, .fromUI = "pop_evil_checkPoint"});
    }));
    // The subscriptions go through part.guard because fill uses _part without testing it.
    model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe(part.guard([this] { fill(); }));
    model<BagModel>().EVENT_BAG_INFO_CHANGED.subscribe(part.guard([this] { fill(); }));
    fill();
}

void EvilTries::fill() {
    const NumberModel& numbers = model<NumberModel>();
    _part->get<RichText>("pnlConsum")
        .setString(fillText("剩余次数:$1/$2 (<img scale=0.4 path='$3'/>$4)",
                            numbers.getCurCountByType(getEvilNumberId()), numbers.getMaxCountByType(getEvilNumberId()),
                            iconMgr::getGoodsIconPath(getEvilGoodsId()),
                            model<BagModel>().getGoodsCountById(getEvilGoodsId())));
    // Started before countDown, which cancels it at once if no try is due. In the other order it
    // would run on to its first tick for nothing.
    timerRepeats(1, "recovery", [this] { countDown(); });
    countDown();
}

void EvilTries::countDown() {
    const std::optional<std::int64_t> left = secondsToNextTry();
    // The timer belongs to this object and not to the part, so the part may be gone when it ticks.
    if (_part) _part->get<Text>("txtNumberTime").setString(left ? countdownText(*left) : "");
    // A later change of number or bag runs fill, which starts the timer again.
    if (!left) cancelTimer("recovery");
}

}  // namespace cloudstep
