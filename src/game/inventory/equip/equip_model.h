// The answers about equipment: what raising it costs and gives, who wears it, suits and master levels. Its records are
// the bag's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/equip_config.h"
#include "game/base/equip_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/worn_gear.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct EquipStrengthened {
    ItemId curEquip;
    EquipData oldTipsData;  // The whole sub-record before.
    EquipData newTipsData;  // The fields that the server sent.
};

struct RefineInReach {
    int refineLv = 0;
    Amount exp = 0;
};

struct OneKeyStarUp {
    GoodsAmounts goods;
    GoodsAmounts resources;
    int targetStarLv = 0;
};

class EquipModel : public ModelBase {
public:
    // A piece has taken a step that the player asked for. Each comes before the bag's change of the same patch.
    Event<EquipStrengthened> EVENT_UPDATE_STRENGTH;
    Event<ItemId> EVENT_UPDATE_REFINE;
    Event<ItemId> EVENT_UPDATE_WAKE;
    // The server has changed a piece unasked. The record has taken it, and the bag has announced a plain change.
    Event<EquipStrengthened> EVENT_UPDATE_EQUIP;
    Event<> EVENT_UPDATE_COMPOUND;
    Event<std::vector<GoodsId>> EVENT_UPDATE_SELECT_CL;

    // Turns the bag's patches of equipment into the events above; install() has it hear the bag before any window.
    static void relayBagChanges();
    void onBagChanged(const BagChange& change);
    // A piece that the server changed unasked: the bag takes it and announces a plain change, then EVENT_UPDATE_EQUIP
    // says what it was before.
    void takePushedEquip(ItemId itemId, const EquipData& fields);

    // Strengthening.
    static std::optional<AttrPair> getEquipStreByCurLv(GoodsId goodsId, std::int64_t level);
    static Amount getEquipStreCostOnce(std::int64_t quality, std::int64_t level);
    static Amount getEquipStreCost(std::int64_t quality, std::int64_t from, std::optional<std::int64_t> to = {});

    // Refining. A plan has an entry for every material, if only of 0.
    static std::vector<AttrPair> getEquipRefineByCurLv(GoodsId goodsId, std::int64_t refineLv);
    static Amount getEquipRefineExp(std::int64_t quality, std::int64_t refineLv);
    static std::vector<GoodsId> getRefineMaterials();
    static RefineInReach getRefineMaxLvByMaterials(const EquipData& equip);
    static GoodsAmounts getRefineMaterialsByLv(const EquipData& equip, int targetLv);
    static bool getIsRefineOneLv(const EquipData& equip);
    // The level that the refine page last showed.
    void setOldRefinelv(std::int64_t refineLv) { _oldRefineLv = refineLv; }
    std::optional<std::int64_t> getOldRefineLv() const { return _oldRefineLv; }

    // Stars. Null, or 0, where there is no such row.
    static const EquipUpStarRow* getEquipStarConf(std::int64_t starLv, int groupId);
    static int getEquipWakeId(int groupId, std::int64_t starLv);
    static bool isEquipWakeMaxLV(int rowId);
    static int getEquipStar(int rowId) { return config<EquipUpStarRow>().at(rowId).star; }
    static int getStar(GoodsId goodsId, std::int64_t starLv);
    // From that row to the first step of the next star, or to the top.
    static OneKeyStarUp getOneKeyWakeConsum(int rowId);

    // The exchange of chips for up-star material: the chips held, the goods it points to, what it may give.
    static GoodsAmounts getEquipWakeGood();
    static GoodsId getEquipShowId() { return commonConfig<GoodsId>("equipWakeChoose"); }
    static std::vector<GoodsId> getEquipWakeResolveReward();

    // The quench stones held, one entry a piece.
    static std::vector<GoodsId> getClExpsList();
    void setSelectClExps(const std::vector<GoodsId>& stones) { EVENT_UPDATE_SELECT_CL.fire(stones); }

    // The compose buttons of chips rest while one is being composed.
    void updateCompoundChip() { EVENT_UPDATE_COMPOUND.fire(); }
    void setCellBtnTouchable(bool touchable) { _cellBtnTouchable = touchable; }
    bool getCellBtnTouchable() const { return _cellBtnTouchable; }

    // Worn pieces; see worn_gear.h.
    static std::optional<Wearer> getDiscipleEquipDress(ItemId itemId) { return findWearer(Gear::equip, itemId); }
    static WornItems getGridsEquips(ItemId discItemId) { return wornBy(Gear::equip, discItemId); }
    static WornItems getAllGridsEquips() { return allWorn(Gear::equip); }
    static std::vector<WornItems> getEquipsDoubleType() { return wornGroups(Gear::equip); }
    static int getEquipsDoublePos(ItemId itemId) { return wornGroupNumber(Gear::equip, itemId); }
    static int getEquipIndexInPage(ItemId itemId) { return numberInAllWorn(Gear::equip, itemId); }
    // What fits a slot: the worn first, then the best.
    static Items getEquipsByPos(int slot, bool unwornOnly = false);
    static const Item* getEquipByItemId(ItemId itemId, int slot);

    static const EquipSuitRow* getEquipSuitCfgById(int suitId) { return config<EquipSuitRow>().find(suitId); }
    static WornItems getEquipsSuitByGridId(ItemId discItemId, int suitId);

    // A disciple's master level on each track goes by the worst piece worn.
    static int getMasterStrelevel(ItemId discItemId);
    static int getMasterRefineLevel(ItemId discItemId);
    static int getMasterWakeupLevel(ItemId discItemId);
    // A blank row outside the table.
    static MasterRow getMasterConfig(int level);

    // Recycling.
    static std::string isJinLian(const Item& equip);
    static std::string isJueXin(const Item& equip);
    static std::vector<RecycleCandidate> getRecycleDataInEquipBag(std::optional<int> subType = {});
    static Items getRecycleDataInExclusiveBag();

private:
    std::optional<std::int64_t> _oldRefineLv;
    bool _cellBtnTouchable = false;
};

}  // namespace cloudstep
