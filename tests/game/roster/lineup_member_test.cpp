/*
 * Checks the helpers behind the disciple screens on plain values and then on the veteran's lineup.
 * Skill names in brackets are set in a colour of their own, recasting moves the spirit skill up
 * from the disciple's base skill, and the choice for a place comes as a free list and a full list.
 * Expected skills are worked out from the recast table, not written down.
 */
#include "game/roster/disciple/lineup_member.h"

#include <gtest/gtest.h>

#include "game/base/goods/goods_info.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/lineup/disciple_choice.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(LineupMember, SkillNamesStandOutInDescriptions) {
    EXPECT_EQ(highlightSkillNames("前【技】后"),
              "<font size=24 color=#FFFFFF>前</font><font size=24 color=#53EAE8>【技】</font>"
              "<font size=24 color=#FFFFFF>后</font>");
    // Without an opening bracket that is closed later, the text comes back bare, with no font
    // tags.
    for (const char* plain : {"", "没有", "只开【不合", "】反了【"}) EXPECT_EQ(highlightSkillNames(plain), plain);
}

TEST(LineupMember, RecastingRaisesTheSpiritSkill) {
    Services services;
    Item disciple{.goodsId = GoodsId(350025)};
    const int base = spiritSkillOf(disciple.goodsId, nullptr);
    const GoodsId equipId = config<GoodsRow>().at(disciple.goodsId).equipId;
    int highest = 1;
    for (int level = 0; const ExclusiveRecastRow* row = DiscipleModel::recastRow(equipId, level); ++level) {
        disciple.discipleData.recastLv = level;
        // A row level below 1 counts as 1, so it leaves the base skill; a row level of 3 gives
        // base + 2.
        highest = std::max(row->spiritSkillLV, 1);
        EXPECT_EQ(spiritSkillOf(disciple.goodsId, &disciple), base + highest - 1);
        EXPECT_TRUE(shownSkill(base + highest - 1).row);
    }
    // Fails if the table has no rows for this equipment or never raises the skill, when the loop
    // alone would prove nothing.
    EXPECT_GT(highest, 1);
}

TEST(DiscipleChoice, OffersEachKindOnceAndNeverTheOccupant) {
    Game game;
    game.enter("veteran");
    const auto copies = [](const std::vector<DiscipleCandidate>& list, int goodsId) {
        return std::count_if(list.begin(), list.end(),
                             [&](const auto& one) { return one.goodsId == GoodsId(goodsId); });
    };
    // 350025 stands at place 2 and has two copies in the bag; its partner 350026 stands at place 3 and has one.
    const DiscipleChoice choice = discipleChoiceFor({.index = LineupPlace(2)});
    EXPECT_EQ(std::pair(copies(choice.free, 350025), copies(choice.all, 350025)), std::pair(2L, 2L));
    // A kind that already stands elsewhere is missing from the free list but stays in the full
    // one.
    EXPECT_EQ(std::pair(copies(choice.free, 350026), copies(choice.all, 350026)), std::pair(0L, 1L));
    EXPECT_TRUE(choice.free.front().partner);
    EXPECT_TRUE(std::is_partitioned(choice.all.begin(), choice.all.end(), [](auto& one) { return one.isSet; }));
    EXPECT_TRUE(std::is_partitioned(choice.all.begin(), choice.all.end(), [](auto& one) { return one.inFateSlot; }));

    // Replacing one's own partner promises no combined skill.
    for (const DiscipleCandidate& candidate : discipleChoiceFor({.index = LineupPlace(5)}).free) {
        EXPECT_FALSE(candidate.goodsId == GoodsId(350014) && candidate.partner);
    }
}

}  // namespace
}  // namespace cloudstep
