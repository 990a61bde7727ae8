// The mercenary hall's rules on the sample tables and a bag filled by hand.
#include <gtest/gtest.h>

#include "game/homeland/juxian/juxian_model.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

constexpr GoodsId kFarmer{350014};  // farmland, skill 10012 of its own
constexpr GoodsId kOtherFarmer{350008};
constexpr GoodsId kBrewer{330003};  // brewery

// The bag and the hall are two models sharing one Services. Disciples are items in the bag, while
// load supplies the server's records of buildings, offered skills and tasks that refer to them by
// item id.
class JuXian : public testing::Test {
protected:
    // The bags are marked as received before init, so the hall starts on a bag that is loaded but
    // empty. _services is already built here, since members are initialised before the constructor
    // body runs.
    JuXian() {
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
        hall().init();
    }

    static JuXianModel& hall() { return model<JuXianModel>(); }

    // Adds one more disciple and returns its item id. Ids count up from 501, so two copies of the
    // same goods stay distinct and the earlier one has the smaller id.
    ItemId hold(GoodsId goodsId) {
        Item item{.itemId = ItemId(++_lastId), .goodsId = goodsId, .count = 1};
        item.discipleData = DiscipleData{.level = 1, .quality = 5};
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
        return item.itemId;
    }

    // Replaces the hall's server records in one reply. Lists left out are sent empty, not kept
    // from an earlier load.
    static void load(std::vector<JuXianBuilding> buildings, std::vector<JuXianDiscSkill> skills = {},
                     std::vector<JuXianTask> tasks = {}) {
        hall().setMercenaryData(
            {.building = std::move(buildings), .discSkill = std::move(skills), .taskList = std::move(tasks)});
    }

private:
    Services _services;
    int _lastId = 500;
};

TEST_F(JuXian, TheCatalogueOrderIsTotalAndAnEntryWithoutQualityBreaksNothing) {
    const auto entry = [](bool have, bool dispatch, int level, std::optional<int> quality, int id, int copy = 0) {
        return JuXianEntry{.isHave = have,
                           .discipleId = GoodsId(id),
                           .discItemId = ItemId(copy),
                           .dispatch = dispatch,
                           .level = level,
                           .quality = quality};
    };
    struct Case {
        JuXianEntry first;
        JuXianEntry second;
        const char* why;
    };
    // The second entry of the early cases is better on the later keys, so just the key under test
    // can put the first one ahead. In the second case the dispatched entry has level 1 and id 9
    // against level 4 and id 1, and still wins.
    const std::vector<Case> cases{
        {entry(true, false, 1, {}, 9, 1), entry(false, false, 4, 1, 1), "owned first"},
        {entry(true, true, 1, {}, 9, 1), entry(true, false, 4, {}, 1, 2), "dispatched first"},
        {entry(true, false, 3, {}, 9, 1), entry(true, false, 2, {}, 1, 2), "higher level first"},
        {entry(false, false, 1, 2, 9), entry(false, false, 1, 4, 1), "lower quality first"},
        {entry(false, false, 1, {}, 1), entry(false, false, 1, 4, 9), "without a quality, the id decides"},
        {entry(true, false, 1, {}, 5, 3), entry(true, false, 1, {}, 5, 7), "two copies by their item ids"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(catalogueBefore(c.first, c.second)) << c.why;
        // Sorting needs a strict order: if one entry comes before another, the reverse must be
        // false, and an entry must not come before itself. Standard sorts have undefined behaviour
        // otherwise.
        EXPECT_FALSE(catalogueBefore(c.second, c.first)) << c.why;
        EXPECT_FALSE(catalogueBefore(c.first, c.first)) << c.why;
    }
}

TEST_F(JuXian, TheCatalogueListsEachCopyApartAndLeavesTheLeadersOut) {
    const ItemId first = hold(kFarmer);
    const ItemId second = hold(kFarmer);
    // The later copy is the one sent out. By item id it would come second, so its place at the top
    // is due to the dispatch.
    load({{.speciality = 1, .discItemId = second, .flag = 1}});
    const std::vector<JuXianEntry> entries = hall().getDisConf();
    ASSERT_GE(entries.size(), 3U);
    EXPECT_EQ(entries[0].discItemId, second) << "the dispatched copy leads";
    EXPECT_TRUE(entries[0].dispatch);
    EXPECT_EQ(entries[1].discItemId, first);
    EXPECT_EQ(entries[1].level, 2) << "its own manor skill's level";
    for (const JuXianEntry& entry : entries) {
        EXPECT_NE(entry.discipleId, GoodsId(321001)) << "a leader is never listed";
        if (!entry.isHave) {
            EXPECT_EQ(entry.level, 1);
        }
    }
    // Both copies of the farmer count as owned, one entry per copy, so the rest of the catalogue
    // must be exactly the size less 2.
    const auto lacking = std::ranges::count_if(entries, [](const auto& e) { return !e.isHave; });
    EXPECT_EQ(lacking, static_cast<long>(entries.size()) - 2);
}

TEST_F(JuXian, ThePickerOffersFreeCopiesOfItsBuildingAndTheRemovedOneAgain) {
    const ItemId farmer = hold(kFarmer);
    hold(kBrewer);
    // Building 1 is the farmland and holds the farmer; building 2 is the brewery and stands empty,
    // so the brewer remains free for it.
    load({{.speciality = 1, .discItemId = farmer, .flag = 1}, {.speciality = 2, .discItemId = ItemId{}, .flag = 1}});
    auto offered = hall().getDiscipleList(1);
    // The list may still hold disciples the player lacks, so the check is for owned entries and
    // not for an empty list.
    EXPECT_TRUE(std::ranges::none_of(offered, [](const auto& e) { return e.isHave; })) << "the farmer stands already";
    EXPECT_TRUE(std::ranges::none_of(hall().getDiscipleList(3), [](const auto& e) { return e.discipleId == kBrewer; }));
    ASSERT_FALSE(hall().getDiscipleList(2).empty());
    EXPECT_EQ(hall().getDiscipleList(2).front().discipleId, kBrewer);

    // Order matters: setSaveGood names the copy about to leave, and the change with an empty item
    // id then clears the seat and its skill and lets that copy be offered again.
    hall().setSaveGood(farmer);
    hall().setOnChangeDisc(ItemId{}, 1);
    EXPECT_FALSE(hall().isInDispatch(farmer));
    EXPECT_FALSE(hall().getDispatchData(1)->skillId.has());
    offered = hall().getDiscipleList(1);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front().discItemId, farmer) << "taken out of the exclusions as it left";
}

TEST_F(JuXian, ABusyOrRefinedDiscipleIsNotRecycled) {
    const ItemId stationed = hold(kFarmer);
    const ItemId refined = hold(kFarmer);
    const ItemId free = hold(kOtherFarmer);
    load({{.speciality = 1, .discItemId = stationed, .flag = 1}});
    EXPECT_FALSE(hall().isCanResycle(stationed)) << "stationed, without a skill record";
    EXPECT_TRUE(hall().isCanResycle(free));
    // Refining records 10013 as an offer. Adopting it empties the offer, so getSkillId returns
    // nothing, but the mark of having been refined stays and goes on blocking the recycling.
    hall().setSuccinct(refined, 10013);
    EXPECT_EQ(*hall().getSkillId(refined), 10013);
    hall().setChangeSkillId(refined);
    EXPECT_FALSE(hall().getSkillId(refined));
    EXPECT_FALSE(hall().isCanResycle(refined)) << "refined once, even after adopting";
    // Emptying the building is enough to free the stationed copy, as no refining was recorded for
    // it.
    hall().setOnChangeDisc(ItemId{}, 1);
    EXPECT_TRUE(hall().isCanResycle(stationed));
}

TEST_F(JuXian, RepliesPatchEveryRecordTheyName) {
    const ItemId farmer = hold(kFarmer);
    // Building 3 has two records on purpose: a reply that patched just the first match would leave
    // the other one behind.
    load({{.speciality = 3, .discItemId = ItemId{}, .flag = 0},
          {.speciality = 3, .discItemId = ItemId{}, .flag = 0},
          {.speciality = 1, .discItemId = ItemId{}, .flag = 0}});
    hall().setDispatch({{.speciality = 3, .discItemId = farmer}});
    // The reply named no skill, so the building's 10012 is the farmer's own one, looked up by the
    // hall.
    EXPECT_EQ(*hall().getDispatchData(3)->skillId, 10012);
    EXPECT_EQ(hall().getDisConf().front().discItemId, farmer);
    hall().setSuccinct(farmer, 10014);
    hall().setSuccinct(farmer, 10013);
    EXPECT_EQ(*hall().getSkillId(farmer), 10013) << "a second refining replaces the offer";
    // Adopting reaches three places: the disciple's skill, the building where it stands, and the
    // level, which rises from the 2 of skill 10012 to the 3 of 10013.
    hall().setChangeSkillId(farmer);
    EXPECT_EQ(hall().getDiscipleMonrSkill(farmer, kFarmer), 10013);
    EXPECT_EQ(*hall().getDispatchData(3)->skillId, 10013) << "the building takes the adopted skill";
    EXPECT_EQ(hall().getSkillLevel(farmer, kFarmer), 3);

    hall().setclearTired(1);
    EXPECT_EQ(hall().getFlag(1), 1);
    EXPECT_EQ(hall().getFlag(3), 0);
    // A record with flag 0 lights the icon. Building 1 is cleared, but both records of building 3
    // still have 0.
    EXPECT_TRUE(hall().isPnlIConFlag());
    // Without a building the reply clears them all. getFlag(3) reads a single value, so it takes
    // the dark icon to show that the second record of building 3 was patched too.
    hall().setclearTired(std::nullopt);
    EXPECT_EQ(hall().getFlag(3), 1);
    EXPECT_FALSE(hall().isPnlIConFlag());
    EXPECT_FALSE(hall().getFlag(5)) << "no record, no flag";
}

TEST_F(JuXian, TheFatigueDayRunsFromResetToReset) {
    // Midnight is passed in as an argument, so this test sets no clock.
    constexpr std::int64_t midnight = 1'800'000'000;
    struct Case {
        std::optional<std::int64_t> lastReset;
        std::int64_t now;
        double left;
    };
    // The day turns at 08:00 and the result is the percentage left of it. At 07:00 one hour of 24
    // remains, at 09:00 there are 23, and one second after a recorded reset 86399 of 86400. In the
    // last case the reset is 32 hours old, so it no longer counts and a full day starts at 08:00.
    const std::vector<Case> cases{
        {{}, midnight + 7 * 3600, 100.0 / 24},
        {{}, midnight + 9 * 3600, 100.0 * 23 / 24},
        {midnight + 8 * 3600, midnight + 8 * 3600 + 1, 100.0 * 86399 / 86400},
        {midnight - 86400, midnight + 8 * 3600, 100.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(fatigueDayLeft(c.lastReset, c.now, midnight), c.left, 1e-9) << c.now;
}

TEST_F(JuXian, SkillsReadTheirBonusAndPairByType) {
    // The number is written without needless decimals: 12.5 keeps its half, while 15 has no point.
    EXPECT_EQ(skillBonusText(*JuXianModel::getSkillConf(10023)), "派遣至灵田时，灵田作物的成熟时间缩短12.5%");
    EXPECT_EQ(skillBonusText(*JuXianModel::getSkillConf(10013)), "派遣至灵田时，灵田收获的产量提升15%");
    EXPECT_EQ(JuXianModel::getProviewManorskill(10025), std::nullopt) << "an unknown skill has no pair";
    // The pairing works in both directions: 10024 leads to 10014, and 10013 leads to 10023.
    EXPECT_EQ(JuXianModel::getProviewManorskill(10024), 10014);
    EXPECT_EQ(JuXianModel::getProviewManorskill(10013), 10023);
    // The number in the button's name is not the building's own: 6 maps to button 4.
    EXPECT_EQ(JuXianConst::hallButton(6), "btnJuXian4");
}

TEST_F(JuXian, TasksRankAndFollowTheirPush) {
    load({}, {},
         {{.taskId = 1, .status = 3, .awardStatus = 1, .step = 0},
          {.taskId = 2, .status = 2, .awardStatus = 3, .step = 3},
          {.taskId = 3, .status = 2, .awardStatus = 1, .step = 1},
          {.taskId = 4, .status = 1, .awardStatus = 1, .step = 0}});
    // Asks for the list again on every call, so each check sees the order after the latest push.
    const auto order = [] {
        std::vector<std::int64_t> ids;
        for (const JuXianTask& task : hall().getTaskList()) ids.push_back(*task.taskId);
        return ids;
    };
    // The new task (status 1) leads, then the running one, then the one with awardStatus 3, and
    // status 3 comes last. The ids run the other way, so the order cannot come from them or from
    // the reply.
    EXPECT_EQ(order(), (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_TRUE(hall().isPnlIconTask());
    // Task 4 was the one lighting the icon, as it waited to be accepted. Task 3 lights it again
    // once its awardStatus becomes 2.
    hall().setAcceptTask(4);
    EXPECT_FALSE(hall().isPnlIconTask());
    hall().setOnData({.taskId = 3, .status = 2, .awardStatus = 2, .step = 2});
    EXPECT_EQ(order().front(), 3) << "a done task moves to the top";
    EXPECT_TRUE(hall().isPnlIconTask());
    // A push for a task not in the list is dropped, not added.
    hall().setOnData({.taskId = 99, .status = 2, .awardStatus = 2});
    EXPECT_EQ(order().size(), 4U);
    EXPECT_EQ(JuXianModel::getTaskQuqlity(370008), 1) << "no row reads quality 1";
}

}  // namespace
}  // namespace cloudstep
