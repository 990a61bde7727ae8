#include <gtest/gtest.h>

#include "game/battle/battle_ctrl.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/theurgy_show.h"
#include "game/roster/martial/martial_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// Without a leader the role counts as male: his unique skills are 101 to 103, and stages 7 to 15 are their layers.
class RoadRules : public testing::Test {
protected:
    ChengXianModel& road() { return model<ChengXianModel>(); }

    static RoadTask task(int taskId, bool complete, bool finish, std::int64_t num = 0, std::int64_t target = 1) {
        return {.taskId = taskId,
                .complete = complete,
                .finish = finish,
                .progress = M_Task::Progress{.num = num, .targetNum = target}};
    }

    void load(std::vector<RoadTask> tasks, std::optional<int> active = -1) {
        M_CXZL::RoadData data{.ultimateNum = 40, .dataList = std::move(tasks)};
        if (active) data.activeWGId = *active;
        road().setGetData(data);
    }

private:
    Services _services;
};

TEST_F(RoadRules, BeforeTheFirstLoadAndWithoutASkillTheSexsDefaultServes) {
    EXPECT_FALSE(road().getActiveWgid());
    EXPECT_EQ(road().getUltimateNum(), 0);
    EXPECT_EQ(road().getUseGondId(), 101);
    load({}, -1);
    EXPECT_EQ(road().getActiveWgid(), -1);
    EXPECT_EQ(road().getUseGondId(), 101);
    for (const UniqueSkillRow* skill : road().getDmwgCfg()) EXPECT_FALSE(road().isGongUse(skill->id));
    EXPECT_EQ(road().getFigureSkill(), 0);
    // A skill that no row describes gives the leader no other figure anywhere.
    load({}, 999);
    EXPECT_EQ(road().getFigureSkill(), 0);
    EXPECT_FALSE(road().getDwmcfg(999));
    load({}, 102);
    EXPECT_EQ(road().getFigureSkill(), 102);
}

TEST_F(RoadRules, TheCurrentStageIsTheFirstWithoutAFinishedTask) {
    // Stage 9 has two tasks, 11009 and 11010; the second alone is complete and claimed.
    load({task(11007, true, true), task(11008, true, true), task(11009, false, false), task(11010, true, true),
          task(11011, true, false)});
    EXPECT_EQ(road().getTaskShowInfo(9), 11010);
    EXPECT_TRUE(road().isActivity(road().getTasks(9), 9));
    EXPECT_EQ(road().getTurnIndex(10), 4);
    EXPECT_EQ(road().getNewIndex(2), 3);
    EXPECT_FALSE(road().isOpenGong(10));
    // Complete but not claimed, and the stage after it is beyond the current one.
    const ChengXianModel::TaskState state = road().getTaskCompeInFo(10);
    EXPECT_TRUE(state.complete);
    EXPECT_FALSE(state.finished);
    EXPECT_EQ(road().getJumpIndex(10), 2);

    // Every stage of a kind claimed: the current one is the last, and the row shows from its start.
    std::vector<RoadTask> all;
    for (const RoadStageRow& stage : config<RoadStageRow>()) {
        if (stage.type == 1) all.push_back(task(stage.tasks.front(), true, true));
    }
    load(all);
    EXPECT_EQ(road().getTurnIndex(1), 6);
    EXPECT_EQ(road().getNewIndex(1), 0);
}

TEST_F(RoadRules, AClaimReplyPutsASkillInUseAndAddsTheTheurgysQishi) {
    load({task(11003, true, false), task(11007, true, false)});
    road().setOnReqReward(3, {.taskId = 11003});
    EXPECT_EQ(road().getUltimateNum(), 50);
    EXPECT_TRUE(*road().getTaskInfo(11003)->finish);
    // A task that the road does not hold changes nothing else.
    road().setOnReqReward(7, {.taskId = 99999, .activeWGId = 101});
    EXPECT_EQ(road().getActiveWgid(), 101);
    EXPECT_EQ(road().getUltimateNum(), 50);
    EXPECT_FALSE(road().isOpen(*ChengXianModel::getDwmcfg(101)));

    int removed = 0;
    Owner owner;
    road().EVENT_REMOVE_TASK.subscribe(owner.guard([&removed] { ++removed; }));
    road().setRemoveTask({task(11003, true, true), task(424242, false, false)});
    EXPECT_FALSE(road().getTaskInfo(11003));
    EXPECT_EQ(removed, 1);
}

TEST_F(RoadRules, ADemonstrationStartsOnlyFromABareNameOfAStoredReport) {
    // A table's text never leaves the reports' folder, and a report that is not there starts nothing.
    for (const char* name : {"../battleConfig", "jx_report_1/../../x", "", "jx report", "jx_report_missing"}) {
        EXPECT_FALSE(playTheurgyShow(name, false)) << name;
    }
    EXPECT_FALSE(ctrl<BattleCtrl>().isInBattleStar());
}

TEST_F(RoadRules, TheMartialChainIsSortedOnLoadAndGrowsByWhatWasSent) {
    MartialModel& martial = model<MartialModel>();
    EXPECT_EQ(martial.nextNode(), MartialConst::kFirstNode);
    martial.setFSBLInfo({1003, 1001, 1002});
    EXPECT_EQ(martial.lastNode(), 1003);
    EXPECT_EQ(martial.nextNode(), 1004);
    int fired = 0;
    Owner owner;
    martial.EVENT_UPDATE_REALIZE.subscribe(owner.guard([&fired] { ++fired; }));
    martial.upDataFSBLInfo(std::nullopt);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(martial.getFSBLInfo().size(), 3u);

    // Only the first pair of a realized node counts, and only for the three attributes shown.
    martial.setFSBLInfo({1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 3001, 3002, 3003});
    const std::vector<AttrPair> totals = martial.realizedTotals();
    EXPECT_EQ(totals[0].attrValue, 120 + 240 + 360);
    EXPECT_EQ(totals[2].attrValue, 900 + 1800 + 2700);

    // The last node of the last chapter leads nowhere.
    std::vector<int> everything;
    for (const MartialChapterRow& chapter : config<MartialChapterRow>()) {
        everything.insert(everything.end(), chapter.nodes.begin(), chapter.nodes.end());
    }
    martial.setFSBLInfo(everything);
    EXPECT_FALSE(martial.nextNode());
    auto copy = MartialModel::getAllChapterConf();
    copy.resize(1);
    EXPECT_EQ(MartialModel::getAllChapterConf().size(), config<MartialChapterRow>().size());
}

}  // namespace
}  // namespace cloudstep
