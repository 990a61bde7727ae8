// The skill-show editor and player, started as desktop tools and played by taps.
#include <gtest/gtest.h>

#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/battle/battle_mgr.h"
#include "platform/files.h"
#include "platform/json.h"
#include "support/game/game.h"
#include "support/unit/faults.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The tools write beside the main file: they get a copy of it in the data folder.
GameOptions toolOptions(const char* flag) {
    // The flag picks which tool starts. The copy is made in prepare, before the tool reads its
    // data, so deletions and saves change the copy and leave the main file in res alone. The data
    // folder also joins the search path, so relative names are looked up there as well.
    return {.device = {.frameWidth = 1280, .frameHeight = 720}, .settings = {flag}, .prepare = [](Services&) {
                const std::string copy = files().dataDir() + "res/db/battleConfig.json";
                files().write(copy, *files().read("res/db/battleConfig.json"));
                files().addSearchPath(files().dataDir());
            }};
}

// Path of a file as the tools write it, below the data folder. Tests read results through this and
// not through the relative name, which can also lead to the source file.
std::string db(const std::string& name) {
    return files().dataDir() + "res/db/" + name;
}

// Reads a show's own file from disk, so it reflects what has been saved and not what the editor
// currently holds. Stages count from 1 as on screen: stage 3 is entry 2 of the array.
Json savedStage(int show, int stage) {
    return Json::parse(*files().read(db(fmt::format("battle_config/{}.json", show))))["stages"][stage - 1];
}

// The editor open on a show's stages, its cells reached by stage number.
struct StageEditor {
    // Waits for the loading window to go, then opens a show, by default the first in the list,
    // which is show 10. On return the stage editor is on screen.
    explicit StageEditor(Game& game, const char* showButton = "sys_battle_edit_main/btnItem1") : game(game) {
        game.waitForGone("pop_battle_edit_loading", 3);
        game.tap(showButton);
        game.waitFor("sys_battle_edit_stage");
    }
    // Each stage has its own widget of the same name, so the cell is chosen by position among
    // them: stage 3 is index 2. A stage that does not exist makes at() throw, which ends the test
    // there instead of tapping elsewhere.
    void tapCell(int stage, const std::string& name, int times = 1) {
        game.tapAt(game.findAll("sys_battle_edit_stage/" + name)
                       .at(static_cast<std::size_t>(stage - 1))
                       ->getWorldBox()
                       .center(),
                   times);
    }
    // Switches the item on and opens its popup.
    void open(int stage, int item) {
        // This box is a toggle. Calling open for an item that is already on would switch it off,
        // so such an item is opened with tapCell on its button alone.
        tapCell(stage, fmt::format("chkItem{}", item));
        tapCell(stage, fmt::format("btnItem{}", item), 2);
    }
    // Counts from 0, unlike tapCell, whose stage numbers start at 1.
    void nth(const std::string& target, std::size_t n) {
        game.tapAt(game.findAll(target).at(n)->getWorldBox().center());
    }
    // Waits for the success message, so the files can be read as soon as this returns.
    void save() {
        game.tap("sys_battle_edit_stage/btnSave");
        game.expectToast("保存成功");
    }
    // Held by reference: the game must be declared before the editor and outlive it.
    Game& game;
};

TEST(BattleEditJourney, TheEditorListsItsShowsFindsDeletesBacksUpAndRestoresOne) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    game.expectText("pop_battle_edit_loading/txtVersion", "Ver:1.70");
    game.waitForGone("pop_battle_edit_loading", 3);
    game.expectText("sys_battle_edit_main/btnItem1", "10_通用近普攻");
    // The setup copied only the main file, so a file for show 21 means that loading has split the
    // main file into one file per show.
    EXPECT_TRUE(files().exists(db("battle_config/21.json")));

    // The tools are tucked in beside the list until their tab is tapped.
    EXPECT_FALSE(game.canTap("sys_battle_edit_main/btnSearch"));
    game.tap("sys_battle_edit_main/btnExtend");
    // Two separate taps open the panel and tuck it away again. The quick double tap further down
    // counts as one and leaves it open.
    game.tap("sys_battle_edit_main/btnExtend");
    game.wait(0.5);
    EXPECT_FALSE(game.canTap("sys_battle_edit_main/btnSearch"));
    game.tap("sys_battle_edit_main/btnExtend", 2);
    game.wait(0.5);
    game.tap("sys_battle_edit_main/btnSearch");
    game.expectToast("请先输入要搜索的技能id!");
    game.type("sys_battle_edit_main/editSkillSearch", "999");
    game.tap("sys_battle_edit_main/btnSearch");
    game.expectToast("没找到这个技能：999");

    game.tap("sys_battle_edit_main/btnBackup");
    // The match stops before the end of the backup's name, leaving the remaining part open.
    EXPECT_TRUE(game.toasts().find("备份配置：config_06.03_12.00.") != std::string::npos);

    game.tap("sys_battle_edit_main/btnDel");
    game.type("sys_battle_edit_main/editSkillDel", "21");
    game.tap("sys_battle_edit_main/btnConfirmDel", 2);
    game.expectText("pop_two_btn/txtDesc", "确定要删除技能:21?\n(不能还原!)");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("保存成功");
    EXPECT_FALSE(files().exists(db("battle_config/21.json")));
    // A deletion has to reach both places: the show's own file and its entry in the main file.
    EXPECT_FALSE(Json::parse(*files().read(db("battleConfig.json"))).has("21"));
    game.expectText("sys_battle_edit_main/btnItem3", "22_逐个追斩");

    // Lets time pass between the two backups, as their names are built from the clock and the
    // second needs one of its own.
    game.wait(2);
    game.tap("sys_battle_edit_main/btnBackup");
    game.tap("sys_battle_edit_main/btnRestore");
    // The later backup goes, at once and for good.
    EXPECT_EQ(game.findAll("pop_battle_edit_backup_list/btnDel").size(), 2U);
    // The second row is the later backup, made after show 21 had been deleted. The earlier one
    // still contains the show and is needed for the restore below.
    game.tapAt(game.findAll("pop_battle_edit_backup_list/btnDel").at(1)->getWorldBox().center());
    // Here the left button confirms, whereas deleting a show is confirmed with the right one.
    game.tap("pop_two_btn/btnLeft");
    EXPECT_TRUE(game.toasts().find("删除配置：config_06.03_12.00.") != std::string::npos);
    EXPECT_EQ(game.findAll("pop_battle_edit_backup_list/btnDel").size(), 1U);
    EXPECT_EQ(files().list(db("battle_backup")).size(), 1U);
    // The confirm button first asks for a chosen record and then for a skill id, so the two
    // messages come in this order.
    game.tap("pop_battle_edit_backup_list/btnConfirm");
    game.expectToast("请先选中某个记录");
    game.tap("pop_battle_edit_backup_list/btnItem");
    game.tap("pop_battle_edit_backup_list/btnConfirm");
    game.expectToast("请输入要还原的技能id");
    game.type("pop_battle_edit_backup_list/editSkillId", "21");
    game.tap("pop_battle_edit_backup_list/btnConfirm", 2);
    game.expectToast("还原技能：21");
    game.waitForGone("pop_battle_edit_backup_list");
    // The restored show returns to third place, ahead of 22: the list is ordered by id and not by
    // when a show was added.
    game.expectText("sys_battle_edit_main/btnItem3", "21_三连斩");
    EXPECT_TRUE(files().exists(db("battle_config/21.json")));

    game.tap("sys_battle_edit_main/btnNew");
    game.tap("pop_battle_edit_skill_select/@12_通用远普攻");
    game.expectText("pop_battle_edit_skill_select/txtNewSkill", "12");
    // The new show 12 takes its content from show 10. The model and three stages checked below
    // come from that copy; a show made without a source has neither.
    game.type("pop_battle_edit_skill_select/editSkillCopy", "10");
    game.tap("pop_battle_edit_skill_select/btnConfirm", 2);
    game.expectToast("保存成功");
    game.expectText("sys_battle_edit_stage/txtTitle", "12_通用远普攻");
    game.tap("sys_battle_edit_stage/btnClose");
    game.expectText("sys_battle_edit_main/btnItem3", "12_通用远普攻");
    const Json made = Json::parse(*files().read(db("battle_config/12.json")));
    EXPECT_EQ(made["model"].asInt(), 400101);
    EXPECT_EQ(made["stages"].size(), 3U);

    game.tap("sys_battle_edit_main/btnCheckData");
    game.tap("pop_battle_edit_check_data/btnHitCount");
    EXPECT_TRUE(game.textOf("pop_battle_edit_check_data/txtNotice").starts_with("飘血次数错误："));
}

TEST(BattleEditJourney, ASaveThatCannotBeWrittenSaysSoAndLeavesTheMainFileAsItWas) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    game.waitForGone("pop_battle_edit_loading", 3);
    // Taken after loading has finished, so that the comparison at the end covers nothing but the
    // failed save.
    const std::string before = *files().read(db("battleConfig.json"));
    files().remove(db("battle_config"));
    // A plain file now has the folder's name, so writing battle_config/10.json cannot succeed
    // whatever rights the test runs with.
    files().write(db("battle_config"), "a file where the folder should be");

    const ExpectedFaults faults;
    game.tap("sys_battle_edit_main/btnExtend");
    game.wait(0.5);
    game.tap("sys_battle_edit_main/btnDel");
    game.type("sys_battle_edit_main/editSkillDel", "10");
    game.tap("sys_battle_edit_main/btnConfirmDel");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("删除技能10的文件失败");
    game.expectToast("保存失败，未写入的技能：10");
    // The main file must stay the same to the last byte: a show whose own file could not be
    // written must not vanish from the main file either.
    EXPECT_EQ(*files().read(db("battleConfig.json")), before);
    EXPECT_TRUE(faults.mention("battle_config/10.json"));
}

TEST(BattleEditJourney, TheStageEditorAddsAStageWithAResultSavesAndPlaysItToTheCurrentStage) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    game.waitForGone("pop_battle_edit_loading", 3);
    game.tap("sys_battle_edit_main/btnItem1");
    game.expectText("sys_battle_edit_stage/txtTitle", "10_通用近普攻");
    game.expectText("sys_battle_edit_stage/listStages", "阶段3");

    game.tap("sys_battle_edit_stage/btnCopy");
    game.expectToast("请先选中某项");
    game.tap("sys_battle_edit_stage/btnNew");
    game.expectText("sys_battle_edit_stage/listStages", "阶段4");
    // The new stage shows the targets' hurt.
    const auto cell = [&game](int stage, const std::string& name) {
        return game.findAll("sys_battle_edit_stage/" + name).at(static_cast<std::size_t>(stage - 1));
    };
    game.tapAt(cell(4, "chkItem4")->getWorldBox().center());
    game.tap("sys_battle_edit_stage/btnSave", 2);
    game.expectToast("保存成功");
    const Json saved = Json::parse(*files().read(db("battle_config/10.json")));
    EXPECT_EQ(saved["stages"].size(), 4U);
    EXPECT_TRUE(saved["stages"][3]["resultOut"]["active"].asBool());
    // The popup was never opened, so this is a value filled in by switching the item on.
    EXPECT_EQ(saved["stages"][3]["resultOut"]["hitEffect"]["posType"].asInt(), 4);

    // The shake of the new stage, its interval emptied, and its units hidden but for the caster.
    game.tapAt(cell(4, "chkItem6")->getWorldBox().center());
    game.tapAt(cell(4, "btnItem6")->getWorldBox().center());
    // An emptied interval is stored as 0, while the shake's time, left untouched, keeps its 0.6.
    game.type("pop_battle_edit_shake/editTimeInterval", "");
    game.tap("pop_battle_edit_shake/btnPlay", 2);
    game.tap("pop_battle_edit_shake/btnClose");
    game.waitForGone("pop_battle_edit_shake");
    game.tapAt(cell(4, "chkItem5")->getWorldBox().center());
    game.tapAt(cell(4, "btnItem5")->getWorldBox().center());
    game.tap("pop_battle_edit_role_hide/chkShow1");
    game.tap("pop_battle_edit_role_hide/chkHide2");
    game.tap("pop_battle_edit_role_hide/btnClose");
    game.tapAt(cell(4, "chkItem2")->getWorldBox().center());
    game.tapAt(cell(4, "btnItem2")->getWorldBox().center());
    game.tap("pop_battle_edit_stage_over/chkTypeTime");
    game.type("pop_battle_edit_stage_over/editTime", "0.5");
    game.tap("pop_battle_edit_stage_over/btnClose");
    game.tapAt(cell(4, "chkItem9")->getWorldBox().center());
    game.tapAt(cell(4, "btnItem9")->getWorldBox().center());
    // Text that is not a number falls back to a speed of 1 when saved.
    game.type("pop_battle_edit_speed/editSpeed", "fast");
    game.tap("pop_battle_edit_speed/btnClose");
    game.tap("sys_battle_edit_stage/btnSave");
    const Json stage4 = Json::parse(*files().read(db("battle_config/10.json")))["stages"][3];
    EXPECT_EQ(stage4["shake"]["interval"].asDouble(), 0);
    EXPECT_EQ(stage4["shake"]["time"].asDouble(), 0.6);
    // Despite the name roleHide, true stands for a unit that is shown: chkShow1 stores true for
    // the attacker and chkHide2 false for the defender.
    EXPECT_TRUE(stage4["roleHide"]["attacker"].asBool());
    EXPECT_FALSE(stage4["roleHide"]["defender"].asBool());
    EXPECT_EQ(stage4["stageEnd"]["type"].asInt(), 1);
    EXPECT_EQ(stage4["stageEnd"]["data"]["time"].asDouble(), 0.5);
    EXPECT_EQ(stage4["speed"]["value"].asDouble(), 1);

    // Tapping the stage's label selects it. Playing to the current stage and the deletion further
    // down both act on that selection.
    game.tapAt(cell(2, "txtStage")->getWorldBox().center());
    game.tap("sys_battle_edit_stage/btnPlayToCur");
    game.waitFor("sys_battle_edit_stage/pnlBattle");
    game.wait(3);
    // With the battle panel up this button ends the playback, so the panel closes instead of
    // starting over.
    game.tap("sys_battle_edit_stage/btnPlay");
    game.waitForGone("sys_battle_edit_stage/pnlBattle");

    game.tapAt(cell(4, "txtStage")->getWorldBox().center());
    game.tap("sys_battle_edit_stage/btnDel");
    game.expectText("pop_two_btn/txtDesc", "确定要删除阶段:4?");
    game.tap("pop_two_btn/btnRight");
    game.tap("sys_battle_edit_stage/btnSave");
    // Read from the main file this time: the save must carry the deletion there as well as into
    // the show's own file.
    EXPECT_EQ(Json::parse(*files().read(db("battleConfig.json")))["10"]["stages"].size(), 3U);
    game.tap("sys_battle_edit_stage/btnClose");
    game.waitFor("sys_battle_edit_main");
}

TEST(BattleEditJourney, TheAutoSaveWritesAChangeWithinASecondAndOutlivesTheStageEditor) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    game.waitForGone("pop_battle_edit_loading", 3);
    game.tap("sys_battle_edit_main/btnItem2");
    game.tap("sys_battle_edit_stage/chkAutoSave");
    game.tap("sys_battle_edit_stage/btnPlay");
    game.waitFor("sys_battle_edit_stage/pnlBattle");
    // Changes an item while a playback is on screen and without touching the save button, so the
    // message can come only from the auto save.
    game.tapAt(game.findAll("sys_battle_edit_stage/chkItem7").at(0)->getWorldBox().center());
    // The limit of 1.5 seconds covers a save that is due within one second, with some room for the
    // message to appear.
    game.expectToast("保存成功", 1.5);
    EXPECT_TRUE(Json::parse(*files().read(db("battle_config/11.json")))["stages"][0]["heti"]["active"].asBool());
    game.tap("sys_battle_edit_stage/btnClose");
    game.waitForGone("sys_battle_edit_stage");
    // The stage editor was closed and is opened anew, so a box still ticked means that the choice
    // is kept outside the window.
    game.tap("sys_battle_edit_main/btnItem2");
    EXPECT_TRUE(dynamic_cast<CheckBox&>(game.waitFor("sys_battle_edit_stage/chkAutoSave")).isSelected());
}

TEST(BattleEditJourney, ThePlayerPlaysAPickedShowOnTheStageAndChangesItsSpeed) {
    Game game(toolOptions("BATTLE_EDIT_PLAYER=true"));
    game.waitForGone("pop_battle_edit_loading", 3);
    EXPECT_FALSE(game.isShown("sys_battle_edit_player/pnlBattle"));
    game.tap("sys_battle_edit_player/btnItem1", 2);
    game.waitFor("sys_battle_edit_player/pnlBattle");
    game.wait(1);
    // The speed moves by 0.1 from 1: one step up shows 1.1, and two steps down from there show
    // 0.9.
    game.tap("sys_battle_edit_player/btnAddSpeed");
    game.expectToast("当前速度：1.1");
    game.tap("sys_battle_edit_player/btnSubSpeed");
    game.tap("sys_battle_edit_player/btnSubSpeed");
    game.expectToast("当前速度：0.9");
    game.wait(3);
    // Skipping three seconds into the playback closes the panel but leaves the list in place,
    // ready for another choice.
    game.tap("sys_battle_edit_player/btnSkip");
    game.waitForGone("sys_battle_edit_player/pnlBattle");
    game.expectText("sys_battle_edit_player/btnItem1", "10_通用近普攻");
}

TEST(BattleEditJourney, TheEffectListEditsARowByItsKeyAfterADeletionAndStoresOnlyNamedEffects) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    StageEditor editor(game);
    editor.open(1, 8);
    // Three rows and the removal of the middle one make a row's position differ from the order in
    // which it was created. Editing by position alone could then reach the wrong effect.
    for (int i = 0; i < 3; ++i) game.tap("pop_battle_edit_effect_ctrl/btnNew");
    editor.nth("pop_battle_edit_effect_ctrl/btnDel", 1);
    game.expectText("pop_two_btn/txtDesc", "确认删除？");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_EQ(game.findAll("pop_battle_edit_effect_ctrl/btnItem").size(), 2U);

    // The row that was third, now second, gets its effect by search.
    editor.nth("pop_battle_edit_effect_ctrl/btnItem", 1);
    game.tap("pop_battle_edit_effect_info/btnEffect");
    game.tap("pop_battle_edit_effect_select/btnSearch");
    game.expectToast("请先输入要搜索的特效id!");
    // 504 is the beginning of 5048, yet it finds nothing: the search wants the whole id.
    game.type("pop_battle_edit_effect_select/editSearch", "504");
    game.tap("pop_battle_edit_effect_select/btnSearch");
    game.expectToast("没找到特效:504");
    game.type("pop_battle_edit_effect_select/editSearch", "5048");
    game.tap("pop_battle_edit_effect_select/btnSearch");
    game.tap("pop_battle_edit_effect_select/btnConfirm", 2);
    game.expectText("pop_battle_edit_effect_info/txtEffect", "5048");
    game.type("pop_battle_edit_effect_info/editOffX", "12");
    game.tap("pop_battle_edit_effect_info/chkTargetFullScrn");
    game.tap("pop_battle_edit_effect_info/btnConfirm", 2);
    game.expectText("pop_battle_edit_effect_ctrl/listEffect", "5048");

    // An effect picked and then cancelled leaves the first row as it was.
    editor.nth("pop_battle_edit_effect_ctrl/btnItem", 0);
    game.tap("pop_battle_edit_effect_info/btnEffect");
    game.tap("pop_battle_edit_effect_select/@5005");
    game.tap("pop_battle_edit_effect_select/btnConfirm");
    game.expectText("pop_battle_edit_effect_info/txtEffect", "5005");
    // The popup already showed 5005, so cancelling has to throw that choice away. The row stays
    // without an effect.
    game.tap("pop_battle_edit_effect_info/btnCancel");
    game.tap("pop_battle_edit_effect_ctrl/btnClose");
    game.waitForGone("pop_battle_edit_effect_ctrl");
    editor.save();
    const Json effects = savedStage(10, 1)["effectCtrl"];
    // Two rows were open in the list, but the one without an effect is left out of the file.
    // ASSERT, because the lines below read the first entry.
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0]["id"].asString(), "5048");
    EXPECT_EQ(effects[0]["offX"].asInt(), 12);
    // The value stored for the full-screen target box ticked above.
    EXPECT_EQ(effects[0]["posType"].asInt(), 5);
    // The key that tells rows apart serves the editor while it runs and must not end up in the
    // saved file.
    EXPECT_FALSE(effects[0].has("uniqueId"));
}

TEST(BattleEditJourney, TheSettingsModelsFeedTheRoleControlAndTheResultWhoseTypedTextIsKept) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    StageEditor editor(game, "sys_battle_edit_main/btnItem2");
    // A show without a sub model hides the assistant's panel; a move fills in its offsets and speed.
    editor.open(3, 1);
    EXPECT_FALSE(game.isShown("pop_battle_edit_role_ctrl/pnlSub"));
    game.tap("pop_battle_edit_role_ctrl/chkMainMove");
    game.expectText("pop_battle_edit_role_ctrl/editMainSpeed", "1000");
    game.type("pop_battle_edit_role_ctrl/editMainOffX", "30");
    // Emptied after the move had filled in 1000. The file must keep the empty text as typed,
    // without putting the default back.
    game.type("pop_battle_edit_role_ctrl/editMainSpeed", "");
    game.tap("pop_battle_edit_role_ctrl/chkMainTarget7");
    game.tap("pop_battle_edit_role_ctrl/btnMainAction");
    game.tap("pop_battle_edit_models/@attack_1");
    game.tap("pop_battle_edit_models/btnConfirm", 2);
    game.expectText("pop_battle_edit_role_ctrl/txtMainAction", "attack_1");
    game.tap("pop_battle_edit_role_ctrl/btnClose");

    // The settings: a sub model picked, a show type, and repeat ranges of which only sound ones are kept.
    game.tap("sys_battle_edit_stage/btnSetting", 2);
    game.tap("pop_battle_edit_setting/btnModelSub");
    // The model and its action are chosen in the same popup, one after the other, before a single
    // confirm.
    game.tap("pop_battle_edit_models/@200801");
    game.tap("pop_battle_edit_models/@skill");
    game.tap("pop_battle_edit_models/btnConfirm");
    game.expectText("pop_battle_edit_setting/txtModelSub", "200801");
    game.tap("pop_battle_edit_setting/chkShowTypeHeTi");
    game.tap("pop_battle_edit_setting/chkTargetTypeSeq");
    game.tap("pop_battle_edit_setting/btnStageMulAttackDel");
    for (int i = 0; i < 3; ++i) game.tap("pop_battle_edit_setting/btnStageMulAttackAdd");
    const auto boxes = [&game](const char* name) {
        return game.findAll(std::string("pop_battle_edit_setting/") + name);
    };
    // Stages count from 1 and a range may not run backwards: 1 to 2 is sound, 0 to 1 starts too
    // low, and 2 to 1 ends before it begins. The saved list therefore holds the first alone.
    const std::vector<std::pair<const char*, const char*>> rows = {{"1", "2"}, {"0", "1"}, {"2", "1"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The tap puts the row into editing, which moves the mark. The text is then set on the
        // widget itself, because the rows share one name and a path would not tell them apart.
        game.tapAt(boxes("editStageMulAttackBegin").at(i)->getWorldBox().center());
        dynamic_cast<EditBox&>(*boxes("editStageMulAttackBegin").at(i)).setText(rows[i].first);
        dynamic_cast<EditBox&>(*boxes("editStageMulAttackEnd").at(i)).setText(rows[i].second);
    }
    // Only the row being typed in is marked.
    EXPECT_EQ(boxes("imgStageMulAttackSelect").size(), 1U);
    game.tap("pop_battle_edit_setting/btnClose");
    game.waitForGone("pop_battle_edit_setting");
    // The stages it repeats carry the mark of their range.
    EXPECT_EQ(game.findAll("sys_battle_edit_stage/imgStageSeq").size(), 2U);

    // Taps the button alone: the item was switched on at the start of this test, and open would
    // switch it off again.
    editor.tapCell(3, "btnItem1");
    // The panel was hidden before. Picking a sub model in the settings is what brings it up.
    EXPECT_TRUE(game.isShown("pop_battle_edit_role_ctrl/pnlSub"));
    game.tap("pop_battle_edit_role_ctrl/btnClose");
    editor.open(1, 4);
    game.tap("pop_battle_edit_result/btnHurt");
    // Confirms the picker without choosing anything, so no hit action may be written to the file.
    game.tap("pop_battle_edit_models/btnConfirm");
    game.expectText("pop_battle_edit_result/editIdleWait", "0.3");
    game.type("pop_battle_edit_result/editOffX", "abc");
    game.tap("pop_battle_edit_result/chkAllHurt");
    game.tap("pop_battle_edit_result/btnClose");
    editor.save();

    // The whole show is read here, since the sub model, show type and repeat ranges belong to the
    // show and not to a stage.
    const Json show = Json::parse(*files().read(db("battle_config/11.json")));
    EXPECT_EQ(show["modelSub"].asInt(), 200801);
    EXPECT_EQ(show["skillShowType"].asInt(), 3);
    EXPECT_EQ(show["repeatStages"].dump(), R"([{"start":1,"ends":2}])");
    const Json main = show["stages"][2]["roleCtrl"]["main"];
    // The role control keeps typed text as text, so 30 is stored as a string. The result's offsets
    // are numbers: there "abc" becomes 0.
    EXPECT_EQ(main["offX"].asString(), "30");
    EXPECT_EQ(main["speed"].asString(), "");
    EXPECT_EQ(main["targetType"].asInt(), 7);
    EXPECT_EQ(main["action"].asString(), "attack_1");
    EXPECT_TRUE(show["stages"][2]["roleCtrl"]["sub"].isObject());
    const Json result = show["stages"][0]["resultOut"];
    EXPECT_FALSE(result.has("hitAction"));
    EXPECT_EQ(result["hitRecoverTime"].asDouble(), 0.3);
    EXPECT_EQ(result["hitMoveOff"]["offX"].asInt(), 0);
    EXPECT_EQ(result["hitMoveOff"]["offY"].asInt(), 0);
    EXPECT_TRUE(result["totalHurt"].asBool());
}

TEST(BattleEditJourney, TheHetiAndSoundPopupsTakeWhatTheirPickersHandBackAndShrugOffBadNames) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    // Empty files are enough for the picker to list by name. They lie below the data folder, which
    // the tool options have added to the search path.
    for (const char* name : {"6101.mp3", "6120.mp3", "6125.wav"}) {
        files().write(files().dataDir() + "res/voice/sound/" + name, "");
    }
    StageEditor editor(game);
    editor.open(2, 7);
    game.expectText("pop_battle_edit_heti/txtEffect", "");
    game.tap("pop_battle_edit_heti/btnEffect");
    // Backgrounds are not offered as effects of their own. Choosing 4002 brings its 4002_bg along,
    // as the two texts below show.
    EXPECT_FALSE(game.isShown("pop_battle_edit_heti_select/@4001_bg"));
    game.tap("pop_battle_edit_heti_select/@4002");
    // A second tap on the same entry keeps it chosen: this list does not toggle.
    game.tap("pop_battle_edit_heti_select/@4002");
    game.tap("pop_battle_edit_heti_select/btnConfirm", 2);
    game.expectText("pop_battle_edit_heti/txtEffect", "4002");
    game.expectText("pop_battle_edit_heti/txtEffectBg", "4002_bg");
    // Text that is no number becomes 1 hit, whereas the sound's delay below becomes 0 frames.
    game.type("pop_battle_edit_heti/editTimes", "many");
    game.tap("pop_battle_edit_heti/btnClose");

    editor.open(2, 3);
    game.tap("pop_battle_edit_sound/btnPlay");
    game.expectToast("请先选择声音");
    game.tap("pop_battle_edit_sound/btnChoice");
    game.type("pop_battle_edit_sound_select/editSearch", "6125");
    game.tap("pop_battle_edit_sound_select/btnSearch");
    // The file exists but ends in .wav; the picker finds the .mp3 names and not this one.
    game.expectToast("没找到音效:6125");
    game.type("pop_battle_edit_sound_select/editSearch", "6120");
    game.tap("pop_battle_edit_sound_select/btnSearch");
    game.tap("pop_battle_edit_sound_select/btnConfirm");
    game.expectText("pop_battle_edit_sound/txtSound", "6120");
    game.type("pop_battle_edit_sound/editFramePlay", "six");
    game.tap("pop_battle_edit_sound/btnPlay", 2);
    game.tap("pop_battle_edit_sound/btnClose");

    editor.save();
    const Json stage = savedStage(10, 2);
    EXPECT_EQ(stage["heti"]["id"].asString(), "4002");
    EXPECT_EQ(stage["heti"]["hitNum"].asInt(), 1);
    EXPECT_EQ(stage["sound"]["id"].asString(), "6120");
    EXPECT_EQ(stage["sound"]["playDelayFrame"].asInt(), 0);
}

TEST(BattleEditJourney, TheDeveloperScreensPlayTimelinesEffectsAndACombinedSkillAtTheChosenSpeed) {
    Game game(toolOptions("BATTLE_EDIT=true"));
    game.waitForGone("pop_battle_edit_loading", 3);
    game.tap("sys_battle_edit_main/btnExtend");
    game.tap("sys_battle_edit_main/btnActionTest", 2);
    // Tapped with nothing to work on; the screen must stay up so that its close button can still
    // be used afterwards.
    for (const char* button : {"btnNew", "btnCopy", "btnDel"})
        game.tap(std::string("sys_battle_edit_action_test/") + button);
    game.tap("sys_battle_edit_action_test/btnClose");

    game.tap("sys_battle_edit_main/btnBlendTest");
    game.expectText("sys_battle_edit_blend_test/listItems", "移动的alpha模板");
    EXPECT_EQ(game.findAll("sys_battle_edit_blend_test/txtSrc").size(), 9U);
    // A built item adds an image item at the top; a plain item's buttons do nothing.
    const auto buttons = [&game](const char* name) {
        return game.findAll(std::string("sys_battle_edit_blend_test/") + name);
    };
    // This row adds an item above the others, so rows move down by one and the indexes used below
    // count from the new order.
    game.tapAt(buttons("btnSub").at(2)->getWorldBox().center());
    EXPECT_EQ(game.textOf("sys_battle_edit_blend_test/txtSrc"), "alpha模板测试 -- Image");
    game.tapAt(buttons("btnAdd").at(1)->getWorldBox().center());
    game.wait(3.5);
    EXPECT_TRUE(game.isShown("sys_battle_edit_blend_test"));
    // Index 3 is the row that stood at index 2 before the insertion. Its other button leaves the
    // screen.
    game.tapAt(buttons("btnAdd").at(3)->getWorldBox().center());
    game.waitForGone("sys_battle_edit_blend_test");

    game.tap("sys_battle_edit_main/btnHetiTest");
    game.tap("pop_battle_edit_heti_select/@4003");
    game.tap("pop_battle_edit_heti_select/btnConfirm");
    game.tap("sys_battle_edit_heti_test/btnSub");
    // Two steps down bring the speed to 0.6. The restart then plays the combined skill at that
    // speed.
    game.tap("sys_battle_edit_heti_test/btnSub");
    game.expectToast("0.6");
    game.tap("sys_battle_edit_heti_test/btnRestart");
    game.wait(1);
    game.tap("sys_battle_edit_heti_test/btnClose");
    game.waitFor("sys_battle_edit_main");
}

TEST(BattleEditJourney, ADamagedShowFileIsSkippedAndAShowWithoutAModelLeavesTheStageEditorUsable) {
    // Declared before the game because the damaged file is reported while the tool is still
    // loading.
    const ExpectedFaults faults;
    GameOptions options = toolOptions("BATTLE_EDIT=true");
    // The earlier step is copied into the capture before it is overwritten, so the wrapped version
    // still prepares the data folder first and then adds its files.
    options.prepare = [copy = options.prepare](Services& services) {
        copy(services);
        const Json main = Json::parse(*files().read("res/db/battleConfig.json"));
        // The bracket opened after "stages" is closed by a brace, so parsing fails on the second
        // line. The entry must be skipped without stopping the others from loading.
        files().write(db("battle_config/10.json"), "{\"id\": 10,\n\"stages\": [}\n");
        files().write(db("battle_config/11.json"), main["11"].dump());
    };
    Game game(options);
    game.waitForGone("pop_battle_edit_loading", 3);
    game.expectText("sys_battle_edit_main/btnItem1", "11_通用中普攻");
    // With a folder of show files already present the list comes from it. The main file has more
    // shows, yet just the one readable file appears.
    EXPECT_FALSE(game.isShown("sys_battle_edit_main/btnItem2"));
    EXPECT_TRUE(faults.mention("battle_config/10.json"));

    game.tap("sys_battle_edit_main/btnExtend");
    game.tap("sys_battle_edit_main/btnNew");
    game.tap("pop_battle_edit_skill_select/@12_通用远普攻");
    // Confirmed without a show to copy from, so the new show starts without a model or stages.
    game.tap("pop_battle_edit_skill_select/btnConfirm");
    game.expectText("sys_battle_edit_stage/txtTitle", "12_通用远普攻");
    // The double tap starts a playback that fails at once. The panel has to close again, and the
    // steps below check that editing goes on.
    game.tap("sys_battle_edit_stage/btnPlay", 2);
    EXPECT_TRUE(faults.mention("has no model"));
    game.expectToast("播放失败：skill show 12 has no model");
    game.waitForGone("sys_battle_edit_stage/pnlBattle");
    game.tap("sys_battle_edit_stage/btnNew");
    game.expectText("sys_battle_edit_stage/listStages", "阶段1");
    game.tap("sys_battle_edit_stage/btnSetting");
    game.expectText("pop_battle_edit_setting/txtModelMain", "");
    game.tap("pop_battle_edit_setting/btnClose");
    game.tap("sys_battle_edit_stage/btnClose");
    game.waitFor("sys_battle_edit_main");
}

// A combined skill's stage in a show that has no assistant ends the playback with a message, and the tool goes on.
TEST(BattleEditJourney, ACombinedStageWithoutAnAssistantEndsThePlaybackAndSaysWhy) {
    // Stands outside the block so that it lives on after the first game has ended and can be asked
    // once that game is gone.
    const ExpectedFaults faults;
    {
        // The block ends this game before the second is created, so the two never run side by
        // side.
        Game game(toolOptions("BATTLE_EDIT=true"));
        StageEditor editor(game);
        editor.tapCell(1, "chkItem7");
        editor.save();
        game.tap("sys_battle_edit_stage/btnPlay");
        game.expectToast("播放失败：合体技缺少assist数据:10");
        game.waitForGone("sys_battle_edit_stage/pnlBattle");
        // Played again, quickly and twice, it fails the same way and leaves the editor usable.
        game.tap("sys_battle_edit_stage/btnPlay");
        game.waitFor("sys_battle_edit_stage/pnlBattle");
        game.tap("sys_battle_edit_stage/btnPlay", 2);
        game.waitForGone("sys_battle_edit_stage/pnlBattle");
        // The same box again, which now switches the combined skill off. The show plays normally
        // after the save and reaches its third stage.
        editor.tapCell(1, "chkItem7");
        editor.save();
        game.tap("sys_battle_edit_stage/btnPlay");
        game.expectText("sys_battle_edit_stage/txtStageIdx", "stage:3");
        EXPECT_TRUE(game.isShown("sys_battle_edit_stage/pnlBattle"));
        game.tap("sys_battle_edit_stage/btnClose");
        game.waitFor("sys_battle_edit_main");
    }
    EXPECT_TRUE(faults.mention("合体技缺少assist数据:10"));

    GameOptions options = toolOptions("BATTLE_EDIT_PLAYER=true");
    options.prepare = [copy = options.prepare](Services& services) {
        copy(services);
        // The first stage of the first show.
        std::string shows = *files().read("res/db/battleConfig.json");
        // Replacing zero characters inserts the text in front of the first "stageEnd", so the
        // order of the file decides which stage gets it. If the key were not found, replace would
        // throw and no game would start.
        shows.replace(shows.find("\"stageEnd\""), 0, R"("heti": {"id": 4001}, )");
        files().write(db("battleConfig.json"), shows);
    };
    Game player(options);
    player.waitForGone("pop_battle_edit_loading", 3);
    player.tap("sys_battle_edit_player/btnItem1", 2);
    player.expectToast("播放失败：合体技缺少assist数据:10");
    player.waitForGone("sys_battle_edit_player/pnlBattle");
    // A failed playback must not block the player: the next show still starts and is on screen a
    // second later.
    player.tap("sys_battle_edit_player/btnItem2");
    player.waitFor("sys_battle_edit_player/pnlBattle");
    player.wait(1);
    EXPECT_TRUE(player.isShown("sys_battle_edit_player/pnlBattle"));
}

}  // namespace
}  // namespace cloudstep
