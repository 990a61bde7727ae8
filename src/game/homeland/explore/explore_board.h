// The arithmetic of the exploration board: where a step count stands on the three pages of nine cells, the restore
// countdown's text and where the goods of a flight stand in their row.
#pragma once

#include <cstdint>
#include <string>

namespace cloudstep {

inline constexpr int kBoardPages = 3;
inline constexpr int kPageCells = 9;
inline constexpr int kBoardCells = kBoardPages * kPageCells;
inline constexpr std::int64_t kDefaultStep = 3;

struct BoardPlace {
    int page = 1;  // 1 to 3
    int cell = 1;  // 1 to 9
    bool operator==(const BoardPlace&) const = default;
};

BoardPlace boardPlaceOf(std::int64_t step);
inline int nextPage(int page) {
    return page % kBoardPages + 1;
}
inline int previousPage(int page) {
    return page == 1 ? kBoardPages : page - 1;
}

// "hh:mm:ss" of what is left of the interval since the last grant; nothing when no time has passed since it.
std::string restoreCountdown(std::int64_t now, std::int64_t lastGrant, std::int64_t interval);

// The centre x of goods k (from 1) of n in a row of cells w wide, 20 apart, centred in a panel.
double flightCellX(int k, int n, double cellWidth, double panelWidth);

}  // namespace cloudstep
