// The grid's columns as the screen keeps them between the server's replies, and the rules by which a fight's reply is
// played back on them: which removal blasts from the silver enemy, how the columns fall, which reward a landed chest
// opens.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pb/baigudong.h"

namespace cloudstep::grid {

inline constexpr int kColumns = 4;
inline constexpr int kTopRow = 12;  // Added chests enter their column here.

enum Kind { EMPTY = 0, BRONZE = 1, SILVER = 2, GOLD = 3, STONE = 4, CHEST = 5, BIG_CHEST = 6 };

inline bool isEnemy(std::int64_t kind) {
    return kind >= BRONZE && kind <= GOLD;
}
inline bool isChest(std::int64_t kind) {
    return kind == CHEST || kind == BIG_CHEST;
}

// A robot enemy's record takes its robot row's disciple and quality; any other record is left as it is.
void mapRobot(M_BaiGuDong::Cube& cube);

// The bouts in ascending order; bouts of one number keep the order they came in.
std::vector<M_BaiGuDong::Bout> sortedBouts(const std::vector<M_BaiGuDong::Bout>& bouts);

// The animation of the blast that the silver enemy's removal sends to the entry before it bursts, or empty for none.
std::string blastAnimation(const M_BaiGuDong::Removal& silver, const M_BaiGuDong::Removal& entry);

// The health the fight left an enemy disciple: the first entry of the same disciple, a robot's entry named by its
// robot row; nothing when none is.
std::optional<std::int64_t> hpLeftOf(const M_BaiGuDong::Member& enemy, const std::vector<M_BaiGuDong::HpLeft>& hpList);

// The score of every removed cell.
std::int64_t removedScore(const std::vector<M_BaiGuDong::Bout>& bouts);

// The column arrays. Each cell has a key that stays its own while it lives; a removed cell leaves a mark that the
// next fall drops.
class Board {
public:
    using Key = int;

    struct Cell {
        Key key = 0;
        int column = 0;
        M_BaiGuDong::Cube cube;
    };

    void clear();
    // Stores the cell at its record's row; a row already taken or below 1 stores nothing and gives no key.
    std::optional<Key> add(int column, const M_BaiGuDong::Cube& cube);
    const Cell* at(int column, std::int64_t row) const;
    const Cell* find(Key key) const;
    // Leaves the removal mark in the cell's place.
    void remove(Key key);
    // Drops the marks: the cells left take rows 1 to n from the bottom. The cells, column 1 first, each from row 1 up.
    std::vector<Cell> fall();
    std::vector<Key> keys() const;

private:
    struct Slot {
        std::optional<Cell> cell;
        bool removed = false;
    };
    std::array<std::vector<Slot>, kColumns> _columns;
    Key _next = 1;
};

// The rewards of the chests that reach the bottom row; each opens one chest.
class ChestRewards {
public:
    explicit ChestRewards(std::vector<M_BaiGuDong::ChestReward> rewards) : _rewards(std::move(rewards)) {}
    // The first entry of the column on row 1 that has not opened a chest, which it then has.
    std::optional<M_BaiGuDong::ChestReward> take(int column);

private:
    std::vector<M_BaiGuDong::ChestReward> _rewards;
    std::vector<bool> _spent = std::vector<bool>(_rewards.size(), false);
};

}  // namespace cloudstep::grid
