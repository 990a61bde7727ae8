// The top battle's state: the score and its stage, the three groups and the members built from them, the opponent
// and the match that the server fought, and the running score of the battles played back so far.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "game/challenges/topbattle/sanzhenrong_config.h"
#include "pb/threelineup.h"
#include "runtime/model_base.h"

namespace cloudstep {

inline constexpr GoodsId kSanzhenlingGoodsId{101042};
inline constexpr int kSzrGroups = 3;

// One filled seat of the three groups.
struct SzrMember {
    GoodsId confId;
    int level = 1;
    int quality = 1;
    std::string name;
    Amount fightPoint = 0;
    int groupId = 1;    // 1 to 3.
    int idx = 1;        // Among the filled seats of its group, from 1.
    GridId lineupIdx;   // The grid of the main lineup.
    int xinfaType = 0;  // 0 for none.
    int dataIdx = 1;    // In the member list, from 1.
};

struct SzrSeatXinfa {
    GridId idx;
    int xinfaType = 0;
};

struct SzrRunningScore {
    std::int64_t mine = 0;
    std::int64_t enemy = 0;
};

// One battle of a match as the result windows read it.
struct SzrStep {
    int step = 1;
    std::int64_t ret = 1;  // 2 won; a tie is lost.
    M_ThreeLineup::Step entry;
};

// What playing a step comes to.
struct SzrStepPlan {
    enum class Kind { none, final, battle, noMembers, noReport };  // none: no match is under way.
    Kind kind = Kind::none;
    SzrStep step;
};

// The final result, taken before the match is cleared.
struct SzrFinal {
    SzrRunningScore score;
    Amount scoreChange = 0;
    bool won() const { return score.mine > score.enemy; }
};

class SanzhenrongModel : public ModelBase {
public:
    // After each reply of the score data that is not empty, and when the daily reward is reported claimed.
    Event<> EVENT_REWARD;
    // The score data came, asked for by the screen (not for the daily reward).
    Event<> EVENT_DATA_LOADED;
    // The groups came again and differ from those held.
    Event<> EVENT_EMBATTLE_CHANGED;
    // A match was found for the player, or the matching was called off.
    Event<> EVENT_MATCH_FOUND;
    Event<> EVENT_MATCH_CANCELLED;
    // The server refused to call the matching off, as it does once it has found a match: the match goes on.
    Event<> EVENT_CANCEL_REFUSED;
    // The daily reward was claimed.
    Event<> EVENT_DAILY_CLAIMED;

    // False for an empty reply, which changes nothing.
    bool takeData(const M_ThreeLineup::Data& reply);
    void onSynData(const M_ThreeLineup::Sync& push);
    Amount getSZRScore() const { return _score; }
    static const Table<ThreeLineupLevelRow>& getSZRStageConf() { return config<ThreeLineupLevelRow>(); }
    // Null only while the stage table is empty.
    const ThreeLineupLevelRow* getSZRStageData() const { return getStageDateByScore(_score); }
    // The last stage whose score is not above `score`; the first for a score below every stage.
    static const ThreeLineupLevelRow* getStageDateByScore(Amount score);
    static const ThreeLineupLevelRow* nextStage(const ThreeLineupLevelRow& stage);
    static std::string getStageImgTitleByQuality(int quality);
    static std::string getArtLabByQuality(int quality);
    // The number the badge shows: 5 down to 1, again from stage 6.
    static int badgeNumber(int stageId);
    std::optional<Amount> getSZRTodayScore() const { return _todayScore; }
    std::optional<Amount> getSZRSDelTodayScore() const { return _delTodayScore; }
    bool isGotDailyReware() const { return _gotDaily; }
    const std::vector<std::int64_t>& getSZRRewardedData() const { return _rewarded; }

    // False when a disciple was missing from the bag, so that the list stops short.
    bool takeEmbattle(const M_ThreeLineup::Embattle& reply);
    const M_ThreeLineup::Embattle& getSZREmbattleSelf() const { return _groups; }
    const std::vector<SzrMember>& getSZRLineup() const { return _members; }
    int getLineupOnceNumByGroupId(int groupId) const;
    std::vector<SzrSeatXinfa> getSZRLineupXinfa() const;
    int getXinfaByDiscipleIdx(GridId idx) const;
    bool isSZRLineupXinfa(int xinfaType) const;
    // The goods name of the disciple whose seat runs it; empty when no seat does.
    std::string getDiscipleNameByXinfaType(int xinfaType) const;
    // The learned types that no seat runs, those of the main lineup first.
    std::vector<int> getSZRNoLineupXinfa() const;

    // An opponent opens a match; its result is taken once, and only while the match is open.
    void setEnemy(M_ThreeLineup::Match match);
    const M_ThreeLineup::Match& getSZREnemyData() const { return _enemy; }
    // False for a result that no open match waits for, which changes nothing.
    bool setResult(M_ThreeLineup::Result result);
    const std::optional<M_ThreeLineup::Result>& getSZREmBattleData() const { return _result; }
    const SzrRunningScore& getSZRCurBattleScore() const { return _running; }
    Amount getSZRTotalIntegral() const { return _scoreChange; }

    // Takes the step into the running score, or says that the match is over.
    SzrStepPlan takeStep(int step, RoleId self);
    int currentStep() const { return _step; }
    // Drops the match and zeroes the running score; gives what the final window shows.
    SzrFinal finishMatch();
    // The score plus the match's change, until the server's next word.
    void resetSzrScore();

    static GoodsAmounts getRewardByRankPosition(std::int64_t pos);
    static const Table<ThreeLineupRankRow>& getRewardConf() { return config<ThreeLineupRankRow>(); }
    static const ThreeLineupConfigRow& settings() { return config<ThreeLineupConfigRow>().at(1); }

private:
    Amount _score = 0;
    bool _gotDaily = false;
    std::vector<std::int64_t> _rewarded;
    std::optional<Amount> _todayScore;
    std::optional<Amount> _delTodayScore;
    M_ThreeLineup::Embattle _groups;
    std::vector<SzrMember> _members;
    M_ThreeLineup::Match _enemy;
    std::optional<M_ThreeLineup::Result> _result;
    SzrRunningScore _running;
    Amount _scoreChange = 0;
    int _step = 0;
    bool _open = false;
};

}  // namespace cloudstep
