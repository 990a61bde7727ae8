#include "game/aide/assistant/aide_model.h"

#include <gtest/gtest.h>

#include "game/aide/plays/aide_plays.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "platform/services.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

class AideRules : public testing::Test {
protected:
    AideRules() { model<RoleModel>().setLv(50); }

    static M_Role::XZSRow row(int id, int code, bool goods = false) {
        M_Role::XZSRow made{.id = id, .errorCode = code};
        if (goods) made.goodsList = std::vector{Goods{.goodsId = GoodsId(100001), .count = 5}};
        return made;
    }

    Services _services;
};

// The first matching line applies; the same code of another play stands.
TEST_F(AideRules, RefusalsOfThePlaysBecomeTheAssistantsOwnTexts) {
    struct Case {
        M_Role::XZSRow row;
        int becomes;
    };
    const std::vector<Case> cases{
        {row(10, 6919), 14100},    {row(10, 0), 14081},    {row(10, 0, true), 0}, {row(10, 177), 14081},
        {row(10, 177, true), 177}, {row(20, 6919), 14101}, {row(1, 177), 14102},  {row(3, 161), 14103},
        {row(1, 161), 161},        {row(4, 190), 14104},   {row(4, 9234), 14105}, {row(6, 177), 14112},
        {row(13, 2562), 2562},
    };
    for (Case c : cases) {
        AideModel::adjustErrorCode(c.row);
        EXPECT_EQ(*c.row.errorCode, c.becomes) << "play " << *c.row.id;
    }
}

// The tab's rows in ascending play id, without the star grid and without what the role's level has not opened.
TEST_F(AideRules, ATabListsItsOpenPlaysByIdAndNeverTheStarGrid) {
    std::vector<int> ids;
    for (const AideRow* play : AideModel::getConfs(AideTab::Claim)) ids.push_back(play->id);
    EXPECT_TRUE(std::ranges::is_sorted(ids));
    EXPECT_TRUE(AideModel::getConfs(AideTab::Shop).empty()) << "the shop tab holds only the star grid";
    model<RoleModel>().setLv(20);
    for (const AideRow* play : AideModel::getConfs(AideTab::Other)) EXPECT_NE(play->id, 22) << "the wish opens at 22";
    for (const AideRow* play : AideModel::getConfs(AideTab::Play)) {
        EXPECT_LE(OpenModel::getSystemOpenLv(play->systemType).value_or(999), 20) << play->desc;
    }
}

// A run marks what ran, success or count, and drops the pending rewards; a later save replaces the record whole.
TEST_F(AideRules, ARunMarksItsPlaysCompleteAndASaveReplacesTheWholeRecord) {
    AideModel aide;
    M_Role::SchemeData stored;
    stored.list.push_back({.id = 10, .goodsList = std::vector{Goods{.goodsId = GoodsId(100001), .count = 1}}});
    stored.list.push_back({.id = 1, .open = true, .times = 3});
    aide.updateScheme(stored);
    M_Role::XZSData run;
    run.list.push_back({.id = 10, .errorCode = 0, .succeedTimes = 0, .goodsList = *stored.list[0].goodsList});
    run.list.push_back({.id = 1, .errorCode = 177, .succeedTimes = 2});
    run.list.push_back({.id = 3, .errorCode = 161, .succeedTimes = 0});
    aide.addLog(run, AideTab::Play);
    EXPECT_TRUE(aide.getScheme(10).complete);
    EXPECT_FALSE(aide.getScheme(10).goodsList.has()) << "the claimed rewards are gone";
    EXPECT_TRUE(aide.getScheme(1).complete) << "a failure that ran twice";
    EXPECT_FALSE(aide.getScheme(3).complete);
    EXPECT_EQ(aide.getAideLog(AideTab::Play).size(), 3u);
    EXPECT_TRUE(aide.getAideLog(AideTab::Claim).empty());

    M_Role::SchemeData saved;
    saved.list.push_back({.id = 1, .open = false, .times = 1, .flag = false, .extraData = 0});
    aide.updateScheme(saved);
    EXPECT_FALSE(aide.getScheme(1).complete) << "the save replaced the whole record";
    EXPECT_EQ(*aide.getScheme(1).times, 1);
}

// The switch's record: a new one that runs once, or the stored one flipped, which the model keeps as it was.
TEST_F(AideRules, TheSwitchSendsANewRecordOrAFlippedCopy) {
    AideModel aide;
    const AideScheme fresh = switchedScheme(aide, 1);
    EXPECT_TRUE(fresh.open);
    EXPECT_EQ(*fresh.times, 1);
    EXPECT_FALSE(fresh.flag);
    EXPECT_FALSE(aide.hasScheme(1)) << "nothing is stored before the server takes it";
    M_Role::SchemeData stored;
    stored.list.push_back({.id = 1, .open = true, .times = 4, .flag = true});
    aide.updateScheme(stored);
    const AideScheme flipped = switchedScheme(aide, 1);
    EXPECT_FALSE(flipped.open);
    EXPECT_EQ(*flipped.times, 4);
    EXPECT_TRUE(aide.getScheme(1).open) << "the stored record is not touched";
    EXPECT_TRUE(aide.checkExecute(AideTab::Play));
}

// The elements-trial rows of a run become one at the place of the first; the rows around them keep their order.
TEST(AideLog, TheElementsTrialRowsOfARunBecomeOne) {
    Services services;
    dbMgr().replaceTable("yjzs_config", R"([
        {"id": 1, "type": 2, "systemType": 2039, "desc": "征途扫荡", "icon": "yjzs_1"},
        {"id": 5, "type": 2, "systemType": 2039, "desc": "四方星官扫荡", "icon": "yjzs_5"},
        {"id": 10, "type": 1, "systemType": 2039, "desc": "道盟任务奖励", "icon": "yjzs_10"}])");
    const auto goods = [](Amount count) { return std::vector{Goods{.goodsId = GoodsId(100001), .count = count}}; };
    M_Role::XZSData run;
    run.list.push_back({.id = 1, .succeedTimes = 1});
    run.list.push_back({.id = 5, .succeedTimes = 2, .goodsList = goods(10)});
    run.list.push_back({.id = 10, .goodsList = goods(1)});
    run.list.push_back({.id = 5, .succeedTimes = 1, .goodsList = goods(5)});
    run.list.push_back({.id = 5, .succeedTimes = 3});
    run.list.push_back({.id = 1, .succeedTimes = 1});
    AideModel aide;
    aide.addLog(run, AideTab::Play);
    const std::vector<AideLogRow>& log = aide.getAideLog(AideTab::Play);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].id, 1);
    EXPECT_EQ(log[1].id, 5);
    EXPECT_EQ(log[1].succeedTimes, 6);
    EXPECT_EQ(log[1].goods, (GoodsAmounts{{GoodsId(100001), 15}}));
    EXPECT_EQ(log[2].id, 10);
    EXPECT_EQ(log[3].id, 1);
}

// A daily-task play reads the day's tasks of its conditions: its record's mark says done, its tick ready with the
// tasks' rewards; without such a task it is not available whatever the record says.
TEST_F(AideRules, ADailyTaskPlayPreviewsTheRewardsOfItsTasks) {
    M_Task::TaskList daily{.category = TaskType::MRRW};
    daily.list.push_back({.taskId = 4013, .condId = 415002, .complete = false, .finish = false});
    daily.list.push_back({.taskId = 4001, .condId = 100001, .complete = true, .finish = false});
    model<TaskModel>().setTaskList(TaskType::MRRW, daily);
    const AidePlay refine = dailyTaskPlay({415001, 415002});
    const AidePlay elsewhere = dailyTaskPlay({999001});
    struct Case {
        M_Role::Scheme record;
        const AidePlay* play;
        int status;
        GoodsAmounts awards;
    };
    const GoodsAmounts reward{{GoodsId(111003), 2}, {GoodsId(100001), 20000}};
    const std::vector<Case> cases{
        {{.flag = true}, &refine, AidePreview::Ready, reward},
        {{.flag = true, .complete = true}, &refine, AidePreview::Done, {}},
        {{.flag = false}, &refine, AidePreview::Unavailable, {}},
        {{}, &refine, AidePreview::Unavailable, {}},
        {{.flag = true}, &elsewhere, AidePreview::Unavailable, {}},
    };
    for (const Case& c : cases) {
        const AidePreview preview = c.play->preview(c.record);
        EXPECT_EQ(preview.status, c.status) << *c.record.flag << *c.record.complete;
        EXPECT_EQ(preview.awards, c.awards);
    }
}

}  // namespace
}  // namespace cloudstep
