// The answers about disciples that all screens share. The records themselves are the bag's, so it is always current.
// Attributes by name are in game/base/attr/attr.h, pictures and figures in disciple_pictures.h.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/disciple/disciple_config.h"
#include "game/base/disciple/disciple_const.h"
#include "game/stores/bag/bag_model.h"
#include "pb/disciple.h"
#include "runtime/model_base.h"

namespace cloudstep {

// The lineup's disciples in its order, then those of the fate slots, then the rest.
struct SortedDisciples {
    Items list;
    size_t lineupLen = 0;
    size_t lineupYFLen = 0;  // Of the first two groups together.
};

struct DiscipleToRecycle {
    const Item* item = nullptr;
    bool isLineupRecycle = false;
    bool isYuanFenRecycle = false;
};

// How far the materials at hand would carry a level.
struct LevelInReach {
    int level = 0;
    Amount exp = 0;
};

// By attribute id. Recasting adds fractions.
using ExclusiveAttrs = std::map<int, double>;

class DiscipleModel : public ModelBase {
public:
    // A record has taken a patch: its fields, its attributes, a training step, a practice. Each comes before the
    // bag's change of the same patch.
    Event<ItemId> EVENT_UPDATE_DISCIPLE;
    Event<ItemId> EVENT_UPDATE_DISCIPLE_ATTR;
    Event<ItemId> EVENT_TRAIN_DISCIPLE;
    Event<> EVENT_PRACTICE_CHANGED;
    Event<ItemId> EVENT_LEVEL_UP;
    // The soul-refine reply, before the record takes it.
    Event<DiscipleData> EVENT_LIANHUN_SUM;
    Event<ItemId> EVENT_TUPO;
    // A training result was accepted (true) or dropped; EVENT_TRAIN_DISCIPLE follows.
    Event<ItemId, bool> EVENT_TRAINING_ANSWERED;
    // For the floaters: exclusive equipment has gained so many quench levels.
    Event<int> EVENT_QUENCH_LEVELS_GAINED;
    // Soul refining or a new realm has changed a disciple's record in the bag.
    Event<> EVENT_PRACTICED;
    // A disciple's exclusive equipment was quenched, or recast.
    Event<> EVENT_QUENCHED;
    Event<ItemId> EVENT_RECAST;

    // Turns the bag's patches of disciples into the events above; install() has it hear the bag before any window.
    static void relayBagChanges();
    void onBagChanged(const BagChange& change);

    void onSynData(const M_Disciple::DataPush& push);
    void onSynAttrs(const M_Disciple::AttrsPush& push);
    void onLevelUp(ItemId itemId) { EVENT_LEVEL_UP.fire(itemId); }
    void onUseDrug(const M_Disciple::DrugRequest& taken);
    void setRefineLv(const DiscipleData& reply);
    // The last soul-refine reply, of whichever disciple.
    const DiscipleData& getNewDiscipleData() const { return _lastRefine; }

    // Whether leaving the detail screen should ask first: on the soul-refine page, with a refine under way.
    void tipsReturn(DisciplePage page, ItemId itemId);
    bool getCheckPage() const { return _checkPage; }

    SortedDisciples getDiscipleSortList() const;
    Items getSoulSortList() const;
    std::vector<DiscipleToRecycle> getRecycleDataInDiscipleBag() const;
    // For features that keep disciples busy: those it answers true for are not offered for recycling.
    void addRecycleVeto(std::function<bool(ItemId)> isBusy) { _recycleVetoes.push_back(std::move(isBusy)); }

    // In a grid; and in which fate slot, if any.
    static bool getDiscipleIsBattle(ItemId itemId);
    static FateSlot getDiscipleIsFate(ItemId itemId);
    static int getRealmLv(ItemId itemId);

    // Levels.
    static Amount getDisCipleNeedExp(std::int64_t level, std::int64_t quality);
    static std::vector<GoodsId> getDiscipleExpGoods();
    // An entry for every kind of experience goods, if only of 0.
    static GoodsAmounts getUpMaterialsByLv(const DiscipleData& disciple, int targetLevel);
    static LevelInReach getUpMaxLvByMaterials(const DiscipleData& disciple);
    // What that level adds; empty for a level outside the table.
    static std::vector<AttrPair> getDisUpgradAttrs(GoodsId goodsId, std::int64_t level);

    // The status words of the recycling screens.
    static std::string isXiulian(const Item& disciple);
    static std::string isChongZhu(const Item& disciple);
    static std::string isPeiYan(const Item& disciple);
    static std::string isDanYao(const Item& disciple);
    static std::string isCuiLian(const Item& disciple);

    // Kinds of disciple. The row is null for goods that are no disciple.
    static const GoodsRow* getDiscipleCfg(GoodsId goodsId);
    static std::vector<const GoodsRow*> allDiscipleCfgs();
    static int getDiscipleSex(GoodsId goodsId) { return config<GoodsRow>().at(goodsId).sex; }
    static int getDiscipleQuality(GoodsId goodsId) { return config<GoodsRow>().at(goodsId).quality; }
    static int getDiscipleSoundId(GoodsId goodsId) { return config<GoodsRow>().at(goodsId).bothSound; }
    // The role's own name for the leader.
    static std::string getDiscipleName(GoodsId goodsId);
    // How many souls of that disciple the role holds.
    static Amount getDiscipleSoul(GoodsId goodsId);
    static GoodsId getDiscipleIdBySoulId(GoodsId soulId);

    // The costs of one training.
    static GoodsAmount getTraiCnonsume(int trainType);
    static std::optional<GoodsAmount> getFirstExtraConsume(int trainType);
    static std::optional<GoodsAmount> getExtraConsume(int trainType);

    // Null past the top level.
    static const BreakRow* getBreakConfigById(int id) { return config<BreakRow>().find(id); }
    static const BreakRow* breakRow(const Item& disciple, std::int64_t breakLv);
    static const SoulRealmRow* getSoulReaimConf(std::int64_t realmLv) { return config<SoulRealmRow>().find(realmLv); }
    static const SoulRefineRow* getSoulRefineConf(std::int64_t level) { return config<SoulRefineRow>().find(level); }
    static const ExclusiveRecastRow* recastRow(GoodsId equipId, std::int64_t recastLv);

    // What exclusive equipment gives: by quenching, by recasting, and both together.
    static ExclusiveAttrs getClAttrLst(std::int64_t quenchLv, GoodsId equipId);
    static ExclusiveAttrs getExclusiveCZAttr(std::int64_t recastLv, std::int64_t quenchLv, GoodsId equipId);
    static ExclusiveAttrs getExclusiveAllAttr(std::int64_t quenchLv, std::int64_t recastLv, GoodsId equipId);

private:
    DiscipleData _lastRefine;
    bool _checkPage = false;
    std::vector<std::function<bool(ItemId)>> _recycleVetoes;
};

}  // namespace cloudstep
