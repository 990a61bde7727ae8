/*
 * Pure functions that turn step counts, times and widths into display values, with no state kept
 * between calls.
 */
#include "game/homeland/explore/explore_board.h"
#include "runtime/server_time.h"

#include <fmt/format.h>

namespace cloudstep {

BoardPlace boardPlaceOf(std::int64_t step) {
    std::int64_t r = step % kBoardCells;
    // Steps 0 and 27 both leave 0 and become 27, page 3 cell 9; step -1 becomes 26.
    if (r <= 0) r += kBoardCells;
    const int page = static_cast<int>((r - 1) / kPageCells) + 1;
    int cell = static_cast<int>(r % kPageCells);
    if (cell == 0) cell = kPageCells;
    return {page, cell};
}

std::string restoreCountdown(std::int64_t now, std::int64_t lastGrant, std::int64_t interval) {
    const std::int64_t last = lastGrant > 0 ? lastGrant : now;
    if (now - last <= 0) return {};
    // Overdue while the grant is on its way, it reads as nothing left.
    return countdownText(interval - (now - last));
}

double flightCellX(int k, int n, double cellWidth, double panelWidth) {
    const double start = (panelWidth - 20.0 * (n - 1) - n * cellWidth) / 2;
    // Two cells of 100 in a panel of 420 start at 100, with centres at 150 and 270.
    return start + cellWidth / 2 + (k - 1) * (cellWidth + 20.0);
}

}  // namespace cloudstep
