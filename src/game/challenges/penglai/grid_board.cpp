/*
 * Holds the board that the server's removals are played on, along with helpers that prepare the
 * reply's records. Each column is a vector of slots whose index is the row minus one. Playback
 * adds cells, marks removed ones by key and then lets the columns fall, which closes the gaps and
 * renumbers the rows. Until that fall a removed cell keeps its slot, so the cells above it stay
 * where they are.
 */
#include "game/challenges/penglai/grid_board.h"

#include <algorithm>

#include "game/base/unit_config.h"
#include "runtime/config.h"

namespace cloudstep::grid {

// Until this runs, a robot's leadingId is the id of its robot row; afterwards it is a disciple id.
// The robot flag stays set, so run it once per record: a second run would look up the disciple id
// as a robot row.
void mapRobot(M_BaiGuDong::Cube& cube) {
    if (cube.robot.orElse(0) == 0) return;
    const RobotDiscipleRow* robot = config<RobotDiscipleRow>().find(static_cast<int>(cube.leadingId.orElse(0)));
    if (!robot) return;
    cube.quality = robot->quality;
    cube.leadingId = robot->discipleId.value();
}

std::vector<M_BaiGuDong::Bout> sortedBouts(const std::vector<M_BaiGuDong::Bout>& bouts) {
    std::vector<M_BaiGuDong::Bout> sorted = bouts;
    std::ranges::stable_sort(sorted, {}, [](const M_BaiGuDong::Bout& bout) { return bout.bout.orElse(0); });
    return sorted;
}

// Differences run from the entry to the silver cell: silver in column 3 and the entry in column 2
// give across 1 and effect_4. The silver cell compared with itself gives 0 and 0, hence no
// animation.
std::string blastAnimation(const M_BaiGuDong::Removal& silver, const M_BaiGuDong::Removal& entry) {
    const std::int64_t across = silver.colum.orElse(0) - entry.colum.orElse(0);
    const std::int64_t up = silver.rowId.orElse(0) - entry.rowId.orElse(0);
    if (across == 1) return "effect_4";
    if (across == -1) return "effect_3";
    if (up == 1) return "effect_1";
    if (up == -1) return "effect_2";
    return {};
}

// For a robot, the enemy must already carry its disciple id, while the health list still names the
// robot row; each entry is therefore translated through the table before comparing. A matching
// entry without a rate gives 0, which is not the same as nullopt for no match.
std::optional<std::int64_t> hpLeftOf(const M_BaiGuDong::Member& enemy, const std::vector<M_BaiGuDong::HpLeft>& hpList) {
    const GoodsId confId = enemy.confId.orElse({});
    const bool robot = enemy.robot.orElse(0) != 0;
    const auto matches = [&](const M_BaiGuDong::HpLeft& left) {
        const GoodsId leftId = left.confId.orElse({});
        if (!robot) return leftId == confId;
        const RobotDiscipleRow* row = config<RobotDiscipleRow>().find(static_cast<int>(leftId.value()));
        return row && row->discipleId == confId;
    };
    const auto found = std::ranges::find_if(hpList, matches);
    if (found == hpList.end()) return std::nullopt;
    return std::clamp<std::int64_t>(found->leftHPRate.orElse(0), 0, 100);
}

std::int64_t removedScore(const std::vector<M_BaiGuDong::Bout>& bouts) {
    std::int64_t score = 0;
    for (const M_BaiGuDong::Bout& bout : bouts) {
        for (const M_BaiGuDong::Removal& removal : bout.dataInfo) score += removal.score.orElse(0);
    }
    return score;
}

// The key counter is not reset, so a key from before the clear is not handed out again.
void Board::clear() {
    for (std::vector<Slot>& column : _columns) column.clear();
}

std::optional<Board::Key> Board::add(int column, const M_BaiGuDong::Cube& cube) {
    const std::int64_t row = cube.rowId.orElse(0);
    if (column < 1 || column > kColumns || row < 1) return std::nullopt;
    std::vector<Slot>& slots = _columns[static_cast<std::size_t>(column - 1)];
    // Rows may arrive in any order: storing row 3 in an empty column makes three slots, and rows 1
    // and 2 stay empty until they are added or a fall drops them.
    if (std::ssize(slots) < row) slots.resize(static_cast<std::size_t>(row));
    Slot& slot = slots[static_cast<std::size_t>(row - 1)];
    // A removed cell still occupies its slot, so its row can't be filled again before the next
    // fall.
    if (slot.cell) return std::nullopt;
    slot = {.cell = Cell{.key = _next, .column = column, .cube = cube}};
    return _next++;
}

// The pointer leads into the column's vector and must not be kept across an add, a fall or a
// clear.
const Board::Cell* Board::at(int column, std::int64_t row) const {
    if (column < 1 || column > kColumns || row < 1) return nullptr;
    const std::vector<Slot>& slots = _columns[static_cast<std::size_t>(column - 1)];
    if (row > std::ssize(slots)) return nullptr;
    const Slot& slot = slots[static_cast<std::size_t>(row - 1)];
    return slot.removed || !slot.cell ? nullptr : &*slot.cell;
}

const Board::Cell* Board::find(Key key) const {
    for (const std::vector<Slot>& slots : _columns) {
        for (const Slot& slot : slots) {
            if (slot.cell && !slot.removed && slot.cell->key == key) return &*slot.cell;
        }
    }
    return nullptr;
}

void Board::remove(Key key) {
    for (std::vector<Slot>& slots : _columns) {
        for (Slot& slot : slots) {
            if (slot.cell && slot.cell->key == key) slot.removed = true;
        }
    }
}

std::vector<Board::Cell> Board::fall() {
    std::vector<Cell> cells;
    for (std::vector<Slot>& slots : _columns) {
        std::vector<Slot> kept;
        for (Slot& slot : slots) {
            if (!slot.cell || slot.removed) continue;
            // Slots are visited from the bottom up, so the count kept so far gives the new row:
            // with row 2 removed, the cell of row 3 lands on row 2. Its key stays the same.
            slot.cell->cube.rowId = std::ssize(kept) + 1;
            kept.push_back(std::move(slot));
            // Copied from the kept slot, because the old one has just been moved from.
            cells.push_back(*kept.back().cell);
        }
        slots = std::move(kept);
    }
    return cells;
}

std::vector<Board::Key> Board::keys() const {
    std::vector<Key> keys;
    for (const std::vector<Slot>& slots : _columns) {
        for (const Slot& slot : slots) {
            if (slot.cell && !slot.removed) keys.push_back(slot.cell->key);
        }
    }
    return keys;
}

std::optional<M_BaiGuDong::ChestReward> ChestRewards::take(int column) {
    for (std::size_t index = 0; index < _rewards.size(); ++index) {
        const M_BaiGuDong::ChestReward& reward = _rewards[index];
        // Several rewards for one column are handed out in the order they came, one for each call.
        if (_spent[index] || reward.rowId.orElse(0) != 1 || reward.colum.orElse(0) != column) continue;
        _spent[index] = true;
        return reward;
    }
    return std::nullopt;
}

}  // namespace cloudstep::grid
