// The homeland being shown: the player's own, a friend's on a visit, or another player's in special mode, where a
// ghost or the kill-star boss is fought. It holds that homeland's record, whose homeland it is, the friend homeland
// list, the friends' deeds, the main hall and visitor records, the training slots and the transmigration under way.
// Getters answer copies or const views; only the operations below change anything.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "game/homeland/xuanjing/homeland_kind.h"
#include "game/homeland/xuanjing/transmigration.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "game/stores/open/open_config.h"
#include "pb/bag.h"
#include "pb/homeland.h"
#include "pb/nelumbo.h"
#include "pb/roleshop.h"
#include "pb/transmigrat.h"
#include "runtime/model_base.h"

namespace cloudstep {

using HomelandData = M_Homeland::HomelandData;
using FriendHomeland = M_Homeland::FriendHomeland;
using FriendEvent = M_Homeland::FriendEvent;
using HomelandThief = M_Homeland::Thief;
using HomelandRelic = M_Homeland::Relic;

// A goods row as the homeland ranks it: its own table's row, or else the bag's row read as a wine.
struct HomelandGoods {
    GoodsId id;
    std::string name;
    GoodsType goodsType{};
    int subType = 0;
    int quality = 1;
    GoodsId param2;
};

// One cell of the storehouse: an item of the homeland bag, a recipe still to be found, or a wine-tab extra.
struct StoreEntry {
    GoodsId goodsId;
    Amount count = 0;
    ItemId itemId;
};
using StoreRow = std::vector<StoreEntry>;

// What changed in the fairy training.
struct FairyNews {
    enum Kind { trained, over, guided } kind = trained;
    int idx = 0;
};

// A divine fate level's bonus on a disciple's active fates: in per cent its total, attack, HP and defence, and a flat
// attribute's name and value where the fates have one.
struct FateBonus {
    double total = 0;
    double attack = 0;
    double hp = 0;
    double defence = 0;
    std::optional<std::pair<std::string, double>> extra;
};

// How a visit ends. Only the return button asks for the own homeland itself; any other way leaves it to the
// controller.
enum class VisitEnd { returnButton, bottomBar, screenClosed };

class XuanJingModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    XuanJingModel();
    ~XuanJingModel();

    static constexpr size_t kHeadsPerType = 5;

    // The shown homeland changed.
    Event<> EVENT_XAUN_UPDATA;
    // Thieves were added: the last one's id.
    Event<std::int64_t> EVENT_THIEF_UPDATA;
    // The main hall's record changed; true when it is a friend's.
    Event<bool> EVENT_XAUN_FRIEND_DADIAN;
    Event<M_Homeland::DiscVisitResult> EVENT_VISIT_UPDATA;
    Event<> EVENT_CHANGE_FRIEND;
    Event<> EVENT_FRIEND_EVENT_UPDATA;
    Event<> EVENT_CHANGE_UPDATA;
    // Own data arrived, or a visit is shown, for that reason.
    Event<HomelandKind> EVENT_HOMELAND_LOADED;
    // The visitor record arrived.
    Event<> EVENT_VISITOR_RECORD;
    // The visit state changed: a visit began or ended, or special mode turned.
    Event<> EVENT_VISIT_CHANGED;
    // A friend's homeland is about to be shown on the homeland screen. A building window of the homeland (the god
    // farm, the farmland, the main hall, the brewery, the fairy lotus) that is shown closes itself, so that none goes
    // on showing the homeland left behind.
    Event<> EVENT_VISIT_COMING;
    // A friend's homeland is shown on the homeland screen, now on top; the bottom bar offers the way home.
    Event<> EVENT_VISIT_SHOWN;
    // A friend's invitation was accepted, for guidance (`direct`) or for the farmland: the homeland screen, shown or
    // hidden, closes itself to be opened again for the inviter, and so does the building the invitation leads to
    // (the fairy lotus for guidance, else the farmland).
    Event<HomelandKind> EVENT_INVITATION_ACCEPTED;
    // The friends who may be asked for guidance arrived.
    Event<> EVENT_FAIRY_FRIEND;
    // The fairy training changed: a disciple was placed, a slot's training ended (with that slot), a friend guided.
    Event<FairyNews> EVENT_FAIRY_UPDATA;
    // The guidance records arrived.
    Event<> EVENT_DIRECT_RECORD;
    // The lotus list arrived.
    Event<> EVENT_YUNYU_UPDATA;
    // A transmigration's source or target was picked.
    Event<> EVENT_CHOOSE_END_UPDATA;

    // The record of a homeland, taken apart; fires nothing.
    void setData(const HomelandData& data);
    // A partial refresh: present parts replace or merge; fires EVENT_XAUN_UPDATA.
    void setReqOpenData(const HomelandData& part);
    // A push of changed basic fields; fires nothing.
    void updateData(const M_Homeland::BasicData& changed);
    void setUpDataXuan() { EVENT_XAUN_UPDATA.fire(); }

    const M_Homeland::BasicData& getData() const { return _basic; }
    int getHomeLv() const { return static_cast<int>(_basic.level.orElse(0)); }
    const std::optional<M_Homeland::Farmlands>& getFarmLands() const { return _farmlands; }
    const std::optional<M_Homeland::Farmlands>& getRoleFarmLands() const { return _ownFarmlands; }
    // The farmland model replaces one plot of the shown homeland; at home the own copy follows.
    void replacePlot(const M_Homeland::Plot& plot);
    void setSeededGodFarm(std::optional<RoleId> friendId);
    const std::optional<M_Homeland::WishingPool>& getWishpool() const { return _wishingPool; }
    bool canBless() const { return _canBless.value_or(false); }
    bool canVisit() const { return _canVisit.value_or(false); }

    // Thieves, one per id, in no set order.
    std::vector<HomelandThief> getThiefs() const;
    void setThiefData(const std::vector<HomelandThief>& thieves);
    void setKillThiefSuccess(std::int64_t thiefId) { removeThief(thiefId); }
    void setKillThiefClear(std::int64_t thiefId) { removeThief(thiefId); }
    static std::optional<Vec2> getThiefPos(int posId);
    static std::optional<std::string> getThieIcon(int quality);
    static std::optional<int> getThieModel(int quality);
    // What the thieves of the shown homeland's level drop, by quality; nothing for a quality without drops.
    GoodsAmounts getThiefDrops(int quality) const;
    // The thieves' row of the shown homeland's level; null without one.
    const ThiefConfRow* getThiefConf() const;
    // The model of the monster that shows a thief of that quality in the shown homeland, and of its look.
    std::optional<int> getThiefsShowId(int quality = 2) const;
    std::optional<int> getThiefModelId(int quality = 2) const;
    // A thief of the highest quality.
    std::optional<HomelandThief> getJumpThiers() const;

    const std::vector<HomelandRelic>& getRelics() const { return _relics; }
    // After a pick, or once the server says it is gone.
    void removeRelic(std::int64_t relicId);
    void setPickupRelicfSuccess(std::int64_t relicId) { removeRelic(relicId); }
    void setPickupRelicfClear(std::int64_t relicId) { removeRelic(relicId); }
    // What a relic of that kind gives at the shown homeland's level.
    GoodsAmounts getPickReward(int confId) const;
    static std::optional<int> getRelicsModelId(int confId);
    static std::optional<Vec2> getRelicsPos(int posId);

    struct GodFarmShare {
        std::vector<std::int64_t> share;
        std::optional<int> nextLevel;
        std::vector<std::int64_t> nextShare;
    };
    // The god farm's shares at the role's level, and those of the next row.
    static GodFarmShare getGodFarmCollect(int roleLevel);
    // The next row's level and shares; none after the last row.
    static std::pair<std::optional<int>, std::vector<std::int64_t>> getNextGodFarmCollect(int roleLevel);
    static size_t getGodFarmMaxLevel();
    static HomelandGoods getGoodsCfgById(GoodsId goodsId);
    static bool isDanfangtupu(GoodsId goodsId);

    // The visit.
    bool getXjFriendTag() const { return _friendTag; }
    bool getSpecialMode() const { return _specialMode; }
    void setSpecialMode(bool on);
    const std::optional<FriendHomeland>& getFriendData() const { return _friend; }
    // Whose homeland is shown; the player's own after own data.
    std::optional<RoleId> getShownRoleId() const { return _shownRoleId; }
    // The friend's record and homeland are shown; fires EVENT_XAUN_UPDATA.
    void enterVisit(const FriendHomeland& friendRecord, const HomelandData& data);
    // Back home: the friend tag, record, shown owner and special mode clear. Answers whether a visit was on.
    bool leaveVisit(VisitEnd how);
    // Whether the friend sidebar's system is open.
    static bool isVisibleFirendList();

    // The ghost slot of the shown homeland.
    std::optional<std::vector<M_Homeland::Monster>> getMonsterData() const;
    std::optional<int> getGhostMonsterIdx() const;
    void setZhuoGuiData(const M_Homeland::ZhuoGuiData& part);
    void setClearGhostMonst() { _ghost.reset(); }
    const std::optional<M_Homeland::KillStarPart>& getKillStarData() const { return _killStar; }

    // The trade run's fish: the departure may play, the return has played; and whether either plays now.
    void setPlayableDayuEff2(bool on);
    bool isPlayableDayuEff2() const;
    void setPlayedDayuEff1(bool on);
    bool isPlayaedDayuEff1() const;
    void setPlayDayuEff1(bool on) { _playingReturn = on; }
    bool isPlayingDayuEff1() const { return _playingReturn; }
    void setPlayDayuEff2(bool on) { _playingDeparture = on; }
    bool isPlayingDayuEff2() const { return _playingDeparture; }

    // The game's openings by role level, up to the next level at which something opens; the new ones are those of
    // the role's level and those passed since the player last left the homeland, at `lastLevel`.
    struct OpenPreview {
        std::vector<const SystemOpenRow*> rows;
        std::set<int> fresh;               // by function id
        std::optional<size_t> firstFresh;  // its place in `rows`, from 1
    };
    static OpenPreview getXjOpenPreview(int roleLevel, int lastLevel);

    // What the coming homeland levels open, from `level` on: the rows shown at a level up, those already open first.
    struct UpgradeOpening {
        const SystemOpenRow* row = nullptr;
        bool open = false;
    };
    static std::vector<UpgradeOpening> getUpgradeOpen(int level);

    // The friendship shop. The exchanges that may be bought, those within reach of the value held first; and the
    // rewards, those sold out last. Both orders are total: equals go by entry id.
    static std::vector<M_RoleShop::Entry> friendshipExchanges(std::vector<M_RoleShop::Entry> entries, Amount held);
    static std::vector<M_RoleShop::Entry> friendshipRewards(std::vector<M_RoleShop::Entry> entries);

    // The storehouse: a tab's entries in rows of four.
    std::vector<StoreRow> getStoreHouseData(int tab = 1) const;
    static void storeHouseSort(std::vector<StoreEntry>& entries);
    std::vector<StoreEntry> getLiquorData() const;
    // The suggestion icons whose deed is at hand in the shown homeland.
    std::vector<std::string_view> checkCanDoSomething() const;

    // Friends' homelands.
    void updateXjFriendLs(const M_Homeland::FriendHomelands& list);
    const std::optional<M_Homeland::FriendHomelands>& getXjFriendData() const { return _friendList; }
    // Whether the friend shown still offers that action, by the newest friend list.
    bool getIsHaveActionType(int actionType) const;

    // Friends' deeds, grouped by kind.
    void setFriendEventList(const std::vector<FriendEvent>& events);
    std::optional<std::vector<FriendEvent>> getFriendEventList(XuanJingConst::RecordType type) const;
    // Of each kind but thief kills and relic picks, the deeds past the fifth.
    std::vector<FriendEvent> getTmpFriendEvent() const { return _overflow; }
    void removeFriendEvent(std::int64_t eventId);

    void updateDadianInfo(const M_Homeland::HallLineup& hall);
    const std::optional<M_Homeland::HallLineup>& getDadianInfo() const { return _hall; }
    // A disciple's visit was answered: the friend offers no more visits today.
    void upDataVisit(const M_Homeland::DiscVisitResult& reply, RoleId friendId);
    void setVisitorRecord(const M_Homeland::Visitors& record) {
        _visitors = record;
        EVENT_VISITOR_RECORD.fire();
    }
    const std::optional<M_Homeland::Visitors>& getVisitorRecord() const { return _visitors; }

    // Fairy training.
    std::optional<std::int64_t> getFairyLeftTimes() const;
    // The training slots in slot order; none without a list.
    std::optional<std::vector<M_Homeland::TrainSlot>> gettrainList() const;
    void setFairyLeftTimesDown();
    // The slot was guided: no more guidance there, and the experience of one guidance at the shown owner's level.
    void setFairyDataState(int idx);
    // The training row of the friend's level on a visit, else of the role's.
    const TrainExpRow* getDirectDataByLv() const;
    void setFairyGoods(GoodsAmounts goods) { _fairyGoods = std::move(goods); }
    const GoodsAmounts& getFairyGoods() const { return _fairyGoods; }
    // None when the reply named no extra experience.
    void setFairyExtrade(std::optional<std::int64_t> exp) { _fairyExtraExp = exp; }
    std::optional<std::int64_t> getFairyExtrade() const { return _fairyExtraExp; }
    void setDirectFriendList(const std::vector<FriendHomeland>& friends);
    const std::vector<FriendHomeland>& getDirectFriendList() const { return _directFriends; }
    void setFairyDiscipleIndex(int idx) { _fairySlot = idx; }
    std::optional<int> getFairyDiscipleIndex() const { return _fairySlot; }
    // A friend guided one of the own slots; fires EVENT_FAIRY_UPDATA.
    void updateFairyData(const M_Homeland::DirectRecord& record);
    void setDirectRecord(const M_Homeland::DirectRecords& records);
    const std::optional<M_Homeland::DirectRecords>& getDirectRecord() const { return _directRecords; }
    bool isFairyDisciple(const ItemId& itemId) const;
    // The training slots at a glance: the first disciple training, whether a friend may still guide one of those
    // training (none while none trains), and whether a slot stands empty (none when none does). None at all before a
    // homeland was shown.
    struct FairySummary {
        std::optional<ItemId> firstTrained;
        std::optional<bool> canDirect;
        std::optional<bool> hasEmpty;
    };
    std::optional<FairySummary> isFairyFinish() const;
    // The disciples that may be placed, as the pickers list them: those of the lineup in its order, then those of the
    // fate lineup, then the others, the last two by goods id from high to low. The leader is not among them.
    static std::vector<const Item*> getFairyDisciple();
    // A disciple as it was before its training ended or a lotus fed it, for the result to show what it gained.
    struct SavedDisciple {
        std::int64_t oldLv = 0;
        std::int64_t oldExp = 0;
        int quality = 1;
    };
    void saveOldYunYuInfo(const ItemId& itemId);
    const std::optional<SavedDisciple>& getSaveOldYunYuInfo() const { return _savedDisciple; }

    // The lotuses of the pond; fires EVENT_YUNYU_UPDATA.
    void setNelumboList(const M_Nelumbo::NelumboData& data);
    const std::optional<M_Nelumbo::NelumboData>& getNelumboList() const { return _nelumbo; }
    // A lotus found in battle that the lotus-found popup has still to show; none clears it.
    void setSaveFairyData(std::optional<M_Nelumbo::Breed> found) { _foundLotus = std::move(found); }
    const std::optional<M_Nelumbo::Breed>& getSaveFairyData() const { return _foundLotus; }
    void setNowFairyTime(std::int64_t seconds) { _fairyTime = seconds; }
    std::optional<std::int64_t> getNowFairyTime() const { return _fairyTime; }

    // The disciple being changed, while one is.
    void setNowChangeData(const M_Transmigrat::Change& change);
    const std::optional<M_Transmigrat::Change>& getNowChangeData() const { return _change; }
    bool isInTransmigration(const ItemId& itemId) const;
    // The transmigration's picks: the disciple changed and the one it becomes, by goods id and item id.
    struct ChangePick {
        GoodsId goodsId;
        ItemId itemId;
    };
    void setGodFirstIndex(std::optional<ChangePick> pick);
    void setGodTwiceIndex(std::optional<ChangePick> pick);
    const std::optional<ChangePick>& getGodFirstIndex() const { return _changeSource; }
    const std::optional<ChangePick>& getGodTwiceIndex() const { return _changeTarget; }
    // What the picked disciple may become, itself among them; nothing without a pick.
    std::vector<GoodsId> getCanChangeDisciple() const;
    // What changing a disciple of that goods costs at its levels; none for a disciple no group holds.
    static std::optional<TransmigrationCost> getChangeCost(GoodsId source, int breakLv, int recastLv, int meridianLv);

    // A divine fate step's bonus, before and after it.
    void setJuYuanData(FateBonus before, FateBonus after) { _fate = {std::move(before), std::move(after)}; }
    const std::pair<FateBonus, FateBonus>& getJuYuanData() const { return _fate; }

private:
    void removeThief(std::int64_t thiefId);
    void rereadParts() const;
    void regroupEvents();

    M_Homeland::BasicData _basic;
    std::optional<M_Homeland::Farmlands> _farmlands;
    std::optional<M_Homeland::Farmlands> _ownFarmlands;
    std::optional<M_Homeland::WishingPool> _wishingPool;
    std::map<std::int64_t, HomelandThief> _thieves;
    std::vector<HomelandRelic> _relics;
    std::optional<bool> _canBless;
    std::optional<bool> _canVisit;
    M_Homeland::TrainData _train;
    bool _hasTrain = false;
    std::optional<M_Homeland::KillStarPart> _killStar;
    std::optional<M_Homeland::ZhuoGuiData> _ghost;

    bool _friendTag = false;
    std::optional<FriendHomeland> _friend;
    std::optional<RoleId> _shownRoleId;
    bool _specialMode = false;

    std::optional<bool> _departurePlayable;
    std::optional<bool> _returnPlayed;
    bool _playingReturn = false;
    bool _playingDeparture = false;

    std::optional<M_Homeland::FriendHomelands> _friendList;
    std::vector<FriendEvent> _events;
    std::map<XuanJingConst::RecordType, std::vector<FriendEvent>> _eventsByType;
    std::vector<FriendEvent> _overflow;
    std::optional<M_Homeland::HallLineup> _hall;
    std::optional<M_Homeland::Visitors> _visitors;

    std::optional<std::int64_t> _fairyTime;
    GoodsAmounts _fairyGoods;
    std::optional<std::int64_t> _fairyExtraExp;
    std::vector<FriendHomeland> _directFriends;
    std::optional<int> _fairySlot;
    std::optional<M_Homeland::DirectRecord> _lastDirect;
    std::optional<M_Homeland::DirectRecords> _directRecords;
    std::optional<M_Nelumbo::NelumboData> _nelumbo;
    std::optional<M_Nelumbo::Breed> _foundLotus;
    std::optional<M_Transmigrat::Change> _change;
    std::optional<ChangePick> _changeSource;
    std::optional<ChangePick> _changeTarget;
    std::optional<SavedDisciple> _savedDisciple;
    std::pair<FateBonus, FateBonus> _fate;
};

}  // namespace cloudstep
