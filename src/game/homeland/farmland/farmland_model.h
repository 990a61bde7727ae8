// The farmland of the homeland shown: its eight farms and its god farm, read from the homeland's record, which this
// model writes plot by plot; the friends who may be asked to tend it; and the harvest run that gathers the goods of
// several harvests into one popup. Getters answer copies; the rules of growth and the texts they make are free
// functions, so that a test reaches them without a window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/farmland/farmland_config.h"
#include "game/homeland/farmland/farmland_const.h"
#include "pb/homeland.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Plot = M_Homeland::Plot;
using FarmFriend = M_Homeland::FarmFriend;

// A farm-friend entry with the group the client gave it: 1 online and not invited, 2 online and invited, 3 offline.
struct FarmFriendEntry {
    FarmFriend entry;
    int sort = 3;
};

// What a whole harvest run brought: its goods, the dispatched disciple's bonus, and the thieves that came with any of
// its harvests.
struct HarvestOutcome {
    GoodsAmounts harvest;
    GoodsAmounts extraGoods;
    std::vector<M_Homeland::Thief> thieves;
};

// The farm's clock, by which its plants grow and ripen and its care falls due: the server's in whole seconds, rounded
// up.
std::int64_t farmlandNow();
// The share of its growth that a plant has behind it, in [0, 1]; a plant whose span is 0 has grown.
double growthRatio(const Plot& plot, std::int64_t now);
// The same in whole percent, rounded up.
int growthPercent(const Plot& plot, std::int64_t now);
// Whether the plot ripens, falls due for care or turns from sprout to growing in the seconds after `previous` up to
// and including `now`: a tick that comes late still sees it.
bool passesMoment(const Plot& plot, std::int64_t previous, std::int64_t now);
// "45分钟", "2小时", "2小时30分钟".
std::string seedGrowText(int minutes);
// The toast after a help: how much sooner the crop ripens, and the friendship value earned.
std::string helpTipText(std::int64_t oldMature, std::int64_t newMature, std::int64_t now, std::int64_t value);

class FarmLandModel : public ModelBase {
public:
    // A plot was replaced, or the list of friends changed after a removal.
    Event<> EVENT_PLANT_SUCCESS;
    Event<> EVENT_LAND_OPEN;
    Event<> EVENT_INVITED_FRIEND;
    Event<M_Homeland::SeededGodFarm> EVENT_SEED_GODFAM;
    Event<> EVENT_FARMLAND_FRIEND;

    void onEnterGame();
    // The plots of every open plot system exist, empty where they were not planted.
    void setOpenLand();

    // Plots 1 to 8 are the farms by `idx`, 9 the god farm.
    std::optional<Plot> getIndexFarm(int idx) const;
    bool getMature(int idx) const;
    bool isHaveMatureSelf() const;
    bool isHaveMature() const;
    std::optional<FarmLandConst::STAGE> getStage(int idx) const;
    bool isLandReclaim(int idx) const;
    std::optional<GoodsId> getPlantSeedId(int idx) const;
    // The farm a new seed goes to.
    int getPlantNum() const;
    bool isShowReclaimNum(int idx) const;
    bool isHaveReclaimAble() const;
    // Farms are reclaimed in order: the one after the last reclaimed.
    int getReclaimNum() const;
    bool isHaveFarmAble() const;
    // Whether this friend may no longer pick that farm.
    bool isStealFriend(int idx, RoleId roleId) const;
    std::optional<RoleId> getSeededGodFarm() const;
    std::optional<RoleId> getSelfSeededGodFarm() const;
    static std::vector<std::int64_t> getHelpFriendValue();
    static SystemId plotSystem(int idx);

    std::vector<FarmFriendEntry> getFriendList(bool isShen) const;
    // The seeds of the homeland bag, best first.
    std::vector<GoodsId> getHaveSeedGoodList() const;
    static int getSeedGoodSort(GoodsId goodsId);
    static const SeedConfRow* getSeedConf(GoodsId seedId);

    // Replies, as the farmland's controller applies them.
    void setPlot(const Plot& plot);
    void setGodFarmingData(const Plot& plot, std::optional<RoleId> friendId);
    void setHarvestGodFarm(const M_Homeland::GodHarvest& reply, std::optional<RoleId> friendId);
    void setHelpFarmFriendList(const M_Homeland::FarmFriends& reply);
    void setInviteHelpFarm(RoleId roleId);
    void setReqFriendGodFarm(const M_Homeland::SeededGodFarm& reply) { EVENT_SEED_GODFAM.fire(reply); }
    // The `onSynFarm` push, which speaks of the player's own homeland only.
    void updatfamsData(const Plot& plot);

    // A harvest run expecting n replies; a new one discards what an unfinished run held.
    void setOnkeyNum(int n);
    int getOnKeyNum() const { return _runCount; }
    // Each reply of the run counts down, refused or not; the outcome comes with the last one.
    std::optional<HarvestOutcome> setHarvestData(const M_Homeland::Harvest& reply);
    std::optional<HarvestOutcome> setHarvestFailed();
    // Harvests of the run that will never be sent, as the screen that would send them closed.
    std::optional<HarvestOutcome> dropUnsent(int count);

private:
    std::optional<HarvestOutcome> countDown(int by);

    std::vector<FarmFriendEntry> _friends;
    int _runCount = 0;
    std::map<GoodsId, Amount> _harvested;
    std::map<GoodsId, Amount> _bonus;
    std::vector<M_Homeland::Thief> _thieves;
};

}  // namespace cloudstep
