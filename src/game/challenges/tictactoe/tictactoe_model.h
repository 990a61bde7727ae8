// The board duel's state: one game as the client sees it (the turn, both sides, the nine cells, the own disciples'
// states, the report lines and the player's own battles), the end of the last game, and the attainment record.
// The controller writes the game; the board screen also writes the cell kinds it settles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "game/challenges/tictactoe/tictactoe_config.h"
#include "game/challenges/tictactoe/tictactoe_const.h"
#include "pb/pvp.h"
#include "runtime/model_base.h"

namespace cloudstep {

inline constexpr GoodsId kTicTokenGoodsId{101041};

// One battle of the player's own attacks. The model's battle list owns it; the battle result slot reads the same
// record, and the end of a game during its playback marks it.
struct TicBattle {
    M_Pvp::BattleReply reply;
    M_Pvp::Move occupyData;
    std::string name;  // Of the defending piece.
    GoodsId confId;    // The defender's disciple.
    bool ticResult = false;
};
using TicBattlePtr = std::shared_ptr<TicBattle>;

// Where the picker puts the player's piece once the server agrees.
struct TicDesign {
    int index = 0;  // The cell.
    ItemId discItemId;
    TictactoeConst::LatticeType latticeType = TictactoeConst::LatticeType::own;
};

struct TicOwnState {
    Amount hp = 0;
    Amount leftHp = 0;
    TictactoeConst::LineupType status = TictactoeConst::LineupType::Standby;
    GoodsId confId;
    std::int64_t lineupIndex = 0;
    ItemId discItemId;
};

struct TicOpponent {
    RoleId roleId;
    GoodsId confId;  // The disciple of its portrait.
    std::optional<std::int64_t> robotConfId;
    std::string nickname;
    int quality = 1;
    std::int64_t icon = 0;
};

struct TicBegin {
    std::optional<RoleId> roundRole;
    std::int64_t roundEndTime = 0;
    std::int64_t gameEndTime = 0;
};

struct TicOver {
    std::int64_t flag = 0;
    GoodsAmounts rewards;
    TicOpponent eheadInfo;
    bool won() const { return flag == 1; }
};

// A cell under attack by the opponent: where, and the hp the player's piece kept.
struct TicHit {
    int pos = 0;
    Amount leftHp = 0;
};

// 0 for no full hp, and never outside 0 to 100.
int ticHpPercent(Amount leftHp, Amount hp);

// The achievement coefficient of a level, times 10000; 10000 for a level without a row.
Amount ticCoefficient(std::int64_t level);
// As the player reads it: 1.2, or 1 for a whole value.
std::string ticCoefficientText(std::int64_t level);
// A base reward scaled by the level's coefficient, rounded down.
Amount ticScaled(Amount base, std::int64_t level);
// The level bar: full where the next level's row is missing or needs nothing.
int ticLevelPercent(Amount exp, std::int64_t level);
// The entry a weekly row shows for a type: the first last-week award of that type, else this week's entry.
struct TicAchiveEntry {
    const TictactoeAchiveRow* row = nullptr;
    Amount count = 0;
    bool lastWeek = false;
};
TicAchiveEntry ticAchiveEntry(const M_Pvp::Attainment& info, int type);
// The career goal a row shows for a type: the first not both finished and claimed, else the last.
const M_Pvp::Career* ticCareerEntry(const M_Pvp::Attainment& info, int type);

class TictactoeModel : public ModelBase {
public:
    Event<int> UPDATE_HP;
    Event<> UPDATE_REPORT;
    Event<> UPDATE_LATTICE;
    Event<> UPDATE_STATUS;
    Event<> UPDATE_ATTAINMENT;
    // An opponent was found: the board leaves matching, the shop and the achievements close.
    Event<> EVENT_MATCHED;
    // The opponent has entered too.
    Event<> EVENT_OPPONENT_ENTERED;
    // A game was loaded; true when the board is to be drawn whole again.
    Event<bool> EVENT_READY;
    // A round began: the picker and the attack prompt close.
    Event<> EVENT_ROUND_BEGIN;
    // The found game could not be entered, or its first round never came: the found popup closes and the board
    // goes back to matching.
    Event<> EVENT_ENTRY_LOST;
    // An attack was answered: the picker closes.
    Event<> EVENT_ATTACKED;
    // The player's piece was placed.
    Event<> EVENT_OCCUPIED;
    Event<TicHit> EVENT_HIT;
    // The game ended; true while its battle is played, when the board has been put away.
    Event<bool> EVENT_OVER;
    // The player has read the end of the last game, whose record is gone: the board goes back to matching.
    Event<> EVENT_RESULT_READ;
    // A battle is about to be played: the board steps aside without asking.
    Event<> EVENT_LEAVE_FOR_BATTLE;

    // Loading and turns.
    void setJzqInfo(const M_Pvp::Game& game);
    void setBeginData(const M_Pvp::Begin& begin);
    const std::optional<TicBegin>& getBeginData() const { return _begin; }
    TictactoeConst::Camp getOccupyTheOffensive() const;
    // A game is held: the opponent record is not empty.
    bool inGame() const { return _opponent.has_value(); }

    // The board.
    void doChessbrd(int pos, const M_Pvp::Lattice& lattice);
    void createLineupData(int pos, ItemId itemId);
    void upLatticeHp(int pos, Amount leftHp);
    void setLeftHp(int pos, Amount leftHp);
    void setDiscipleFail(ItemId itemId);
    void setLatticeLineupInfo(int pos, const M_Pvp::Lattice& lattice);
    // An empty record for a cell without a piece.
    M_Pvp::Lattice getLatticeLineupInfo(int pos) const;
    const std::map<int, M_Pvp::Lattice>& getLatticeLineupInfo() const { return _lattices; }
    void setLatticeUiInfo(int pos, TictactoeConst::LatticeType type) { _kinds[pos] = type; }
    std::optional<TictactoeConst::LatticeType> getLatticeUiInfo(int pos) const;
    // The cells of the lines that one side alone holds two or three of, with that side.
    std::map<int, std::int64_t> getPosState() const;
    // The lines all three of whose cells that map holds under one side, as indexes into PosIndex.
    static std::vector<int> completeLines(const std::map<int, std::int64_t>& posState);

    // Lineup and names.
    const std::map<ItemId, TicOwnState>& getMyLineupInfo() const { return _own; }
    const TicOwnState* getMyDiscipleInfoByIndex(ItemId itemId) const;
    std::optional<ItemId> getItemIdBylineupIndex(std::int64_t lineupIndex) const;
    // 0 for a disciple without a state in the game.
    std::int64_t getLineupIndexByItemId(ItemId itemId) const;
    Amount getDiscipleHp(ItemId itemId) const;
    void onStatus(const M_Pvp::Status& status);
    const std::vector<M_Pvp::OtherPiece>& getEheadStateList() const { return _otherStates; }
    // The robot's own entry first.
    std::vector<M_Pvp::OtherPiece> orderedEheadStates() const;
    const std::optional<TicOpponent>& getEheadInfo() const { return _opponent; }
    std::string getPosRoleName(int pos) const;
    static GoodsId getDiscipleConfId(GoodsId confId);
    static NumberType getTimesId();
    // Whether a disciple is left to send: standing by, or without a state yet.
    bool hasStandby() const;

    // Reports and battles.
    void setFailReport(int pos, int hpPercent);
    const std::vector<std::string>& getReport() const { return _report; }
    void insertReport(TicBattlePtr battle);
    // From 1; null outside the list.
    TicBattlePtr getBattleReport(int number) const;
    const std::vector<TicBattlePtr>& getBattleReport() const { return _battles; }
    // The battle that the result slot holds; the end of a game during its playback marks it.
    void setSlotBattle(TicBattlePtr battle) { _slotBattle = std::move(battle); }
    // False when the slot holds no board battle.
    bool markTicResult();

    void setOverData(TicOver over) { _over = std::move(over); }
    const std::optional<TicOver>& getOverData() const { return _over; }
    void clearOverData();
    void clearData();

    void setAttainmentInfo(M_Pvp::Attainment info);
    const std::optional<M_Pvp::Attainment>& getAttainmentInfo() const { return _attainment; }

private:
    bool isOpponent(std::int64_t roleId) const;
    std::string nameRun(bool player) const;
    void addReportLine(std::string line);

    std::optional<TicBegin> _begin;
    std::optional<TicOpponent> _opponent;
    bool _cleared = false;  // Since clearData(), with no game loaded after it.
    std::map<int, M_Pvp::Lattice> _lattices;
    std::map<int, TictactoeConst::LatticeType> _kinds;
    std::map<ItemId, TicOwnState> _own;
    std::vector<M_Pvp::OtherPiece> _otherStates;
    std::vector<std::string> _report;
    std::vector<TicBattlePtr> _battles;
    TicBattlePtr _slotBattle;
    std::optional<TicOver> _over;
    std::optional<M_Pvp::Attainment> _attainment;
};

}  // namespace cloudstep
