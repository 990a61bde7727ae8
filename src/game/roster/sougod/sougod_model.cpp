/*
 * Holds the draw counters, the pools of drawable disciples and the one result that waits to be
 * shown, and works out costs and free draws from the config rows and the role, bag and number
 * models. A draw runs through beginDraw(), then setDateGood() or failDraw(), and takeResult()
 * hands its result over once. _awaitsReply and _showsOnReply remember whether the screen asked
 * before the reply came. The draw total and the day's hexagram are kept as user variables instead.
 */
#include "game/roster/sougod/sougod_model.h"

#include "game/base/windows/sougod_windows.h"
#include "game/social/chat/marquee.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

constexpr auto kDrawTotalKey = "sougodtimescount";
constexpr int kDrawMarquee = 5;

}  // namespace

void SougodModel::setSearchGodInfo(const M_Searchgod::SearchgodInfo& info) {
    _counts.clear();
    int kind = 0;
    // The list names no kinds: its first number goes to kind 1, the second to kind 2, and so on.
    // Kinds beyond its end stay absent, and getCount() answers 0 for them.
    for (const std::int64_t count : info.countData) _counts[static_cast<SOUGODID>(++kind)] = count;
}

std::int64_t SougodModel::getCount(SOUGODID kind) const {
    return _counts.contains(kind) ? _counts.at(kind) : 0;
}

std::int64_t SougodModel::getDrawsToPity() const {
    // After 23 high draws this gives 10 - 3 = 7. After 20 it gives 10, not 0, since a new round
    // has begun.
    return SougodConst::kPityDraws - getCount(SOUGODID::TEN) % SougodConst::kPityDraws;
}

GoodsAmount SougodModel::getCost(SOUGODID kind, bool tenDraw) {
    return rowOf(kind).costOf(tenDraw, getResNum);
}

Amount SougodModel::getResNum(GoodsId goodsId) {
    // Role resources are counted by the role model, and everything else by the bag.
    if (RoleModel::isRoleRes(goodsId)) return model<RoleModel>().getResNum(goodsId);
    return model<BagModel>().getGoodsCountById(goodsId);
}

bool SougodModel::isFree(SOUGODID kind) {
    // The ! asks whether the optional is empty, not whether its seconds are 0. An interval that
    // has run down to 0 still blocks the free draw until its start time is cleared.
    return !getSecondsToFree(kind) && model<NumberModel>().getCurCountByType(getFreeNumberId(kind)) > 0;
}

Amount SougodModel::getFreeCount() {
    const NumberType type = getFreeNumberId(SOUGODID::ONE);
    const NumberInfo* info = model<NumberModel>().getNumberInfoByType(type);
    // With a daily limit of 5, 2 free draws in hand and 3 already granted, 5 + 2 - 3 = 4 are left.
    return info ? NumberModel::getNumberCfgById(type).maxIntervalSend + info->freeNumber - info->intervalSend : 0;
}

bool SougodModel::isFreeDue(SOUGODID kind) {
    return kind == SOUGODID::ONE ? !getSecondsToFree(kind) && getFreeCount() > 0 : isFree(kind);
}

std::optional<std::int64_t> SougodModel::getSecondsToFree(SOUGODID kind) {
    const NumberType type = getFreeNumberId(kind);
    const std::int64_t began = model<NumberModel>().getlastIntervalTimer(type);
    if (began == 0) return std::nullopt;
    const std::vector<std::int64_t>& interval = NumberModel::getNumberCfgById(type).intervalTimeSend;
    // An interval of 600 seconds that began at 1000 has 400 left at 1200. The answer turns
    // negative once the time is over but the start is still set.
    return began + (interval.empty() ? 0 : interval.front()) - model<RoleModel>().getServerTime();
}

std::int64_t SougodModel::getDrawTotal() {
    return variables().getUserVar(kDrawTotalKey).asInt(0);
}

void SougodModel::setDrawTotal(std::int64_t total) {
    variables().setUserVar(kDrawTotalKey, total);
}

bool SougodModel::skipsEffects(std::int64_t drawTotal) {
    return drawTotal >= commonConfig<std::int64_t>("skipSearchGodEffect");
}

int SougodModel::getDivination() {
    const std::string key = "sougod" + serverTime().getTimeStr("%d", model<RoleModel>().getServerTime());
    const auto kept = static_cast<int>(variables().getUserVar(key).asInt(0));
    // An unset variable reads as 0 and falls outside 1 to 8, so it leads to a new number, which is
    // then kept under the day's key.
    if (kept >= 1 && kept <= SougodConst::kHexagrams) return kept;
    const int drawn = rng().between(1, SougodConst::kHexagrams);
    variables().setUserVar(key, drawn);
    return drawn;
}

std::vector<const GoodsRow*> SougodModel::getDisConf(const std::vector<int>& qualities) {
    // The pools are filled on the first call and kept. They point into the config table, so its
    // rows must stay where they are.
    if (_pools.empty()) {
        const auto leaders = commonConfig<std::vector<GoodsId>>("leadingIds");
        for (const GoodsRow& row : config<GoodsRow>()) {
            const bool isLeader = std::find(leaders.begin(), leaders.end(), row.id) != leaders.end();
            if (row.goodsType == GoodsType::DISCIPLE && !isLeader) _pools[row.quality].push_back(&row);
        }
    }
    std::vector<const GoodsRow*> rows;
    // A quality without disciples adds nothing, and one that is listed twice adds its rows twice.
    for (const int quality : qualities) rows.insert(rows.end(), _pools[quality].begin(), _pools[quality].end());
    return rows;
}

void SougodModel::beginDraw() {
    // A result of an earlier draw that was never shown is dropped here, uncounted.
    _held.reset();
    _awaitsReply = true;
    _showsOnReply = false;
}

bool SougodModel::setDateGood(const M_Searchgod::SearchResult& result, const DrawRequest& request) {
    if (result.list.empty()) {
        failDraw();
        return false;
    }
    _held = HeldResult{result.list, request};
    _awaitsReply = false;
    // Answers the flag and clears it in one step, so that one early request opens one popup.
    return std::exchange(_showsOnReply, false);
}

void SougodModel::failDraw() {
    _held.reset();
    _awaitsReply = false;
    _showsOnReply = false;
    // Fired last, when the draw's state is already cleared, so a listener may begin a new draw.
    EVENT_DRAW_FAILED.fire();
}

std::optional<DrawShown> SougodModel::takeResult() {
    // Must come before the early return: this is how a request made ahead of the reply is
    // remembered. With no reply under way it clears the flag.
    _showsOnReply = _awaitsReply;
    if (!_held) return std::nullopt;
    HeldResult result = *std::exchange(_held, std::nullopt);
    const SOUGODID kind = result.request.searchType;
    const bool single = result.request.searchTimes == SougodConst::kSingleDraw;
    // Nothing updates the counters until the next login, and the pity text must stay true.
    if (kind == SOUGODID::TEN) _counts[kind] += single ? 1 : 10;
    // The cards of a ten-draw are dealt in a random order, not in that of the reply.
    if (!single) rng().shuffle(result.list);
    return DrawShown{std::move(result.list), kind, single};
}

void SougodModel::announce(GoodsId disciple) {
    const MarqueeRow& row = config<MarqueeRow>().at(kDrawMarquee);
    const GoodsRow& goods = config<GoodsRow>().at(disciple);
    // extraData is the lowest quality that is announced.
    if (goods.quality < row.extraData) return;
    const RoleModel& role = model<RoleModel>();
    showGuildMarqueeTip({.infoConf = &row,
                         .sendRoleInfo = {role.getName(), role.getRoleQuality()},
                         .maqueeData = {{goods.name, goods.quality}}});
}

}  // namespace cloudstep
