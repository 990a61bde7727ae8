// What the brewery's windows share: each disciple's affinity and liquor capacity as the server last told them, the
// affinity levels of the disciples who have drunk, the banquet invitations waiting, the friends already entertained,
// and the liquors of the homeland bag, by wine category and in either order. The events carry the replies that the
// windows draw; the rules that need no state are free functions, so that a test reaches them without a window.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/base/goods.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "pb/brewliquor.h"
#include "runtime/model_base.h"

namespace cloudstep {

// An attribute that affinity added to a disciple, as a total.
struct AffinityAttr {
    int attrType = 0;
    std::int64_t attrValue = 0;
    bool operator==(const AffinityAttr&) const = default;
};
using AffinityAttrs = std::vector<AffinityAttr>;

struct AffinityRecord {
    std::int64_t affinityExp = 0;  // within the level
    int affinityLevel = 0;
    std::int64_t tipsy = 0;
    AffinityAttrs addAttrs;  // at most three
};

struct CapacityRecord {
    int capacityLevel = 0;
    std::int64_t capacityExp = 0;  // within the level
    std::int64_t liquorCapacityExp = 0;
};

// A drink answered: who drank which liquor, and what the server made of it.
struct DrinkAnswer {
    GoodsId discipleId;
    GoodsId liquorId;
    M_BrewLiquor::Affinity reply;
};

// What the drinking screen is told as a drink's floaters run, in order: the drink answered and its floater shown;
// the level-up floater shown; both gone, `true` when no level-up floater came. A drink answered later silences the
// earlier one's steps.
struct DrinkSteps {
    Callback<DrinkAnswer> drank;
    Callback<> levelUpShown;
    Callback<bool> closed;
};

struct AffinityLevelEntry {
    GoodsId discipleId;
    int affinityLevel = 0;
    int capacityLevel = 0;
};

// The liquors that a disciple has drunk, which a reset of that disciple gives back.
struct DrinksInfo {
    GoodsId goodsId;
    GoodsAmounts liquors;
};

// A feast attended: the friend who held it and what the guest was given.
struct PartyJoined {
    RoleId roleId;
    GoodsAmounts liquors;
};

// The most attributes that affinity adds to one disciple.
inline constexpr size_t kMostAffinityAttrs = 3;

// Adds each increment to the stored total of its type; a type not yet stored is appended while there is room.
void accumulateAttrs(AffinityAttrs& totals, const AffinityAttrs& increments);
AffinityAttrs attrsOf(const std::vector<M_BrewLiquor::Attr>& list);
// The bonus goods of a brew that the brewery's dispatched disciple brought, one entry a goods, marked as his. Here and
// in the plain list, a liquor that no goods row has is logged and left out.
RewardList mercenaryGoods(const std::vector<M_BrewLiquor::Liquor>& extraList);
GoodsAmounts liquorAmounts(const std::vector<M_BrewLiquor::Liquor>& list);
// "5%", "2.5%": a bonus in hundredths of a percent.
std::string capacityBonusText(std::int64_t addAttr);
// The experience that scales a capacity level's bar: at the top, where a level has none, the one below it.
std::int64_t capacityBarNeed(int level);
// The state of the tipsy picture, 1 to 3: the last threshold that the value passes, 1 when it passes none.
int tipsyState(std::int64_t tipsy);

class BrewliquorModel : public ModelBase {
public:
    // The three materials and the three waters, in slot order; the first water is the well's, which costs nothing.
    static constexpr std::array<GoodsId, 3> materials{GoodsId{123111}, GoodsId{123110}, GoodsId{123109}};
    static constexpr std::array<GoodsId, 3> water{GoodsId{123112}, GoodsId{123108}, GoodsId{123107}};
    static bool isWellWater(GoodsId goodsId) { return goodsId == water[0]; }
    // One brew takes two of the material and one of the water.
    static constexpr Amount kMaterialPerBrew = 2;
    static constexpr Amount kWaterPerBrew = 1;

    // The orders of a liquor list: quality ascending without the used-up ones, or the storehouse's order.
    enum class SortState { positive = 1, descending = 2 };

    Event<Amount> EVENT_FEAST_INFO;
    Event<std::vector<AffinityLevelEntry>> EVENT_AFFINITY_LIST;
    // A brew was answered: the goods cells count again.
    Event<> EVENT_BREWED;
    // A combine was answered.
    Event<> EVENT_COMBINED;
    Event<DrinksInfo> EVENT_DRINKS_INFO;
    // Two disciples' drinking was swapped, or one's was reset: what shows their progress reads it again.
    Event<> EVENT_SWOPPED;
    Event<GoodsId> EVENT_DRINK_RESET;
    // A disciple's affinity record came or changed.
    Event<GoodsId> EVENT_AFFINITY_INFO;
    // A disciple's capacity record came.
    Event<GoodsId> EVENT_CAPACITY_INFO;

    std::optional<AffinityRecord> getAffinityInfoById(GoodsId goodsId) const;
    const std::map<GoodsId, AffinityRecord>& getAllAffinity() const { return _affinity; }
    void setAffinityInfo(GoodsId goodsId, const M_BrewLiquor::Affinity& data);
    // A reply's attribute increments, added to the disciple's totals; nothing without a record.
    void updataAffinityInfo(GoodsId goodsId, const AffinityAttrs& increments);
    // A drink's or a reset's reply: a reply without any field is a reset, which zeroes the totals and keeps their
    // types.
    void updateAffinity(GoodsId goodsId, const M_BrewLiquor::Affinity& data);
    std::optional<AffinityAttrs> getAffinityAddAttr(GoodsId goodsId) const;

    void setLiquorCapacityInfo(GoodsId goodsId, const M_BrewLiquor::Capacity& data);
    // An empty record for a disciple never asked for.
    CapacityRecord getLiquorCapacityInfo(GoodsId goodsId) const;
    bool hasLiquorCapacityInfo(GoodsId goodsId) const { return _capacity.contains(goodsId); }
    void updateLiquorCapacity(GoodsId goodsId, const M_BrewLiquor::Affinity& data);

    // A copy of the level's row, or nothing.
    static std::optional<VintageAffinityRow> getAffinityLvByLevel(int level);
    static std::optional<std::int64_t> getAffinityNeed(int level);
    // The need that scales a level's bar: at the top, where a level has none, the one below it.
    static std::int64_t affinityBarNeed(int level);
    static std::optional<std::string> getAttrNameById(int attrType);

    // The liquors of the homeland bag in the storehouse's order; one that no goods row has is left out.
    static std::vector<StoreEntry> homelandLiquors();
    // Those of one wine category (1 to 3).
    static std::vector<StoreEntry> getLiquorClassifyByIndex(int index, SortState sortState);
    // The list reversed, without the used-up ones; with `isInit` the homeland's liquors are taken instead.
    static std::vector<StoreEntry> setLiquorData(std::vector<StoreEntry> itemList, bool isInit);

    void setLiquorFeast(Amount number);
    Amount getLiquorFeast() const { return _feast.value_or(0); }
    // The goods of a banquet, and how many a banquet shows as needed.
    static std::optional<GoodsAmount> banquetNeed();

    void setEntertainRole(const std::vector<RoleId>& list);
    const std::vector<RoleId>& getEntertainRole() const { return _entertained; }
    bool isEntertainMy(RoleId roleId) const { return _entertainedSet.contains(roleId); }

    void setAffinityLevelList(const std::vector<M_BrewLiquor::AffinityLevel>& list);
    const std::vector<AffinityLevelEntry>& getAffinityLevelList() const { return _levels; }

    void setEntered(bool isEntered) { _entered = isEntered; }
    bool isEntered() const { return _entered; }

    // Whether a disciple of that kind stands in a lineup grid, as the lineup is now.
    static bool isLineup(GoodsId goodsId);

private:
    std::map<GoodsId, AffinityRecord> _affinity;
    std::map<GoodsId, CapacityRecord> _capacity;
    std::vector<AffinityLevelEntry> _levels;
    std::optional<Amount> _feast;
    std::vector<RoleId> _entertained;
    std::set<RoleId> _entertainedSet;
    bool _entered = false;
};

}  // namespace cloudstep
