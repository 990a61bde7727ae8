// The fragments the player holds, the compounded daofas that wait to be taken or re-randomised, the truce, and the
// table of one row a daofa that the fragment screen and its badges read. It also keeps what the searches and the
// five-times robs brought, to show the activities' extra drops apart.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/challenges/canzhang/canzhang_config.h"
#include "pb/lackchapter.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct FragmentSlot {
    GoodsId goodsId;
    Amount count = 0;
};

// One daofa of the fragment screen. A pending daofa's row carries its record.
struct FragmentRow {
    GoodsId daofaId;
    std::map<int, FragmentSlot> lst;  // By slot, from 1.
    bool isFull = false;
    std::optional<M_LackChapter::Pending> pending;

    bool isPending() const { return pending.has_value(); }
};

struct Fullness {
    bool full = false;
    GoodsId missing;  // The fragment of the first empty slot; none when full or unknown.
};

// One search of a chain: what it brought, for which daofa, whether energy was spent, and whether it used a seek item.
struct CanzhangSearched {
    M_LackChapter::SearchReply reply;
    GoodsId daofaId;
    std::int64_t isSel = 0;
    bool seekUsed = false;
};

class CanZhangModel : public ModelBase {
public:
    Event<> EVENT_UPDATE;
    // The server set a new truce: the truce popups close, the fragment screen counts it down.
    Event<> EVENT_TRUCE_SET;
    // A search of a chain came back; the results show it and the fragment screen redraws.
    Event<CanzhangSearched> EVENT_SEARCHED;
    // A chain of searches cannot go on: the energy ran out with no seek item left.
    Event<> EVENT_SEARCH_ENDED;
    // The robbers' list for a fragment arrived.
    Event<M_LackChapter::LootList> EVENT_LOOT_LISTED;
    // A rob took the fragment: the robbers' list is done with.
    Event<> EVENT_FRAGMENT_ROBBED;

    void setLst(const M_LackChapter::Info& info);
    const std::vector<M_LackChapter::Held>& getLst() const { return _held; }
    const std::vector<FragmentRow>& getTab() const { return _table; }
    // The held count of a fragment; nothing when it is not held.
    std::optional<Amount> heldOf(GoodsId fragment) const;

    std::optional<std::int64_t> getCDTime() const { return _protectTime; }
    // Fires EVENT_TRUCE_SET.
    void setCDTime(std::int64_t endTime) {
        _protectTime = endTime;
        EVENT_TRUCE_SET.fire();
    }
    void delCDTime() { _protectTime.reset(); }

    void updateCanZhang(const M_LackChapter::Lost& push);
    void addRmdLst(const M_LackChapter::Pending& record);
    void reduceRmdLst(std::int64_t flagId, bool update = true);

    // Of a daofa, or of one of its fragments.
    Fullness isFullDaoFa(GoodsId id) const;

    void addSearchReply(const M_LackChapter::SearchReply& reply) { _searches.push_back(reply); }
    GoodsAmounts getOneKeySearchData() const;
    void clearSearchReplies() { _searches.clear(); }
    void setFiveRob(const std::vector<M_LackChapter::SearchReply>& list) { _fiveRob = list; }
    GoodsAmounts getFiveRobData() const;
    // What stays and what is the activities' extra, walking from the last drop to the first.
    static std::pair<GoodsAmounts, GoodsAmounts> splitExtras(const GoodsAmounts& drops);

    bool isShowResetTips() const { return _showResetTips; }
    void setShowResetTips(bool shown) { _showResetTips = shown; }
    static int getMaxRerandomNum() { return static_cast<int>(config<DaofaRandomRow>().size()); }
    static bool isRerandomDf(GoodsId daofa);
    // The price of the re-random numbered `confId` of a daofa; the last row's beyond the table.
    static GoodsAmount rerandomCost(std::int64_t confId, GoodsId daofa);

    // The rows of a table without any held fragment or pending daofa, for the tests of its rules.
    void setTab();

private:
    static FragmentRow rowOf(GoodsId daofa, Amount count);
    static GoodsAmounts extrasOf(const std::vector<M_LackChapter::SearchReply>& replies);

    std::vector<M_LackChapter::Held> _held;
    std::vector<M_LackChapter::Pending> _pending;
    std::optional<std::int64_t> _protectTime;
    std::vector<FragmentRow> _table;
    std::vector<M_LackChapter::SearchReply> _searches;
    std::vector<M_LackChapter::SearchReply> _fiveRob;
    bool _showResetTips = true;
};

}  // namespace cloudstep
