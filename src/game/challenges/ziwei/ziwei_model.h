// The Ziwei palace as the client sees it: the palace record (three monster slots, the token board, the refresh clock,
// the searches made), the team the player is in or looks at, the open teams, a listed team's preview, the invite
// candidates with their 30-second locks, and the refresh warning flag. The player's team summary and the team record
// are one shared record once a join or a push hands the same team to both; either is replaced on its own later.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/fuben_config.h"
#include "game/base/unit_config.h"
#include "game/challenges/ziwei/ziwei_board.h"
#include "game/challenges/ziwei/ziwei_config.h"
#include "pb/zwg.h"
#include "runtime/event.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ZwgTeamPtr = std::shared_ptr<M_ZWG::Team>;

// What a challenge changed, as its reply gave it.
struct ZwgChalResult {
    std::int64_t ret = 0;
    std::vector<Goods> rewardList;
    std::optional<GoodsId> xinwu;
    std::optional<M_ZWG::Replacement> refData;
    bool doubled = false;
};

class ZiweiModel : public ModelBase {
public:
    static constexpr int kInviteLock = 30;
    static constexpr std::int64_t kWon = 2;

    Event<> EVENT_UPDATE_DATA;
    Event<> EVENT_TEAM_DATA;
    Event<> EVENT_TEAM_LIST;
    Event<> EVENT_TEAM_JOIN;
    Event<> EVENT_INVITE_TIME;
    // What the controller tells the palace's windows: the player's team window goes (left, kicked, dissolved, or
    // joined anew), a challenge was answered, a join went through.
    Event<> EVENT_TEAM_GONE;
    Event<> EVENT_CHALLENGED;
    Event<> EVENT_JOINED;

    static const ZwgBaseRow& getZwgBaseConfig();
    // The yuanbao price of the search after `count` made; 0 is free.
    static std::int64_t getZwgSearchCost(std::int64_t count);
    static const MonsterGroupRow* getMonsterGroup(int groupId);
    // The monster that stands for the group, or none.
    static const MonsterRow* shownMonster(int groupId);
    static const ZwgMonsterRow* getZwgMonsterConfig(int groupId);
    // The price of the next refresh with these options ticked.
    static std::int64_t refreshPrice(bool orange, bool targeted);
    // A one-key challenge spends the personal tries left, as many as the board has room for, each at the orange price.
    static std::int64_t oneKeyPrice(const TokenBoard& board, std::int64_t triesLeft);
    // The notice of a new team: its leader's name, escaped, and its monster, in their quality colours.
    static std::string teamNotice(const M_ZWG::Team& team);

    void updateZwgData(M_ZWG::Palace palace);
    // Nothing before the first palace reply.
    const M_ZWG::Palace* getZwgData() const { return _zwg ? &*_zwg : nullptr; }
    TokenBoard board() const;
    // The player's own team as the palace record knows it.
    const M_ZWG::Team* teamSummary() const { return _summary.get(); }
    void updateZwgMonsterLs(std::vector<M_ZWG::Monster> monsters);
    void updateChalResult(const ZwgChalResult& result);
    void setZwgXinwuData(std::optional<std::vector<M_ZWG::Xinwu>> list);
    void updateSearchData(const std::vector<M_ZWG::Xinwu>& list, bool search);
    void updateTimeOutRefresh(const M_ZWG::AutoRefresh& refresh);
    void updateSynData(const M_ZWG::Palace& fields);
    void updateZwgLeaveTeam();
    void setZwgTeamData(ZwgTeamPtr team);
    void updateTeamDiss(const std::string& teamUid);

    void updateZwgTeamData(ZwgTeamPtr team, std::optional<int> slot = std::nullopt);
    const M_ZWG::Team* getZwgTeamData() const { return _team.get(); }
    void setZwgTeamPsw(std::optional<std::string> pwd);
    void updateLeaveTeam(std::int64_t roleId);
    void updateMbrFinish(std::int64_t roleId);
    void updateOtherTeamLs(std::vector<M_ZWG::ListEntry> list);
    std::vector<M_ZWG::ListEntry>& getOtherTeamLs() { return _teams; }
    void updateZwgTeamJoin(M_ZWG::Team team);
    const M_ZWG::Team& getZwgTeamJoin() const { return _preview; }
    void setOLInviteRole(std::vector<M_ZWG::Candidate> list) { _candidates = std::move(list); }
    const std::vector<M_ZWG::Candidate>& getOLInviteRole() const { return _candidates; }

    void updateTimedown(std::int64_t roleId);
    void updateInviteTimes();
    const std::map<std::int64_t, int>& getInvitetimes() const { return _locks; }
    void setOpenTips(bool open) { _openTips = open; }
    bool getOpenTips() const { return _openTips; }

private:
    M_ZWG::Palace& palace();

    std::optional<M_ZWG::Palace> _zwg;
    ZwgTeamPtr _summary;
    ZwgTeamPtr _team;
    std::vector<M_ZWG::ListEntry> _teams;
    M_ZWG::Team _preview;
    std::vector<M_ZWG::Candidate> _candidates;
    std::map<std::int64_t, int> _locks;
    std::optional<TimerId> _ticker;
    bool _openTips = false;
};

}  // namespace cloudstep
