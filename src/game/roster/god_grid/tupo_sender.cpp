/*
 * Merges feeds that follow each other quickly: each one either goes out with whatever waited for
 * the same grid and goods, or joins the held amounts.
 */
#include "game/roster/god_grid/tupo_sender.h"

namespace cloudstep {

std::optional<M_XianGe::LevelUpRequest> TupoSender::consume(int grid, GoodsId goodsId, Amount count, double now) {
    if (count <= 0) return std::nullopt;
    const auto last = _lastSent.find(goodsId);
    // Spacing goes by goods alone, so the same goods fed to another grid wait too. Sent at 10.0, a
    // feed at 10.2 is held and one at 10.4 takes it along.
    if (last != _lastSent.end() && now - last->second < kSpacing) {
        _held[{grid, goodsId}] += count;
        return std::nullopt;
    }
    _lastSent[goodsId] = now;
    Amount total = count;
    if (const auto held = _held.find({grid, goodsId}); held != _held.end()) {
        total += held->second;
        _held.erase(held);
    }
    return M_XianGe::LevelUpRequest{.idx = grid, .goodsList = std::vector{Goods{.goodsId = goodsId, .count = total}}};
}

std::vector<M_XianGe::LevelUpRequest> TupoSender::takeHeld() {
    std::vector<M_XianGe::LevelUpRequest> requests;
    for (const auto& [key, count] : _held) {
        // The map sorts by grid first, so comparing with the last request is enough to keep one
        // per grid.
        if (requests.empty() || requests.back().idx != key.first) requests.push_back({.idx = key.first});
        requests.back().goodsList.push_back({.goodsId = key.second, .count = count});
    }
    _held.clear();
    return requests;
}

}  // namespace cloudstep
