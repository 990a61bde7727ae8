// The answers about daofa, and the materials chosen for dunwu. Their records are the bag's.
//
// Dunwu raises a daofa's level with the experience of what it eats; jingyan raises its stage.
#pragma once

#include <optional>
#include <vector>

#include "game/inventory/daofa/daofa_config.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/worn_gear.h"
#include "pb/daofa.h"
#include "runtime/model_base.h"

namespace cloudstep {

namespace DaofaConst {
enum : int { DAOFA_PAGE = 1, MIJUE_PAGE };
// The grades that a daofa's sub type stands for.
enum subType : int { SSR = 1, SR, R, N };
inline constexpr size_t kMaterialSlots = 5;
}  // namespace DaofaConst

struct DunwuPreview {
    int levels = 0;  // To be gained.
    Amount exp = 0;
};

struct DunwuInReach {
    int level = 0;
    Amount exp = 0;
};

struct JingyanCost {
    GoodsAmount material;
    GoodsAmount silver;
};

class DaofaModel : public ModelBase {
public:
    // A daofa has taken a dunwu or a jingyan. Each comes before the bag's change of the same patch.
    Event<ItemId> EVENT_DAOFA_STRENGTH;
    Event<ItemId> EVENT_DAOFA_REFINE;
    Event<> EVENT_UPDATE_MATIRIAL;
    Event<M_DaoFa::StreInfo> EVENT_UPDATE_LEVEL;

    // Turns the bag's patches of daofa into the events above; install() has it hear the bag before any window.
    static void relayBagChanges();
    void onBagChanged(const BagChange& change);

    static const GoodsRow& getDaofaConfigById(GoodsId goodsId) { return config<GoodsRow>().at(goodsId); }
    static const Item* getDaofaDataByItemId(ItemId itemId) { return model<BagModel>().getGoodsInfoByItemId(itemId); }

    // Lists: the whole bag with its books; the daofa alone; both with the worn first, then the best.
    static Items getDaofaBagList();
    static Items getDaofasBeDressed(bool unwornOnly = false);
    static Items getDaofaListDifQuality(const std::vector<int>& qualities);
    static std::vector<RecycleCandidate> getRecycleDataInDaofaBag(
        const std::optional<std::vector<int>>& qualities = {});

    // Worn daofa; see worn_gear.h.
    static std::optional<Wearer> getDisDaofaDress(ItemId itemId) { return findWearer(Gear::daofa, itemId); }
    static WornItems getGridsDaofas(ItemId discItemId) { return wornBy(Gear::daofa, discItemId); }
    static WornItems getAllGridsDaofas() { return allWorn(Gear::daofa); }
    static std::vector<WornItems> getDaofasDoubleType() { return wornGroups(Gear::daofa); }
    static int getDaofasDoublePos(ItemId itemId) { return wornGroupNumber(Gear::daofa, itemId); }
    static int getDaofaIndexInPage(ItemId itemId) { return numberInAllWorn(Gear::daofa, itemId); }
    // A disciple's master levels go by the worse daofa worn; 0 without any.
    static int getMasterStrelevel(ItemId discItemId);
    static int getMasterRefineLv(ItemId discItemId);

    // What the target may eat, and what has been chosen of that: books first, then the poorest.
    static Items getDaofaExpsList(ItemId target = {});
    Items getDaofasStreItems() const;
    const std::vector<ItemId>& getDaofaHadSelItems() const { return _selection; }
    void setDaofasStreItems(const std::vector<ItemId>& materials = {});
    // `number` counts from 1.
    void removeDaofaSelItems(int number);
    void autoDaofaAddExpItem(ItemId target);

    // Dunwu.
    static int getDaofaDunwuMaxLev() { return static_cast<int>(config<DaofaLevelRow>().size()); }
    static Amount getDaofaStreExp(std::int64_t quality, std::int64_t level);
    static std::optional<Amount> getMaxDunwuExp(GoodsId goodsId);
    // All the experience that was put into a daofa; and what a material gives when it is eaten.
    static Amount investedExp(const Item& daofa);
    static Amount materialExp(const Item& material);
    // What the chosen materials would do, and how much of the attribute that would add.
    DunwuPreview getDaofaMtrlLvExp(const Item& daofa) const;
    std::int64_t getStreMaxAttrValue(const Item& daofa) const;
    static DunwuInReach getStreMaxLvByMaterials(const Item& daofa);
    static std::int64_t getAddLvUpValue(const Item& daofa);
    void updateKeyStreInfo(const M_DaoFa::StreInfo& info) { EVENT_UPDATE_LEVEL.fire(info); }

    // Jingyan.
    static const Table<DaofaRefineRow>& getDaofaRefineConfig() { return config<DaofaRefineRow>(); }
    static int getMaxRefineLv() { return static_cast<int>(getDaofaRefineConfig().size()); }
    static std::vector<AttrPair> getDaofaRefineByCurLv(GoodsId goodsId, std::int64_t stage);
    static std::int64_t getAddRfnUpValue(const Item& daofa, int attrType);
    static JingyanCost getDaofaRfnCostCfg(std::int64_t quality, std::int64_t stage);
    void setRefineBtnTouchable(bool touchable) { _refineBtnTouchable = touchable; }
    bool isRefineBtnTouchable() const { return _refineBtnTouchable; }

private:
    std::vector<ItemId> _selection;
    bool _refineBtnTouchable = false;
};

}  // namespace cloudstep
