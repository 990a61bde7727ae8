// Spaces out the level-up requests of the god grid page: each material goes out at once at most every 0.3 s, and
// what is fed meanwhile waits, kept by grid and material, for the page's timer, a grid switch or the page's end.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/base/goods.h"
#include "pb/xiange.h"

namespace cloudstep {

class TupoSender {
public:
    static constexpr double kSpacing = 0.3;

    // What goes out now; nothing when it must wait.
    std::optional<M_XianGe::LevelUpRequest> consume(int grid, GoodsId goodsId, Amount count, double now);
    // Whatever waits, one request a grid.
    std::vector<M_XianGe::LevelUpRequest> takeHeld();
    bool holds() const { return !_held.empty(); }

private:
    std::map<std::pair<int, GoodsId>, Amount> _held;
    std::map<GoodsId, double> _lastSent;
};

}  // namespace cloudstep
