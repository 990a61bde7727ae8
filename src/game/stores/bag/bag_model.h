// The item store: every item the role owns, and the one answer to "how much of this goods do I have?".
//
// A record stays at its address until the server deletes it, but windows keep its id, not the pointer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"
#include "pb/bag.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Items = std::vector<const Item*>;

enum class EquipOp { strengthen = 1, refine, upStar };
enum class DaofaOp { dunwu = 1, jingyan };

// What a feature's reply changed in one record: its sub-record, and by which step.
enum class BagPatch {
    equip,
    strengthen,
    refine,
    upStar,
    dunwu,
    jingyan,
    disciple,
    discipleAttr,
    training,
    drugs,
    practice
};

// One record that a feature patched. The features turn it into their own events.
struct PatchedRecord {
    ItemId itemId;  // Empty for a practice, which names no record.
    GoodsType goodsType{};
    BagPatch what{};
    // Equipment only: the whole sub-record before, and the fields that the server sent.
    const EquipData* oldEquip = nullptr;
    const EquipData* newEquip = nullptr;
};

// What changed in the store: the records of a push, or else one record that a feature patched.
struct BagChange {
    const M_Bag::BagInfo* data = nullptr;
    std::optional<PatchedRecord> patched;
    ItemId curEquip;
    ItemId curDaofa;
    ItemId drugsOf;
};

struct UpLevelItemUsed {
    M_Bag::UpLevelRequest data;
    FastUseType useType;
};

// Chips of `bag` have been compounded into `made`. A shown window that plays an effect for it takes `showGains` and
// runs it at the effect's end; when none takes it, the gains show at once.
struct ChipsCompounded {
    BagType bag;
    GoodsAmount made;
    std::shared_ptr<Callback<>> showGains;
};

class BagModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    BagModel();
    ~BagModel();

    // Every change, the patches of the features too, in the order they happen.
    Event<BagChange> EVENT_BAG_INFO_CHANGED;
    Event<UpLevelItemUsed> EVENT_USE_UP_LEVEL_ITEM;
    Event<ChipsCompounded> EVENT_CHIPS_COMPOUNDED;

    void setBagInfo(const M_Bag::BagInfo& reply);
    void updateBagInfo(const M_Bag::BagInfo& push);

    // By item id. The pointers are null, and the ids zero, for a record that the store lacks.
    bool ifExist(ItemId itemId) const { return _records.contains(itemId); }
    const Item* getGoodsInfoByItemId(ItemId itemId) const;
    const DiscipleData* getDiscipleDataByItemId(ItemId itemId) const;
    GoodsId getDiscipleGoodsIdByItemId(ItemId itemId) const;
    // For a record that must be there: throws otherwise.
    const Item& item(ItemId itemId) const;
    BagType getBagTypeByItemId(ItemId itemId) const;
    // The record of the role's own disciple.
    const Item* getLeaderData() const;

    // By goods id, in the goods' own bag unless another is named. A stacking bag answers with its first record only.
    Items getGoodsById(GoodsId goodsId, std::optional<BagType> bag = {}) const;
    const Item* getUniqueGoodsById(GoodsId goodsId, std::optional<BagType> bag = {}) const;
    // Role resources too. Expired records are left out by default in the activity and card bags.
    Amount getGoodsCountById(GoodsId goodsId, std::optional<BagType> bag = {},
                             std::optional<bool> excludeExpired = {}) const;
    // Whether the bag holds less than `needed`. A caller that sends the player on opens pop_qyvalue_get itself.
    bool isResLack(const GoodsAmount& needed) const;
    // The first stamina or energy potion held, and the one that the mall sells.
    GoodsId findVitalityGoodsIdInBag() const;
    GoodsId getVitalityBuyGoodsId() const;
    GoodsId findYuanqiGoodsIdInBag() const;
    GoodsId getYuanqiBuyGoodsId() const;

    // By bag, in bag order. Each list is the caller's own to sort.
    Items getBagDataByBagType(BagType bag) const;
    int getGoodsCountByType(BagType bag) const;
    Items getBagDataByFilter(BagType bag, const std::function<bool(const Item&, const GoodsRow&)>& keep) const;
    Items getBagDataByGoodsType(GoodsType type, BagType bag, std::optional<int> subType = {}) const;
    // Equipment worn first and then by quality; chips that are complete first.
    Items getEquipsByType(EquipSelection kind, std::optional<int> subType = {}) const;

    // The first warning: whether a list of that many records is getting long.
    static bool isListNearlyFull(size_t records);
    // The second warning: the first bag that is about to overflow.
    std::optional<BagType> checkWhetherBagIsFull() const;
    bool checkIsExceedBag(BagType bag) const;

    // The role's own quality for the leader's goods, else the row's.
    int getGoodsQuality(GoodsId goodsId) const;
    // The role's present figure for the leader's goods, else the row's.
    int getGoodsModel(GoodsId goodsId) const;

    // Patches from the features' own replies, each announced as a change that names the record. A record that the
    // store lacks is passed over.
    void updateEquipInfo(ItemId itemId, const EquipData& fields, EquipOp op);
    void updateDaofaInfo(ItemId itemId, const DaofaData& fields, DaofaOp op);
    void updateDiscipleData(const DiscipleData& fields);
    void updateDiscipleAttr(ItemId itemId, const std::vector<Attr>& baseAttrList);
    // Takes `itemId`, `lastTrainRet` and `flag` from `step`; a step without a result clears the waiting one.
    void upDataDiscipleLastData(const DiscipleData& step, bool autoTrain = false);
    void updateDiscipleDrugsData(ItemId itemId, const GoodsAmount& drug);
    // The amount is negative: pills that a rebirth gave back.
    void updateDiscipleDrugsDataForRecycle(ItemId itemId, const GoodsAmount& drug);
    // Raises nothing. A quality step also gives the rune's new kind.
    void updateRuneInfo(ItemId itemId, const RuneData& fields, GoodsId newKind = {});
    // After a soul refine, which the disciple has already taken.
    void updatePracticeData();
    void useUpLevelItem(const UpLevelItemUsed& used) { EVENT_USE_UP_LEVEL_ITEM.fire(used); }

private:
    // The records of one goods in one bag, with their sum, so that counting does not walk them.
    struct Holding {
        Items records;
        Amount total = 0;
    };
    struct Bag {
        Items records;
        std::unordered_map<GoodsId, Holding> holdings;

        void hold(const Item& item);
        void release(const Item& item);
    };
    struct Stored {
        Stored(const Item& record, Bag* place) : item(record), bag(place) {}

        Item item;
        Bag* bag;
    };

    const Holding* findHolding(GoodsId goodsId, BagType bag) const;
    Item* editableItem(ItemId itemId);
    void announcePatch(const Item& item, BagPatch what, BagChange change = {});
    GoodsId firstHeld(const std::string& setting) const;
    void add(Bag& bag, const Item& item);
    void addPushed(const Item& item);
    void replace(Stored& stored, const Item& item);
    void remove(ItemId itemId);

    std::unordered_map<ItemId, Stored> _records;
    std::map<BagType, Bag> _bags;  // Only those that were loaded.
    mutable ItemId _leadItemId;
};

}  // namespace cloudstep
