/*
 * Covers the editor's store of skill shows and the helpers around it. BattleCfg keeps each show in
 * a file of its own under battle_config and rebuilds battleConfig.json from those files; edits
 * change the table in memory and mark ids dirty until a save writes them. The tests seed files,
 * run edits and then read back either the table or the disk. Further cases cover the ranges
 * offered for new shows, the data checks against the skill table, and the listing of resource
 * folders.
 */
#include "game/editor/battle_edit/battle_edit_store.h"
#include "game/editor/battle_edit/battle_edit_config.h"
#include "game/editor/battle_edit/battle_edit_folders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skin/skin.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep::battle_edit {
namespace {

// Two shows that differ in what they hold: 10 has a stage to edit, while 21 has none.
const char* const kMain = R"({
"10": {"id": 10, "name": "10_通用近普攻", "model": 400101, "stages": [{"stageEnd": {"type": 1}}]},
"21": {"id": 21, "name": "21_三连斩", "skillShowType": 2, "stages": []}
})";

// Gives each test its own services and a clock that stands still until moved, without which the
// name of a backup could not be foretold. The helpers take names relative to the db folder, which
// is also the folder the store is opened on.
class BattleEditStore : public ::testing::Test {
protected:
    BattleEditStore() { services.provide<Clock, ManualClock>(); }

    std::string db() const { return files().dataDir() + "res/db"; }
    void put(const std::string& name, std::string_view text) const { files().write(db() + "/" + name, text); }
    std::optional<std::string> read(const std::string& name) const { return files().read(db() + "/" + name); }

    Services services;
};

// The first store finds only the main file and splits it into one file per show. From then on the
// single files lead: the second store ignores what the main file says and writes it anew from
// them.
TEST_F(BattleEditStore, AFirstStartGivesEveryShowItsFileAndLaterStartsBuildTheMainFileFromThem) {
    put("battleConfig.json", kMain);
    {
        BattleCfg store(db());
        EXPECT_EQ(store.getAllSkillIds(), (std::vector<int>{10, 21}));
        EXPECT_TRUE(read("battle_config/10.json"));
        EXPECT_FALSE(store.isDirty());
    }
    // A show that stands only in the main file is gone; a bad name or bad text is skipped.
    put("battleConfig.json", R"({"99": {"id": 99, "stages": []}})");
    // This file fails by its name, which is no show id, though its text parses. The next one has a
    // good name but breaks on its second line, which is why a fault must mention ":2".
    put("battle_config/abc.json", "{}");
    put("battle_config/30.json", "{\"id\": 30,\n oops}");
    const ExpectedFaults faults;
    BattleCfg store(db());
    EXPECT_TRUE(faults.mention("加载技能列表失败 文件名非法：" + db() + "/battle_config/abc.json"));
    EXPECT_TRUE(faults.mention("数据内容非法：" + db() + "/battle_config/30.json"));
    EXPECT_TRUE(faults.mention(":2"));
    EXPECT_EQ(store.getAllSkillIds(), (std::vector<int>{10, 21}));
    const Json main = Json::parse(*read("battleConfig.json"));
    EXPECT_FALSE(main.has("99"));
    EXPECT_EQ(main["10"]["name"].asString(), "10_通用近普攻");
}

// Neither file can be loaded, one for its text and one for its name. Rebuilding from such a folder
// would empty the main file, so the store reads the main file instead and both shows survive.
TEST_F(BattleEditStore, AFolderOfNothingButBrokenFilesFallsBackToTheMainFile) {
    put("battleConfig.json", kMain);
    put("battle_config/10.json", "not a table");
    put("battle_config/x.json", "{}");
    const ExpectedFaults faults;
    BattleCfg store(db());
    EXPECT_EQ(store.getSkillCount(), 2);
    EXPECT_EQ(Json::parse(*read("battleConfig.json")).size(), 2U);
}

// With 6 stages, an end of 9 is cut to 6. A range that starts inside the one before it is dropped,
// as 3 to 4 is after 2 to 6. A start of 7 lies past the last stage, and an end before its start
// leaves nothing; dropping such a range does not stop later ones from being kept.
TEST_F(BattleEditStore, RangesAreCutToTheStages) {
    const auto cut = [](std::string_view ranges) { return dealErrorDataMulSeqAttack(Json::parse(ranges), 6).dump(); };
    EXPECT_EQ(cut(R"([{"start":1,"ends":3},{"start":5,"ends":9}])"), R"([{"start":1,"ends":3},{"start":5,"ends":6}])");
    EXPECT_EQ(cut(R"([{"start":2,"ends":9},{"start":3,"ends":4}])"), R"([{"start":2,"ends":6}])");
    EXPECT_EQ(cut(R"([{"start":7,"ends":8},{"start":2,"ends":3}])"), R"([{"start":2,"ends":3}])");
    EXPECT_EQ(cut(R"([{"start":4,"ends":2}])"), "[]");
}

// The argument of saveChangedConfig decides whether filtering takes place. Unfiltered, the
// switched-off shake is written with its values, so it can be switched on again later; filtered,
// the shake and the repeat range both leave the file.
TEST_F(BattleEditStore, AFilteringSaveDropsSwitchedOffItemsAndAPlainOneKeepsThem) {
    put("battleConfig.json", kMain);
    BattleCfg store(db());
    store.setSkillStageActive(10, 1, StageItem::shake, false);
    store.setMulSeqAttackData(10, Json::parse(R"([{"start":1,"ends":1}])"));
    ASSERT_TRUE(store.saveChangedConfig(false).ok());
    EXPECT_EQ(Json::parse(*read("battle_config/10.json"))["stages"][0]["shake"]["time"].asDouble(), 0.6);
    EXPECT_FALSE(store.isDirty());

    // The first save left nothing dirty, so a new change is made to give the second save a show to
    // write.
    store.setSkillHasMask(10, true);
    ASSERT_TRUE(store.saveChangedConfig(true).ok());
    const Json saved = Json::parse(*read("battle_config/10.json"));
    EXPECT_FALSE(saved["stages"][0].has("shake"));
    EXPECT_FALSE(saved.has("repeatStages"));
    EXPECT_TRUE(saved["hasMask"].asBool());
}

// The first number counts stage hits and the second total hits. For show 1 only stages 2 and 3
// count, giving 2 stage hits and 1 total; stages 1 and 5 lie outside the first range. Show 2 gets
// 1 from its first stage, 3 from hitNum although that item is switched off, and 1 from its third.
// Its last stage adds none because resultOut is switched off.
TEST_F(BattleEditStore, HitsCountOnlyTheFirstRangeOfASequenceAndTheCombinedAnimationsHits) {
    put("battleConfig.json", R"({
"1": {"id": 1, "skillTargetType": 3, "repeatStages": [{"start": 2, "ends": 3}, {"start": 5, "ends": 6}],
      "stages": [{"resultOut": {"stageHurt": true}}, {"resultOut": {"stageHurt": true, "totalHurt": true}},
                 {"resultOut": {"stageHurt": true}}, {}, {"resultOut": {"stageHurt": true}}, {}]},
"2": {"id": 2, "skillShowType": 3, "stages": [{"resultOut": {"stageHurt": true}}, {"heti": {"active": false,
      "hitNum": 3}}, {"resultOut": {"stageHurt": true}}, {"resultOut": {"active": false, "stageHurt": true}}]}
})");
    BattleCfg store(db());
    EXPECT_EQ(store.getSkillHitsCount(1), (HitCount{2, 1}));
    EXPECT_EQ(store.getSkillHitsCount(2), (HitCount{5, 0}));
    // An unknown show counts as having no hits and is not an error.
    EXPECT_EQ(store.getSkillHitsCount(404), (HitCount{0, 0}));
}

// Stage numbers passed to and returned by the store start at 1, while the indexes into the JSON
// start at 0. The preset stage takes place 2 with the attacker visible, and the old second stage
// moves to place 3 and hides the attacker.
TEST_F(BattleEditStore, StagesAreInsertedCopiedAndPresetBeforeACombinedSkill) {
    put("battleConfig.json", R"({"5": {"id": 5, "stages": [{"sound": {"id": "1"}}, {"sound": {"id": "2"}},
                                                          {"sound": {"id": "3"}}]}})");
    BattleCfg store(db());
    EXPECT_EQ(store.insertSkillStagePreHeti(5, 2), 2);
    const Json stages = (*store.getSkillInfoById(5))["stages"];
    ASSERT_EQ(stages.size(), 4U);
    EXPECT_EQ(stages[1]["effectCtrl"]["list"][0]["id"].asString(), "5994");
    EXPECT_FALSE(stages[1]["roleHide"]["attacker"].asBool());
    EXPECT_EQ(stages[2]["sound"]["id"].asString(), "2");
    EXPECT_TRUE(stages[2]["roleHide"]["attacker"].asBool());

    // Without a target position the copy goes to the end, as stage 5 after the four there are. The
    // empty stage inserted at 1 and deleted again shifts the others and brings them back, so the
    // last stage still carries the sound of the first.
    EXPECT_EQ(store.copySkillStage(5, 1, {}), 5);
    EXPECT_EQ(store.insertSkillStage(5, 1), 1);
    store.deleteSkillStage(5, 1);
    EXPECT_EQ((*store.getSkillInfoById(5))["stages"][4]["sound"]["id"].asString(), "1");
    // Several edits to one show list it only once.
    EXPECT_EQ(store.getDirtyList(), std::vector<int>{5});

    // Text that is not wholly a number sets no model; a proper one is stored as a number, not as
    // text.
    store.setSkillModelId(5, "40a");
    EXPECT_FALSE(store.getSkillInfoById(5)->has("model"));
    store.setSkillModelId(5, "400101");
    EXPECT_EQ((*store.getSkillInfoById(5))["model"].asInt(), 400101);
}

// The keys run from 10 to 230 while the inner ids run from 1 to 23, so the expected groups show
// that the keys are used. They must be sorted as numbers, since as text "100" would come before
// "20". Two groups of 11 end at 110 and 220, leaving 230 alone.
TEST_F(BattleEditStore, GroupsHoldElevenIdsInAscendingOrder) {
    std::string main = "{";
    for (int id = 1; id <= 23; ++id) main += fmt::format("{}\"{}\": {{\"id\": {}}}", id > 1 ? "," : "", id * 10, id);
    put("battleConfig.json", main + "}");
    const auto groups = BattleCfg(db()).getCfgByGroup(MAIN_ITEM_COUNT_PER_COLUMN);
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[1].front(), 120);
    EXPECT_EQ(groups[2], std::vector<int>{230});
}

// A file standing where the folder should be makes writing the show's own file fail. The id is
// reported and stays dirty, so a later save can try again, and the main file is not moved ahead of
// the single files.
TEST_F(BattleEditStore, ASaveThatCannotBeWrittenKeepsItsIdsDirtyAndTheMainFileAsItWas) {
    put("battleConfig.json", kMain);
    BattleCfg store(db());
    // Read only after the store has opened, because opening may itself rewrite the main file.
    const std::string before = *read("battleConfig.json");
    files().remove(db() + "/battle_config");
    put("battle_config", "a file where the folder should be");
    store.setSkillName(21, "21_改名");

    const ExpectedFaults faults;
    const SaveResult result = store.saveChangedConfig(true);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.failed, std::vector<int>{21});
    EXPECT_EQ(store.getDirtyList(), std::vector<int>{21});
    EXPECT_EQ(*read("battleConfig.json"), before);
}

// A backup is taken first, then one show is renamed, one deleted and one added, so each way of
// restoring has something to undo.
TEST_F(BattleEditStore, BackupsAreNamedByTheLocalTimeAndRestoreOneShowOrAll) {
    put("battleConfig.json", kMain);
    BattleCfg store(db());
    // The second argument is the offset from UTC in seconds: the moment is 04:00 UTC on 3 June,
    // and eight hours more give 12:00.
    EXPECT_EQ(backupNameAt(1'717'387'200, 8 * 3600), "config_06.03_12.00.00");
    const auto name = store.backupConfig();
    ASSERT_EQ(name, "config_06.03_12.00.00");
    EXPECT_EQ(store.getBackupNames(), std::vector<std::string>{*name});

    store.setSkillName(10, "改过");
    store.deleteSkill(21);
    store.addNewSkill(30, Json::object({{"id", 30}}));
    EXPECT_TRUE(store.restoreConfig(*name, 10));
    EXPECT_EQ((*store.getSkillInfoById(10))["name"].asString(), "10_通用近普攻");
    // A show the backup lacks leaves the table and its file.
    EXPECT_TRUE(store.restoreConfig(*name, 30));
    EXPECT_FALSE(store.getSkillInfoById(30));
    EXPECT_FALSE(read("battle_config/30.json"));
    // Without an id the whole table is restored, which brings back the deleted show 21.
    EXPECT_TRUE(store.restoreConfig(*name));
    EXPECT_EQ(store.getSkillCount(), 2);

    EXPECT_FALSE(store.restoreConfig("config_01.01_00.00.00"));
    // A name that climbs out of the backup folder is refused just like one that does not exist.
    EXPECT_FALSE(store.restoreConfig("../battleConfig"));
    EXPECT_TRUE(store.removeConfig(*name));
    EXPECT_TRUE(store.getBackupNames().empty());
}

}  // namespace
}  // namespace cloudstep::battle_edit

namespace cloudstep::battle_edit {
namespace {

// The forty-first id is 1041, so the first range runs on to the next ten and ends at 1050; the
// other fifty form the second. Ids in the second list are left out, and the rest come back sorted
// even when given out of order.
TEST(NewShowRanges, HoldMoreThanFortyAndEndOnATen) {
    std::vector<int> known;
    for (int id = 1001; id <= 1100; ++id) known.push_back(id);
    const auto ranges = newShowRanges(known, {});
    ASSERT_EQ(ranges.size(), 2U);
    EXPECT_EQ(ranges[0].back(), 1050);
    EXPECT_EQ(ranges[1].front(), 1051);
    known.resize(30);
    EXPECT_EQ(newShowRanges(known, {}).size(), 1U);
    EXPECT_TRUE(newShowRanges(known, known).empty());
    EXPECT_EQ(newShowRanges({3, 1, 2}, {2}), (std::vector<std::vector<int>>{{1, 3}}));
}

}  // namespace
}  // namespace cloudstep::battle_edit

#include "game/editor/battle_edit/battle_edit_check.h"

namespace cloudstep::battle_edit {
namespace {

// The skill table leads the comparison: show 23 is listed with 0 edited hits although the store
// has no such show. Show 21 has 2 hits against 3 and, having more than one, also lacks a total
// hit. Show 22 agrees with its single segment.
TEST_F(BattleEditStore, TheDataCheckListsHitsThatDifferFromTheSkillTableAndShowsThatEndFast) {
    // Show 21 is a skill of three segments, show 22 of one.
    put("battleConfig.json", R"({
"21": {"id": 21, "stages": [{"resultOut": {"stageHurt": true}}, {"resultOut": {"stageHurt": true}},
                            {"speed": {"active": true, "value": 2}}]},
"22": {"id": 22, "stages": [{"resultOut": {"stageHurt": true, "totalHurt": true}}, {"speed": {"value": 3}}]}
})");
    const BattleCfg store(db());
    const std::string hits = checkHitCounts(store);
    EXPECT_TRUE(hits.starts_with("飘血次数错误：\n")) << hits;
    EXPECT_NE(hits.find("\t\t[21] = 表次数:3, 编辑次数:2"), std::string::npos) << hits;
    EXPECT_NE(hits.find("\t\t[23] = 表次数:1, 编辑次数:0"), std::string::npos) << hits;
    EXPECT_EQ(hits.find("[22] = 表次数"), std::string::npos) << hits;
    EXPECT_NE(hits.find("\n\n\n总伤害飘血错误：\n\t\t[21] = 缺少配置(飘血超过一次:2，需要配置总伤害)"),
              std::string::npos)
        << hits;
    // Only a switched-on speed counts.
    EXPECT_EQ(checkSpeeds(store), "21");
}

}  // namespace
}  // namespace cloudstep::battle_edit

namespace cloudstep::battle_edit {
namespace {

// Names from the disk and from the skin are merged, sorted and freed of duplicates. Model folders
// are listed by name and sounds with their extension, and a slash at the end of the path makes no
// difference.
TEST(ResourceFolders, ListTheBareNamesOnDiskAndThoseTheSkinDrawsOnceEachInOrder) {
    Services services;
    files().addSearchPath(files().dataDir());
    files().write(files().dataDir() + "res/anim/model/999001/999001.json", "{}");
    files().write(files().dataDir() + "res/voice/sound/6101.mp3", "");
    skin().addFile("folders.skin", "res/anim/model/110101/110101.json  rig fighter\n");

    const std::vector<std::string> models = listResourceFolder("res/anim/model");
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end()));
    EXPECT_EQ(std::count(models.begin(), models.end(), "110101"), 1);
    EXPECT_EQ(std::count(models.begin(), models.end(), "999001"), 1);
    EXPECT_EQ(listResourceFolder("res/voice/sound/"), (std::vector<std::string>{"6101.mp3"}));
    // Paths that climb upwards or start at the root give an empty list, even the first, which ends
    // in the name of a real folder.
    for (const char* climbing : {"../res/anim/model", "res/../..", "/etc"}) {
        EXPECT_TRUE(listResourceFolder(climbing).empty()) << climbing;
    }
    EXPECT_TRUE(listResourceFolder("res/anim/none").empty());

    // Letters, digits, underscores, hyphens and dots inside a name are allowed. Empty names, "..",
    // slashes, spaces and characters beyond ASCII are not, so an accepted name cannot lead into
    // another folder.
    for (const char* name : {"6101", "tx_shouji", "a-b.c"}) EXPECT_TRUE(isBareName(name)) << name;
    for (const char* name : {"", "..", "../x", "a/b", "名", "a b"}) EXPECT_FALSE(isBareName(name)) << name;
}

}  // namespace
}  // namespace cloudstep::battle_edit
