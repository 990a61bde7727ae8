/*
 * Reads a stage-reward row, turning number lists into typed rewards and telling columns without
 * goods from real ones.
 */
#include "game/challenges/bloody/bloody_config.h"

namespace cloudstep {
namespace {

// {stars, goods id, count}; a triple without goods is none.
std::optional<SjzGroupReward> readReward(RowReader& r, std::string_view column) {
    std::vector<std::int64_t> triple;
    r.optional(column, triple);
    if (triple.size() < 3 || triple[1] == 0) return std::nullopt;
    return SjzGroupReward{.stars = static_cast<int>(triple[0]),
                          .goods = {.goodsId = GoodsId(triple[1]), .amount = triple[2]}};
}

}  // namespace

void SjzStageRewardRow::read(RowReader& r) {
    r("id", id);
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // A column without goods leaves its slot at the default, so later rewards keep their
        // place: reward_3 is at index 2 even if reward_2 is empty.
        if (auto reward = readReward(r, "reward_" + std::to_string(k + 1))) rewards[k] = *reward;
    }
    actReward = readReward(r, "ActReward1");
    r.optional("isActOpen1", actId);
}

}  // namespace cloudstep
