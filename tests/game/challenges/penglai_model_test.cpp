#include "game/challenges/penglai/penglaixianyu_model.h"

#include <gtest/gtest.h>

#include "platform/lifetime.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

class RealmRules : public testing::Test {
protected:
    PenglaixianyuModel& realm() { return model<PenglaixianyuModel>(); }

private:
    Services _services;
};

TEST_F(RealmRules, ARankFindsTheRewardOfTheRangeThatHoldsIt) {
    struct Case {
        std::int64_t place;
        std::optional<Amount> experience;
    };
    for (const Case& c : {Case{1, 10000}, Case{15, 5700}, Case{20, 5700}, Case{21, 5500}, Case{5000, 4500},
                          Case{5001, std::nullopt}, Case{0, std::nullopt}}) {
        const std::optional<GoodsAmounts> reward = PenglaixianyuModel::getRewardByRankPosition(c.place);
        ASSERT_EQ(reward.has_value(), c.experience.has_value()) << c.place;
        if (reward) {
            EXPECT_EQ(reward->front().amount, *c.experience) << c.place;
        }
    }
}

TEST_F(RealmRules, EmptyPalaceDataIsPassedOverAndAPushTellsOnlyThePalace) {
    int gates = 0;
    int pushes = 0;
    Owner listener;
    realm().EVENT_UPDATE_CURRGATE.subscribe(listener.guard([&] { ++gates; }));
    realm().EVENT_UPDATE_ONSYNCBYG.subscribe(listener.guard([&](const M_QingLongGuan::PalaceData&) { ++pushes; }));
    EXPECT_EQ(realm().getData_biYouGong(), nullptr) << "nothing before the first palace data";
    realm().onSynData_biYouGong({});
    realm().setData_biYouGong({});
    EXPECT_EQ(realm().getData_biYouGong(), nullptr);
    EXPECT_EQ(gates + pushes, 0);
    realm().onSynData_biYouGong({.state = 2});
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(gates, 0);
    realm().setData_biYouGong({.state = 3});
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(realm().getData_biYouGong()->state.orElse(0), 3);
}

}  // namespace
}  // namespace cloudstep
