// The alchemy of the pill pavilion: the three slag bowls, the alchemy plate, the herbs in the furnace's three slots,
// the alchemy request they make and the rules of the recipes. It reads the storehouse from the bag and answers the
// homeland's questions whether a bowl may be exchanged and whether the recipes held can be composed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/alchemy/alchemy_config.h"
#include "game/homeland/alchemy/alchemy_const.h"
#include "pb/alchemy.h"
#include "runtime/model_base.h"

namespace cloudstep {

using AlchemySlag = M_Homeland::Slag;
using PlateSlot = M_Homeland::PlateSlot;
using AlchemyAsk = M_Homeland::AlchemyAsk;
using AlchemyResult = M_Homeland::AlchemyResult;
using BonusGoods = M_Homeland::BonusGoods;

// A herb of the storehouse as a slot holds it: the record's id, its goods and the count last read.
struct HerbRecord {
    ItemId itemId;
    GoodsId goodsId;
    Amount count = 0;

    bool operator==(const HerbRecord&) const = default;
};

struct ChosenHerb {
    HerbRecord data;
    int index = 1;  // slot 1 left, 2 main, 3 right
};

// One entry of the reward popup's bonus part, merged by goods id.
struct BonusEntry {
    GoodsId goodsId;
    Amount amount = 0;
    bool mercenary = false;
};

class AlchemyModel : public ModelBase {
public:
    Event<ChosenHerb> UPDATE_CHOOSEPILL;
    Event<AlchemyResult> UPDATE_SUCCEED_ALCHEMY;
    Event<int> UPDATE_SUCCEED_GETSLOGDROW;
    Event<> UPDATE_SET_SLAG;

    void setPlateInfo(const std::vector<PlateSlot>& plate) { _plate = plate; }
    const std::vector<PlateSlot>& getPlateInfo() const { return _plate; }
    void setSlagInfo(const std::vector<AlchemySlag>& slag);
    const std::vector<AlchemySlag>& getSlagInfo() const { return _slag; }
    void updateSlagInfo(int bowl, Amount percent);
    bool isCanExchange() const;
    void succeedGetSlogDrow(int bowl) { UPDATE_SUCCEED_GETSLOGDROW.fire(bowl); }
    void succeedAlchemy(const AlchemyResult& data);

    // The storehouse's herbs in herb order.
    std::vector<HerbRecord> getPillData() const;
    std::optional<HerbRecord> getPillInfoById(GoodsId goodsId) const;
    // The pill recipes of the main bag.
    std::vector<HerbRecord> getDanFanData() const;
    static const AlchemyGoodsRow* getGoodsCfgById(GoodsId goodsId);
    static const AlchemyLoseRewardRow* getAlchemyLoseRewardCfgById(int bowl);
    // Quality descending, then goods id ascending; goods that no row has last.
    static void storeHouseSort(std::vector<HerbRecord>& herbs);

    void addChoosedPill(const HerbRecord& herb, int slot);
    const std::array<std::optional<HerbRecord>, AlchemyConst::kHerbSlots>& getChoosedPill() const { return _slots; }
    void removeAllChoosedPill() { _slots = {}; }
    void updateChoosedPill();
    // One-key add: three distinct records at random. False, with the slots emptied, when the storehouse holds fewer.
    bool randomChoosePill();
    void randomChoosePillGuide();
    // The request of the three slots; nothing when a slot is empty or its herb is used up.
    std::optional<AlchemyAsk> getAlchemy(std::int64_t times) const;
    bool isCanCompose() const;

    static std::vector<BonusEntry> getMercenGood(const std::vector<BonusGoods>& list);
    static std::vector<BonusEntry> getExtraGoods(const std::vector<BonusGoods>& mercenaryList,
                                                 const std::vector<BonusGoods>& extraList);

private:
    std::vector<AlchemySlag> _slag;
    std::vector<PlateSlot> _plate;
    std::array<std::optional<HerbRecord>, AlchemyConst::kHerbSlots> _slots;
};

}  // namespace cloudstep
