/*
 * Keeps one duel as the client sees it and turns server records into what the screens draw. A
 * loaded game enters through setJzqInfo, which settles the opponent first, because a piece counts
 * as the player's whenever its occupant is not the opponent. Cell records, cell kinds and the own
 * disciples' states live in separate maps, joined by cell number and lineup index, so a change to
 * a piece often has to reach all three. New occupants pass through setLatticeLineupInfo, which
 * also writes the report line. Events fire after the data they announce is stored.
 */
#include "game/challenges/tictactoe/tictactoe_model.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

using namespace TictactoeConst;

// The report holds the newest ten lines; an eleventh pushes out the oldest.
constexpr size_t kReportLines = 10;

std::vector<GoodsId> leadIds() {
    return commonConfig<std::vector<GoodsId>>("leadingIds");
}

bool isLead(GoodsId goodsId) {
    const std::vector<GoodsId> leads = leadIds();
    return std::ranges::find(leads, goodsId) != leads.end();
}

std::int64_t selfIdTictactoeModel() {
    return model<RoleModel>().getRoleId().value();
}

std::string runTictactoeModel(std::string_view text) {
    return fillText(TextRun, text);
}

// Only 1 to 3 are cast. Another number, such as 0 or 4, reads as Standby, so the enum never takes
// a value from outside that range here.
LineupType stateOfTictactoeModel(std::int64_t status) {
    return status >= 1 && status <= 3 ? static_cast<LineupType>(status) : LineupType::Standby;
}

}  // namespace

// Multiplying before dividing keeps the integer result useful: 45 of 60 gives 4500 / 60 = 75. It
// rounds down, so a living piece with 1 of 300 shows 0.
int ticHpPercent(Amount leftHp, Amount hp) {
    if (hp <= 0) return 0;
    return static_cast<int>(std::clamp<Amount>(leftHp * 100 / hp, 0, 100));
}

// The row sits at level + 1, so level 0 reads row 1. The fallback of 10000 is a factor of one and
// leaves rewards unscaled.
Amount ticCoefficient(std::int64_t level) {
    const TictactoeAchiveLvRow* row = config<TictactoeAchiveLvRow>().find(static_cast<int>(level + 1));
    return row ? row->para : 10000;
}

std::string ticCoefficientText(std::int64_t level) {
    return numberText(static_cast<double>(ticCoefficient(level)) / 10000);
}

// With a coefficient of 12500, a base of 30 gives 375000 / 10000, which is cut to 37. The division
// comes last so that the fraction of the coefficient is not lost.
Amount ticScaled(Amount base, std::int64_t level) {
    return base * ticCoefficient(level) / 10000;
}

// Reads the same row as ticCoefficient, at level + 1. With 120 needed, 30 exp gives 25, and 150
// exp is held at 100.
int ticLevelPercent(Amount exp, std::int64_t level) {
    const TictactoeAchiveLvRow* row = config<TictactoeAchiveLvRow>().find(static_cast<int>(level + 1));
    if (!row || row->needExp <= 0) return 100;
    return static_cast<int>(std::clamp<Amount>(exp * 100 / row->needExp, 0, 100));
}

TicAchiveEntry ticAchiveEntry(const M_Pvp::Attainment& info, int type) {
    for (const M_Pvp::LastWeek& award : *info.lastWeekAward) {
        // An award with a rewardId is looked up by it and marked as last week's; one without is
        // looked up by its plain id and leaves lastWeek false. A missing count falls back to the
        // row's para.
        const std::int64_t id = award.rewardId.has() ? *award.rewardId : *award.id;
        const TictactoeAchiveRow* row = config<TictactoeAchiveRow>().find(static_cast<int>(id));
        if (!row || row->type != type) continue;
        return {.row = row, .count = award.num.has() ? *award.num : row->para, .lastWeek = award.rewardId.has()};
    }
    // With no matching award, the type itself is the place in the weekly list, counted from 1:
    // type 2 reads element 1. A type outside the list, or an entry without a row, gives a null row
    // that the caller has to test.
    if (type < 1 || type > std::ssize(*info.achiveList)) return {};
    const M_Pvp::Achive& entry = info.achiveList->at(static_cast<size_t>(type - 1));
    const TictactoeAchiveRow* row = config<TictactoeAchiveRow>().find(static_cast<int>(*entry.id));
    if (!row) return {};
    return {.row = row, .count = entry.num.has() ? *entry.num : row->para};
}

// Depends on the order of the list. With goals A claimed, B finished but unclaimed and C open, B
// is returned; once all three are claimed, C is. Null means that no goal has this type. The
// pointer leads into `info` and is good only as long as that record is.
const M_Pvp::Career* ticCareerEntry(const M_Pvp::Attainment& info, int type) {
    const M_Pvp::Career* last = nullptr;
    for (const M_Pvp::Career& career : *info.careerList) {
        const TictactoeCareerRow* row = config<TictactoeCareerRow>().find(static_cast<int>(*career.id));
        if (!row || row->type != type) continue;
        if (!(*career.finish && *career.isGet)) return &career;
        last = &career;
    }
    return last;
}

// The order of the steps matters. The opponent comes before the cells, since doChessbrd asks whose
// piece each one is. The lineup comes last, so on a reload its hp and status replace what
// doChessbrd worked out from the cells.
void TictactoeModel::setJzqInfo(const M_Pvp::Game& game) {
    if (!_begin) _begin = TicBegin{};
    _begin->roundEndTime = *game.roundEndTime;
    _begin->gameEndTime = *game.gameEndTime;
    _begin->roundRole = game.roundRole.has() ? std::optional<RoleId>(RoleId(*game.roundRole)) : std::nullopt;
    _opponent.reset();
    for (const M_Pvp::Player& player : *game.playerInfo) {
        if (*player.roleId == selfIdTictactoeModel()) continue;
        TicOpponent opponent{.roleId = RoleId(*player.roleId),
                             .confId = *player.confId,
                             .nickname = *player.nickname,
                             .quality = static_cast<int>(*player.quality),
                             .icon = *player.icon};
        // A lead's id is used as it is. Another id is tried as a robot's number: the portrait
        // takes the row's disciple, while the number is kept so that orderedEheadStates can find
        // the robot's entry. Without a row the first lead stands in.
        if (!isLead(opponent.confId)) {
            const RobotDiscipleRow* robot = config<RobotDiscipleRow>().find(static_cast<int>(opponent.confId.value()));
            if (robot) {
                opponent.robotConfId = opponent.confId.value();
                opponent.confId = robot->discipleId;
            } else {
                const std::vector<GoodsId> leads = leadIds();
                if (!leads.empty()) opponent.confId = leads.front();
            }
        }
        _opponent = opponent;
        _cleared = false;
        break;
    }
    for (const auto& [pos, lattice] : *game.chessbrd) {
        // The board has nine cells, whatever a reply names.
        if (pos >= 1 && pos <= kCells) doChessbrd(static_cast<int>(pos), lattice);
    }
    for (const M_Pvp::OwnPiece& piece : *game.lineup) {
        TicOwnState& state = _own[*piece.itemId];
        // Full hp is replaced only when the reply carries it, so a value learnt earlier survives.
        if (piece.hp.has()) state.hp = *piece.hp;
        state.leftHp = *piece.leftHp;
        state.status = stateOfTictactoeModel(*piece.status);
        state.confId = *piece.confId;
        state.lineupIndex = *piece.index;
        state.discItemId = *piece.itemId;
    }
    _otherStates = *game.otherStusList;
}

// Takes over only the fields that are present: a record with just a new round end leaves the side
// to move as it was. A blank one does not even create the turn record.
void TictactoeModel::setBeginData(const M_Pvp::Begin& begin) {
    if (begin.blank()) return;
    if (!_begin) _begin = TicBegin{};
    if (begin.roundRole.has()) _begin->roundRole = RoleId(*begin.roundRole);
    if (begin.roundEndTime.has()) _begin->roundEndTime = *begin.roundEndTime;
    if (begin.gameEndTime.has()) _begin->gameEndTime = *begin.gameEndTime;
}

Camp TictactoeModel::getOccupyTheOffensive() const {
    // A cleared game's opponent is empty rather than missing: neither it nor the one to move has a role.
    if (!_begin || (!_opponent && !_cleared)) {
        log4ui.error("判断先手数据错误");
        return Camp::enemy;
    }
    // Two empty values compare equal, so a cleared game counts as the enemy's turn rather than the
    // player's.
    const std::optional<RoleId> opponent = _opponent ? std::optional(_opponent->roleId) : std::nullopt;
    return _begin->roundRole == opponent ? Camp::enemy : Camp::own;
}

// Without an opponent this is false for every id, and callers then treat the piece as the
// player's.
bool TictactoeModel::isOpponent(std::int64_t roleId) const {
    return _opponent && roleId == _opponent->roleId.value();
}

// Merges one server cell into the game; an occupant of 0 changes nothing. The own disciple's state
// is settled before the record is replaced, because only the old record still tells which disciple
// stood there.
void TictactoeModel::doChessbrd(int pos, const M_Pvp::Lattice& lattice) {
    if (*lattice.occupant == 0) return;
    const bool theirs = isOpponent(*lattice.occupant);
    // An opponent's piece stays a hidden card while isAttack is 0 and is shown as an enemy after
    // that. The player's own pieces are never hidden.
    _kinds[pos] = theirs ? (*lattice.isAttack == 0 ? LatticeType::imgHideCard : LatticeType::enemy) : LatticeType::own;
    const auto stored = _lattices.find(pos);
    if (stored != _lattices.end() && !isOpponent(*stored->second.occupant)) {
        // The cell held the player's piece: its disciple fell, or its hp changed.
        if (const std::optional<ItemId> item = getItemIdBylineupIndex(*stored->second.lineupIndex)) {
            TicOwnState& state = _own.at(*item);
            if (theirs || *stored->second.confId != state.confId) {
                // Taken by the opponent, or another disciple stands there now.
                state.status = LineupType::Fail;
                state.hp = theirs ? state.hp : 0;
                state.leftHp = 0;
            } else {
                state.hp = *lattice.hp;
                // No leftHp means an unhurt piece: hp 500 alone gives 500 left.
                state.leftHp = lattice.leftHp.has() ? *lattice.leftHp : *lattice.hp;
            }
        }
    }
    // Works on a copy, so that setLatticeLineupInfo can still compare the new occupant with the
    // stored one.
    M_Pvp::Lattice record = stored != _lattices.end() ? stored->second : M_Pvp::Lattice{};
    record.pos = pos;
    record.occupant = *lattice.occupant;
    record.hp = *lattice.hp;
    record.leftHp = lattice.leftHp.has() ? *lattice.leftHp : *lattice.hp;
    record.isAttack = *lattice.isAttack;
    record.confId = *lattice.confId;
    record.lineupIndex = *lattice.lineupIndex;
    setLatticeLineupInfo(pos, record);
}

// The name is escaped because it is set into a line of markup, where its own special characters
// would otherwise be read as tags.
std::string TictactoeModel::nameRun(bool player) const {
    if (player) {
        const RoleModel& role = model<RoleModel>();
        return fillText(HtmlText, getQuality16Color(role.getRoleQuality()), escapeText(role.getName()));
    }
    const int quality = _opponent ? _opponent->quality : 1;
    return fillText(HtmlText, getQuality16Color(quality), escapeText(_opponent ? _opponent->nickname : ""));
}

// Stores the record and reports a change of hands. The comparison has to come before the store on
// the last line; a repeat of the same occupant, as on a reload, adds no line.
void TictactoeModel::setLatticeLineupInfo(int pos, const M_Pvp::Lattice& lattice) {
    const auto stored = _lattices.find(pos);
    const bool hadPiece = stored != _lattices.end();
    if (*lattice.occupant != 0 && !(hadPiece && *stored->second.occupant == *lattice.occupant)) {
        const bool playerTakes = !isOpponent(*lattice.occupant);
        const std::string attacker = nameRun(playerTakes);
        if (!hadPiece) {
            addReportLine(attacker + runTictactoeModel(fillText(Text103, pos)));
        } else {
            std::string line = attacker + runTictactoeModel(Text101) + nameRun(!playerTakes) +
                               runTictactoeModel(fillText(Text102, pos));
            // The line ends with the number of the newest battle, as getBattleReport counts them:
            // with three kept, it is 3. The battle must therefore be inserted before its cell is
            // updated.
            if (playerTakes) line += " " + fillText(Text105, _battles.size());
            addReportLine(std::move(line));
        }
    }
    _lattices[pos] = lattice;
}

// The stored piece is the defender that held out. If it is the opponent's, the player was the
// attacker, and the line also carries the battle number.
void TictactoeModel::setFailReport(int pos, int hpPercent) {
    const M_Pvp::Lattice stored = getLatticeLineupInfo(pos);
    const bool playerAttacked = isOpponent(*stored.occupant);
    std::string line =
        nameRun(playerAttacked) + runTictactoeModel(fillText(Text104, pos, hpPercent)) + runTictactoeModel("%");
    if (playerAttacked) line += " " + fillText(Text105, _battles.size());
    addReportLine(std::move(line));
}

void TictactoeModel::addReportLine(std::string line) {
    if (_report.size() >= kReportLines) _report.erase(_report.begin());
    _report.push_back(std::move(line));
    UPDATE_REPORT.fire();
}

M_Pvp::Lattice TictactoeModel::getLatticeLineupInfo(int pos) const {
    const auto found = _lattices.find(pos);
    return found == _lattices.end() ? M_Pvp::Lattice{} : found->second;
}

std::optional<LatticeType> TictactoeModel::getLatticeUiInfo(int pos) const {
    const auto found = _kinds.find(pos);
    return found == _kinds.end() ? std::nullopt : std::optional<LatticeType>(found->second);
}

// Places the player's piece at full strength, with both hp values taken from the state's hp. The
// bag's goods id is preferred for the disciple, then the state's. Without a state the cell is
// still taken, with hp 0 and lineup index 0.
void TictactoeModel::createLineupData(int pos, ItemId itemId) {
    const TicOwnState* state = getMyDiscipleInfoByIndex(itemId);
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    _kinds[pos] = LatticeType::own;
    M_Pvp::Lattice record{.pos = pos,
                          .occupant = selfIdTictactoeModel(),
                          .hp = state ? state->hp : 0,
                          .leftHp = state ? state->hp : 0,
                          .isAttack = 0,
                          .confId = item ? *item->goodsId : (state ? state->confId : GoodsId()),
                          .lineupIndex = state ? state->lineupIndex : 0};
    setLatticeLineupInfo(pos, record);
    if (state) {
        _own.at(itemId).status = LineupType::Battle;
        _own.at(itemId).leftHp = state->hp;
    }
}

// Applies what a defender has left after an attack. An opponent's piece only gets its record
// changed, with no event. The player's piece goes through setLeftHp and then EVENT_HIT; a survivor
// also gets a report line, so 30 left of 120 reads as 25 percent.
void TictactoeModel::upLatticeHp(int pos, Amount leftHp) {
    const auto stored = _lattices.find(pos);
    if (stored == _lattices.end()) return;
    if (isOpponent(*stored->second.occupant)) {
        stored->second.leftHp = leftHp;
        return;
    }
    if (leftHp > 0) {
        const std::optional<ItemId> item = getItemIdBylineupIndex(*stored->second.lineupIndex);
        const Amount full = item ? _own.at(*item).hp : 0;
        setLeftHp(pos, leftHp);
        setFailReport(pos, ticHpPercent(leftHp, full));
    } else {
        setLeftHp(pos, leftHp);
    }
    EVENT_HIT.fire(TicHit{.pos = pos, .leftHp = leftHp});
}

// Meant for cells the player holds: the lineup index is searched among the own disciples, so an
// opponent's index could hit the wrong one. At 0 or below the disciple is marked Fail. UPDATE_HP
// comes last, when state and record both hold the new value.
void TictactoeModel::setLeftHp(int pos, Amount leftHp) {
    const auto stored = _lattices.find(pos);
    if (stored == _lattices.end()) return;
    const std::optional<ItemId> item = getItemIdBylineupIndex(*stored->second.lineupIndex);
    if (!item) return;
    TicOwnState& state = _own.at(*item);
    state.leftHp = std::max<Amount>(leftHp, 0);
    if (leftHp <= 0) state.status = LineupType::Fail;
    stored->second.leftHp = leftHp;
    UPDATE_HP.fire(pos);
}

void TictactoeModel::setDiscipleFail(ItemId itemId) {
    const auto found = _own.find(itemId);
    if (found == _own.end()) {
        log4ui.error("弟子不存在 {}", itemId.value());
        return;
    }
    found->second.leftHp = 0;
    found->second.status = LineupType::Fail;
}

std::map<int, std::int64_t> TictactoeModel::getPosState() const {
    std::map<int, std::int64_t> held;
    for (const std::array<int, 3>& line : PosIndex) {
        std::vector<int> occupied;
        std::optional<std::int64_t> side;
        bool mixed = false;
        for (const int cell : line) {
            const auto found = _lattices.find(cell);
            if (found == _lattices.end() || *found->second.occupant == 0) continue;
            occupied.push_back(cell);
            if (side && *side != *found->second.occupant) mixed = true;
            side = *found->second.occupant;
        }
        // A line counts only if one side has at least two cells and the other none. Player,
        // player, empty gives both player cells; player, player, opponent gives nothing.
        if (mixed || occupied.size() < 2) continue;
        for (const int cell : occupied) held[cell] = *side;
    }
    return held;
}

std::vector<int> TictactoeModel::completeLines(const std::map<int, std::int64_t>& posState) {
    std::vector<int> lines;
    for (size_t index = 0; index < PosIndex.size(); ++index) {
        const std::array<int, 3>& line = PosIndex[index];
        const auto first = posState.find(line[0]);
        if (first == posState.end()) continue;
        // Being in the map is not enough, since the three cells may have got there through other
        // lines and for different sides. Each is compared with the side of the first.
        const bool whole = std::ranges::all_of(line, [&](int cell) {
            const auto found = posState.find(cell);
            return found != posState.end() && found->second == first->second;
        });
        if (whole) lines.push_back(static_cast<int>(index));
    }
    return lines;
}

const TicOwnState* TictactoeModel::getMyDiscipleInfoByIndex(ItemId itemId) const {
    const auto found = _own.find(itemId);
    return found == _own.end() ? nullptr : &found->second;
}

// Server records name a piece by lineup index while the states are keyed by item id, hence the
// search. A miss is logged, and callers have to handle the empty result.
std::optional<ItemId> TictactoeModel::getItemIdBylineupIndex(std::int64_t lineupIndex) const {
    for (const auto& [itemId, state] : _own) {
        if (state.lineupIndex == lineupIndex) return itemId;
    }
    log4ui.error("弟子不存在 {}", lineupIndex);
    return std::nullopt;
}

std::int64_t TictactoeModel::getLineupIndexByItemId(ItemId itemId) const {
    const TicOwnState* state = getMyDiscipleInfoByIndex(itemId);
    return state ? state->lineupIndex : 0;
}

Amount TictactoeModel::getDiscipleHp(ItemId itemId) const {
    const TicOwnState* state = getMyDiscipleInfoByIndex(itemId);
    return state ? state->hp : 0;
}

// The opponent's status is kept as the raw number, the player's is converted. An own index that
// matches no disciple returns before the event; on the opponent's side the event fires either way.
void TictactoeModel::onStatus(const M_Pvp::Status& status) {
    if (isOpponent(*status.roleId)) {
        for (M_Pvp::OtherPiece& piece : _otherStates) {
            if (*piece.index == *status.lineupIndex) piece.status = *status.status;
        }
    } else {
        const auto found = std::ranges::find_if(
            _own, [&](const auto& entry) { return entry.second.lineupIndex == *status.lineupIndex; });
        if (found == _own.end()) return;
        found->second.status = stateOfTictactoeModel(*status.status);
    }
    UPDATE_STATUS.fire();
}

std::vector<M_Pvp::OtherPiece> TictactoeModel::orderedEheadStates() const {
    std::vector<M_Pvp::OtherPiece> ordered = _otherStates;
    if (_opponent && _opponent->robotConfId) {
        const std::int64_t robot = *_opponent->robotConfId;
        // A stable partition keeps the others in order: for robot 7, the list 3, 7, 5 becomes 7,
        // 3, 5.
        std::ranges::stable_partition(
            ordered, [robot](const M_Pvp::OtherPiece& piece) { return piece.confId->value() == robot; });
    }
    return ordered;
}

std::string TictactoeModel::getPosRoleName(int pos) const {
    const M_Pvp::Lattice cell = getLatticeLineupInfo(pos);
    if (_opponent && *cell.confId == _opponent->confId) return _opponent->nickname;
    if (!cell.confId.has() || cell.confId->value() == 0) return {};
    const GoodsId disciple = getDiscipleConfId(*cell.confId);
    // The row is checked first so that an unknown disciple yields a logged, empty name instead of
    // reaching getGoodsName.
    if (!config<GoodsRow>().find(disciple)) {
        log4ui.error("no goods row {}", disciple.value());
        return {};
    }
    return getGoodsName(disciple);
}

// A robot's number becomes the disciple it plays; an id without a robot row passes through
// unchanged.
GoodsId TictactoeModel::getDiscipleConfId(GoodsId confId) {
    const RobotDiscipleRow* robot = config<RobotDiscipleRow>().find(static_cast<int>(confId.value()));
    return robot ? robot->discipleId : confId;
}

NumberType TictactoeModel::getTimesId() {
    return config<TictactoeConfRow>().at(1).timesId;
}

bool TictactoeModel::hasStandby() const {
    for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
        const TicOwnState* state = getMyDiscipleInfoByIndex(*grid->discItemId);
        if (!state || state->status == LineupType::Standby) return true;
    }
    return false;
}

// The place in this list is the battle's number, from 1, which report lines print and replays ask
// for. Removing or reordering entries during a game would break those numbers.
void TictactoeModel::insertReport(TicBattlePtr battle) {
    _battles.push_back(std::move(battle));
}

TicBattlePtr TictactoeModel::getBattleReport(int number) const {
    if (number < 1 || number > std::ssize(_battles)) return nullptr;
    return _battles[static_cast<size_t>(number - 1)];
}

// The slot shares its record with the battle list, so both see the mark. clearData leaves the slot
// alone, and a battle still being played can be marked after the game is cleared.
bool TictactoeModel::markTicResult() {
    if (!_slotBattle) return false;
    _slotBattle->ticResult = true;
    return true;
}

// Empties the game but keeps the end record, the attainment and the slot's battle, which outlast
// it. Both end times become the current server time, so no time is left on them.
void TictactoeModel::clearData() {
    const std::int64_t now = serverTime().getTime();
    _begin = TicBegin{.roundEndTime = now, .gameEndTime = now};
    _opponent.reset();
    _cleared = true;
    _own.clear();
    _lattices.clear();
    _kinds.clear();
    _report.clear();
    _battles.clear();
}

// The record goes before the event, so a listener that asks for it finds none.
void TictactoeModel::clearOverData() {
    _over.reset();
    EVENT_RESULT_READ.fire();
}

// The red dots read the record back when this event fires, so it has to be stored first.
void TictactoeModel::setAttainmentInfo(M_Pvp::Attainment info) {
    _attainment = std::move(info);
    UPDATE_ATTAINMENT.fire();
}

}  // namespace cloudstep
