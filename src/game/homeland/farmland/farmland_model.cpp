/*
 * Answers questions about the plots and adds up the rewards of a harvest run. The plots themselves
 * live in XuanJingModel: this code reads them through shownLands, writes them with replacePlot and
 * then fires an event for the views. Only the friend list and the run's count and sums are kept
 * here. A run starts with setOnkeyNum, and countDown hands out the total once the last harvest is
 * accounted for.
 */
#include "game/homeland/farmland/farmland_model.h"

#include <algorithm>
#include <cstdlib>

#include "game/base/goods/bag_config.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

using FarmLandConst::kFarms;
using FarmLandConst::kGodFarm;

// The homeland on show, which during a visit is the friend's; getSelfSeededGodFarm reads the
// player's own record instead.
const std::optional<M_Homeland::Farmlands>& shownLands() {
    return model<XuanJingModel>().getFarmLands();
}

std::vector<Plot> farmsOf(const std::optional<M_Homeland::Farmlands>& lands) {
    if (!lands) return {};
    return *lands->farms;
}

// The farms in list order up to the first gap in their numbers, as the counting rules walk them.
std::vector<Plot> countedFarms() {
    std::vector<Plot> counted;
    for (const Plot& farm : farmsOf(shownLands())) {
        // Farms numbered 1, 2, 4 give two entries, and a list that starts at 2 gives none.
        if (*farm.idx != static_cast<std::int64_t>(counted.size()) + 1) break;
        counted.push_back(farm);
    }
    return counted;
}

// Adds up by goods id, so 3 and then 2 of the same goods become one entry of 5.
void addTo(std::map<GoodsId, Amount>& totals, const std::vector<Goods>& goods) {
    for (const Goods& entry : goods) totals[*entry.goodsId] += *entry.count;
}

GoodsAmounts amountsOf(const std::map<GoodsId, Amount>& totals) {
    GoodsAmounts amounts;
    for (const auto& [goodsId, amount] : totals) amounts.push_back({goodsId, amount});
    return amounts;
}

}  // namespace

std::int64_t farmlandNow() {
    return serverTime().getTimeRoundedUp();
}

// Runs from 0 to 1. A span of zero or less counts as fully grown, which also avoids a division by
// zero.
double growthRatio(const Plot& plot, std::int64_t now) {
    const std::int64_t span = *plot.matureTime - *plot.startTime;
    if (span <= 0) return 1;
    return std::clamp(static_cast<double>(now - *plot.startTime) / static_cast<double>(span), 0.0, 1.0);
}

// Rounds up to whole percent in integers. With a span of 300, 96 grown gives 32 and 97 gives (9700
// + 299) / 300 = 33, so the growing stage starts at 97.
int growthPercent(const Plot& plot, std::int64_t now) {
    const std::int64_t span = *plot.matureTime - *plot.startTime;
    if (span <= 0) return 100;
    const std::int64_t grown = std::clamp<std::int64_t>(now - *plot.startTime, 0, span);
    return static_cast<int>((grown * 100 + span - 1) / span);
}

// Tells whether something visible changed between two readings of the clock: the plant matured,
// its next event came or it reached the growing share.
bool passesMoment(const Plot& plot, std::int64_t previous, std::int64_t now) {
    if (!plot.matureTime.has() || now <= previous) return false;
    // Open at the start and closed at the end, so that back-to-back readings report a moment once:
    // 105 belongs to 100..105 and not to 105..110.
    const auto falls = [previous, now](std::int64_t moment) { return previous < moment && moment <= now; };
    if (falls(*plot.matureTime)) return true;
    if (plot.nextEventTime.has() && falls(*plot.nextEventTime)) return true;
    const int before = growthPercent(plot, previous);
    return before < FarmLandConst::kGrowingPercent && growthPercent(plot, now) >= FarmLandConst::kGrowingPercent;
}

// Leaves out a part that is zero: 45 gives minutes only, 120 gives 2 hours, 135 gives 2 hours 15
// minutes.
std::string seedGrowText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0) return fillText("$1分钟", minutes);
    if (rest == 0) return fillText("$1小时", hours);
    return fillText("$1小时$2分钟", hours, rest);
}

std::string helpTipText(std::int64_t oldMature, std::int64_t newMature, std::int64_t now, std::int64_t value) {
    // A plant cannot be sped up by more than the time it still had. With old 10000, new 2000 and
    // now 6400, the smaller of 8000 and 3600 counts, which reads as 1 hour 0 minutes; odd seconds
    // are dropped.
    const std::int64_t shortened = std::min(std::llabs(oldMature - newMature), std::llabs(oldMature - now));
    const std::int64_t hours = shortened / 3600;
    const std::int64_t minutes = shortened % 3600 / 60;
    if (hours == 0) return fillText("植物成熟缩短时间$1分,增加情谊值$2", minutes, value);
    return fillText("植物成熟缩短时间$1时$2分,增加情谊值$3", hours, minutes, value);
}

// Once its system is open, a god farm without a seed entry gets seed 0. The entry has to exist,
// because isLandReclaim takes its mere presence as reclaimed.
void FarmLandModel::onEnterGame() {
    if (!model<OpenModel>().systemIsOpen(plotSystem(kGodFarm))) return;
    const auto& lands = shownLands();
    Plot godFarm = lands && lands->godFarm.has() ? *lands->godFarm : Plot{};
    if (lands && lands->godFarm.has() && godFarm.seedId.has()) return;
    if (!godFarm.seedId.has()) godFarm.seedId = GoodsId{0};
    model<XuanJingModel>().replacePlot(godFarm);
}

void FarmLandModel::setOpenLand() {
    XuanJingModel& homeland = model<XuanJingModel>();
    const OpenModel& openings = model<OpenModel>();
    for (int idx = 1; idx <= kGodFarm; ++idx) {
        if (!openings.systemIsOpen(plotSystem(idx))) continue;
        std::optional<Plot> plot = getIndexFarm(idx);
        // A plot that already has a seed entry, even 0, is left alone, so running this again does
        // not wipe a growing plant.
        if (plot && plot->seedId.has()) continue;
        if (!plot) plot.emplace();
        // The god farm goes to replacePlot without a number, as it does in setGodFarmingData and
        // setHarvestGodFarm.
        if (idx != kGodFarm) plot->idx = idx;
        plot->seedId = GoodsId{0};
        homeland.replacePlot(*plot);
    }
    EVENT_LAND_OPEN.fire();
}

// Finds a farm by its number, not its place in the list, and the god farm in its own field. The
// result is a copy: a change to it counts only after replacePlot.
std::optional<Plot> FarmLandModel::getIndexFarm(int idx) const {
    const auto& lands = shownLands();
    if (!lands) return std::nullopt;
    if (idx == kGodFarm) return lands->godFarm.has() ? std::optional(*lands->godFarm) : std::nullopt;
    for (const Plot& farm : *lands->farms) {
        if (farm.idx == idx) return farm;
    }
    return std::nullopt;
}

// False for an empty plot, which has no mature time; the mature moment itself already counts.
bool FarmLandModel::getMature(int idx) const {
    const std::optional<Plot> plot = getIndexFarm(idx);
    return plot && plot->matureTime.has() && *plot->matureTime <= farmlandNow();
}

bool FarmLandModel::isHaveMatureSelf() const {
    for (int idx = 1; idx <= kFarms; ++idx) {
        if (getMature(idx)) return true;
    }
    return false;
}

bool FarmLandModel::isHaveMature() const {
    return isHaveMatureSelf() || getMature(kGodFarm);
}

// Empty when nothing grows there. Before maturity, 32 percent is still Stage1 and 33 is Stage2.
std::optional<FarmLandConst::STAGE> FarmLandModel::getStage(int idx) const {
    const std::optional<Plot> plot = getIndexFarm(idx);
    if (!plot || !plot->matureTime.has()) return std::nullopt;
    const std::int64_t now = farmlandNow();
    if (*plot->matureTime < now) return FarmLandConst::STAGE::Stage3;
    return growthPercent(*plot, now) < FarmLandConst::kGrowingPercent ? FarmLandConst::STAGE::Stage1
                                                                      : FarmLandConst::STAGE::Stage2;
}

// The god farm is never reclaimed by hand, so its presence is enough; a farm needs its open flag,
// and a missing flag means no.
bool FarmLandModel::isLandReclaim(int idx) const {
    const std::optional<Plot> plot = getIndexFarm(idx);
    if (idx == kGodFarm) return plot.has_value();
    return plot && plot->open.orElse(false);
}

// A missing god farm reads as seed 0, a missing farm as no answer at all.
std::optional<GoodsId> FarmLandModel::getPlantSeedId(int idx) const {
    const std::optional<Plot> plot = getIndexFarm(idx);
    if (idx == kGodFarm) return plot ? *plot->seedId : GoodsId{0};
    if (!plot) return std::nullopt;
    return *plot->seedId;
}

// The place of the first farm without a seed, counted from 1. If all are planted it is the next
// place, at most 8: three planted farms give 4, eight give 8.
int FarmLandModel::getPlantNum() const {
    const std::vector<Plot> farms = farmsOf(shownLands());
    for (size_t place = 0; place < farms.size(); ++place) {
        if (!*farms[place].seedId) return static_cast<int>(place) + 1;
    }
    return std::min(static_cast<int>(farms.size()) + 1, kFarms);
}

// True for a farm whose system is open but which is not reclaimed yet. The god farm is turned away
// by the range check.
bool FarmLandModel::isShowReclaimNum(int idx) const {
    if (idx < 1 || idx > kFarms || !model<OpenModel>().systemIsOpen(plotSystem(idx))) return false;
    const std::optional<Plot> plot = getIndexFarm(idx);
    return plot && !plot->open.orElse(false);
}

bool FarmLandModel::isHaveReclaimAble() const {
    for (int idx = 1; idx <= kGodFarm; ++idx) {
        if (isShowReclaimNum(idx)) return true;
    }
    return false;
}

// The number of the next farm to reclaim: three reclaimed give 4.
int FarmLandModel::getReclaimNum() const {
    const std::vector<Plot> farms = countedFarms();
    const auto reclaimed = std::ranges::count_if(farms, [](const Plot& farm) { return farm.open.orElse(false); });
    return static_cast<int>(reclaimed) + 1;
}

// Looks for a reclaimed farm with no seed in it; the god farm is not among the counted farms.
bool FarmLandModel::isHaveFarmAble() const {
    return std::ranges::any_of(countedFarms(),
                               [](const Plot& farm) { return farm.open.orElse(false) && farm.seedId->value() <= 0; });
}

// True when this role can pick no more here: either the seed's limit is used up, so that with a
// limit of 3 the third pick closes the plot to everybody, or the role is already among the
// pickers. Without a seed row only the second test applies.
bool FarmLandModel::isStealFriend(int idx, RoleId roleId) const {
    if (idx == kGodFarm) return false;
    const std::optional<Plot> plot = getIndexFarm(idx);
    if (!plot || !plot->pickedRoles.has()) return false;
    const std::vector<RoleId>& picked = *plot->pickedRoles;
    const SeedConfRow* seed = getSeedConf(*plot->seedId);
    const bool full = seed && std::ssize(picked) >= seed->thiefTimesLimit;
    return full || std::ranges::find(picked, roleId) != picked.end();
}

std::optional<RoleId> FarmLandModel::getSeededGodFarm() const {
    const auto& lands = shownLands();
    if (!lands || !lands->seededGodFarm.has()) return std::nullopt;
    return *lands->seededGodFarm;
}

std::optional<RoleId> FarmLandModel::getSelfSeededGodFarm() const {
    const auto& lands = model<XuanJingModel>().getRoleFarmLands();
    if (!lands || !lands->seededGodFarm.has()) return std::nullopt;
    return *lands->seededGodFarm;
}

std::vector<std::int64_t> FarmLandModel::getHelpFriendValue() {
    return commonConfig<std::vector<std::int64_t>>("helpFriendFarm", {});
}

// The table starts at 0 and plots at 1, hence the shift; a number outside 1 to 9 gives system 0
// instead of reading past the table.
SystemId FarmLandModel::plotSystem(int idx) {
    if (idx < 1 || idx > kGodFarm) return SystemId{0};
    return SystemId{XuanJingConst::LandSystemId[static_cast<size_t>(idx - 1)]};
}

std::vector<FarmFriendEntry> FarmLandModel::getFriendList(bool isShen) const {
    const std::optional<int> visitLevel = OpenModel::getSystemOpenLv(systemOf("btn_see", "unit_xuanjing_friend"));
    std::vector<FarmFriendEntry> shown;
    for (const FarmFriendEntry& row : _friends) {
        // Friends below the level that opens visiting are left out; if no such level is set,
        // nobody is.
        if (visitLevel && row.entry.level < *visitLevel) continue;
        if (isShen && row.entry.boolParam.orElse(false)) continue;
        shown.push_back(row);
    }
    // Stable, so friends in the same group keep the order of the server's list.
    std::ranges::stable_sort(shown, {}, &FarmFriendEntry::sort);
    return shown;
}

std::vector<GoodsId> FarmLandModel::getHaveSeedGoodList() const {
    struct Ranked {
        GoodsId goodsId;
        int sort;
        int quality;
    };
    std::vector<Ranked> seeds;
    for (const Item* item : model<BagModel>().getBagDataByGoodsType(GoodsType::SEED, BagType::HOMELAND)) {
        const GoodsId goodsId = *item->goodsId;
        // A seed may lie in several stacks of the bag but is listed once.
        if (std::ranges::any_of(seeds, [goodsId](const Ranked& seed) { return seed.goodsId == goodsId; })) continue;
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        seeds.push_back({goodsId, getSeedGoodSort(goodsId), row ? row->quality : 1});
    }
    // Highest sort first, then quality, then id: sort 5 with quality 2 stands before sort 3 with
    // quality 4. The id settles every remaining tie, since ids are unique here.
    std::ranges::stable_sort(seeds, [](const Ranked& a, const Ranked& b) {
        if (a.sort != b.sort) return a.sort > b.sort;
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.goodsId > b.goodsId;
    });
    std::vector<GoodsId> ordered;
    for (const Ranked& seed : seeds) ordered.push_back(seed.goodsId);
    return ordered;
}

int FarmLandModel::getSeedGoodSort(GoodsId goodsId) {
    const HomelandGoodsRow* row = config<HomelandGoodsRow>().find(goodsId);
    return row ? row->sort : 1;
}

const SeedConfRow* FarmLandModel::getSeedConf(GoodsId seedId) {
    return config<SeedConfRow>().find(seedId);
}

// Stores first and fires second, so that listeners read the new plot.
void FarmLandModel::setPlot(const Plot& plot) {
    model<XuanJingModel>().replacePlot(plot);
    EVENT_PLANT_SUCCESS.fire();
}

void FarmLandModel::setGodFarmingData(const Plot& plot, std::optional<RoleId> friendId) {
    Plot godFarm = plot;
    // Cleared so that replacePlot gets the god farm in its unnumbered form.
    godFarm.idx.unset();
    model<XuanJingModel>().replacePlot(godFarm);
    if (friendId) model<XuanJingModel>().setSeededGodFarm(*friendId);
    EVENT_PLANT_SUCCESS.fire();
}

void FarmLandModel::setHarvestGodFarm(const M_Homeland::GodHarvest& reply, std::optional<RoleId> friendId) {
    Plot godFarm = *reply.godFarm;
    godFarm.idx.unset();
    model<XuanJingModel>().replacePlot(godFarm);
    // The player's seed in the friend's god farm has been harvested, so the record of that friend
    // is dropped.
    if (friendId) model<XuanJingModel>().setSeededGodFarm(std::nullopt);
    EVENT_PLANT_SUCCESS.fire();
}

void FarmLandModel::setHelpFarmFriendList(const M_Homeland::FarmFriends& reply) {
    _friends.clear();
    for (const FarmFriend& entry : *reply.friendList) {
        const bool online = entry.onlineStatus == 1;
        // Sort groups: online and not yet invited 1, online and invited 2, everyone else 3.
        const int group = online ? (entry.invited.orElse(false) ? 2 : 1) : 3;
        _friends.push_back({entry, group});
    }
    EVENT_FARMLAND_FRIEND.fire();
}

void FarmLandModel::setInviteHelpFarm(RoleId roleId) {
    for (FarmFriendEntry& row : _friends) {
        // The sort group stays as it is, so the row keeps its place until the list is read again.
        if (row.entry.roleId == roleId) row.entry.invited = true;
    }
    EVENT_INVITED_FRIEND.fire();
}

void FarmLandModel::updatfamsData(const Plot& plot) {
    // A push during a visit is dropped, not kept for later, so it does not touch the plots on
    // show.
    if (model<XuanJingModel>().getXjFriendTag()) return;
    setPlot(plot);
}

// Call it before the first harvest of a run: it clears the sums, so a call in the middle would
// lose what was gained so far.
void FarmLandModel::setOnkeyNum(int n) {
    _runCount = std::max(n, 0);
    _harvested.clear();
    _bonus.clear();
    _thieves.clear();
}

std::optional<HarvestOutcome> FarmLandModel::setHarvestData(const M_Homeland::Harvest& reply) {
    // The plot is stored for every reply, even while the rewards still wait for the rest of the
    // run.
    if (reply.farmland.has()) setPlot(*reply.farmland);
    // A harvest outside any run is a run of its own.
    if (_runCount <= 0) setOnkeyNum(1);
    addTo(_harvested, *reply.harvest);
    addTo(_bonus, *reply.extraGoods);
    if (reply.thief.has()) _thieves.push_back(*reply.thief);
    for (const M_Homeland::Thief& thief : *reply.thiefs) _thieves.push_back(thief);
    return countDown(1);
}

// Adds nothing to the sums, but may be the step that completes the run and releases what the
// others gained.
std::optional<HarvestOutcome> FarmLandModel::setHarvestFailed() {
    return countDown(1);
}

std::optional<HarvestOutcome> FarmLandModel::dropUnsent(int count) {
    return countDown(count);
}

// In a run of 5, three replies leave 2, and dropUnsent(2) then brings it to 0 and returns the
// total. Earlier steps return nothing, and so does a call when no run is open.
std::optional<HarvestOutcome> FarmLandModel::countDown(int by) {
    if (_runCount <= 0 || by <= 0) return std::nullopt;
    _runCount = std::max(_runCount - by, 0);
    if (_runCount > 0) return std::nullopt;
    // Copied out before setOnkeyNum(0) clears the sums, which also keeps the same rewards from
    // being handed out twice.
    HarvestOutcome outcome{.harvest = amountsOf(_harvested), .extraGoods = amountsOf(_bonus), .thieves = _thieves};
    setOnkeyNum(0);
    return outcome;
}

}  // namespace cloudstep
