/*
 * Sends the campaign's requests and leads a stage from the tap to the popups after its battle.
 * startBattle() notes the level in the model and takes the battle guard; the reply fills the
 * shared result and the report, and the battle starts at once or after a story. The hooks set in
 * init() then take over: afterPlayback() leads to the result and afterBattle() to the end of the
 * chapter. These steps pass no level along but read the saved level and chapter from the model, so
 * both must stay unchanged until the last popup. Little stages take a shorter road of their own,
 * without a settlement.
 */
#include "game/campaign/fuben/fuben_ctrl.h"

#include "game/base/goods/bag_config.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/campaign/campaign_hooks.h"
#include "game/stores/role/role_model.h"
#include "runtime/variable.h"
#include "ui/icon_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void showWaitingLevelUp() {
    if (model<RoleModel>().getIsShowSysTip()) viewMgr().showUI(pop_system_open);
}

void showDrop(int dropId) {
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = getDropGoods(dropId)});
}

void resumeLittleStage() {
    if (viewMgr().findUI(firstInstance(pop_xiao_wu))) viewMgr().showUI(firstInstance(pop_xiao_wu));
    model<FubenModel>().EVENT_RESUME_XIAO_WU.fire();
    ctrl<BattleCtrl>().closeCacheView();
}

}  // namespace

bool isFirstTime(std::string_view key, std::optional<int> id) {
    // The id is joined to the key, so each level or chapter has its own mark: "levelEndStory" with
    // 12 becomes "levelEndStory12". Since asking sets the mark, callers put this test last in
    // their conditions, where it runs only if the story or popup can really be shown.
    const std::string name = std::string(key) + (id ? std::to_string(*id) : "");
    if (!variables().getUserVar(name).isNull()) return false;
    variables().setUserVar(name, 1);
    return true;
}

void FubenCtrl::init() {
    addEvent(M_LevelGame::synData, [this](const M_LevelGame::Progress& push) { getModel().setLevelUpData(push); });
    addSettlement(GAME_TYPED::FUBEN, {.onStart =
                                          [] {
                                              model<FubenModel>().EVENT_STAGE_BATTLE_SHOWN.fire();
                                              viewMgr().hideUI(sys_fuben_info);
                                              viewMgr().hideUI(sys_fuben);
                                          },
                                      .onPlaybackEnd = guard([this] { afterPlayback(); }),
                                      .onRealEnd = guard([this] { afterBattle(); }),
                                      .showsLevelUp = true});
    // A little stage has no result view, so the end of its playback leads straight back to its
    // scene.
    addSettlement(GAME_TYPED::NO_SETTLEMENT, {.onPlaybackEnd = [] { resumeLittleStage(); }});
}

void FubenCtrl::onJumpLevel(LevelId levelId, StageJump::Target typed) {
    const ChapterId chapterId = levelConf(levelId).chapterId;
    viewMgr().showUI(sys_fuben);
    // The event closes a stage map that is already open, so it has to fire before the new one is
    // shown; fired afterwards, it would close that one.
    getModel().EVENT_JUMP_CHAPTER.fire(chapterId);
    viewMgr().showUI(sys_fuben_info, {.chapterId = chapterId, .jumpData = StageJump{levelId, typed}});
}

void FubenCtrl::reqChapters() {
    request(M_LevelGame::reqChapters, [this](const M_LevelGame::ChapterList& reply) {
        // Only the last chapter in the reply has its levels fetched, which is enough to find the
        // newest level. The id comes from the reply because the model is filled one line later.
        if (!reply.list.empty()) reqLevelsByChapters(reply.list.back().chapterId);
        getModel().setChapterData(reply);
    });
}

void FubenCtrl::reqLevelsByChapters(ChapterId chapterId) {
    request(M_LevelGame::reqLevelsByChapters, chapterId,
            [this, chapterId](const M_LevelGame::ChapterLevels& reply) { getModel().setLevelData(reply, chapterId); });
}

void FubenCtrl::takeChapterReward(const M_LevelGame::StarBoxRequest& claim) {
    request(M_LevelGame::takeChapterReward, claim, [this, claim] {
        // The reply carries no goods, so the popup lists what the table gives for this box. Both
        // steps wait for the server's consent: a refused claim leaves the box unclaimed in the
        // model.
        showDrop(getStarBox(claim.chapterId, claim.idx).rewardId);
        getModel().setChapterRewardUpdata(claim);
    });
}

void FubenCtrl::takeLevelTreasure(LevelId levelId) {
    request(M_LevelGame::takeLevelTreasure, levelId, [levelId] { showDrop(levelConf(levelId).levelReward); });
}

void FubenCtrl::sweep(LevelId levelId, Amount times) {
    // The flag is raised before the request, so that a level-up which arrives ahead of the sweep's
    // reply is held back too. A refusal brings no results whose closing could lower it, so the
    // error handler does that.
    model<RoleModel>().setIsCloseShowTip(true);
    request(
        M_LevelGame::sweep, {.levelId = levelId, .times = times},
        [this](const M_LevelGame::SweepReply& reply) { getModel().setSweepData(reply); },
        [](ErrorCode code) {
            model<RoleModel>().setIsCloseShowTip(false);
            showErrorMsg(code);
        });
}

void FubenCtrl::startBattle(LevelId levelId) {
    // The disciples and the role are recorded before the request goes out, while they still stand
    // as they were before the battle's rewards.
    model<ResultModel>().saveOldDisData();
    model<ResultModel>().saveOldRoleInfo();
    getModel().setSaveLevelId(levelId);
    if (battleGuard().getIsInBatter()) return;
    // The guard is taken when the request is sent, not when the reply comes, so a second tap in
    // between sends nothing. It also keeps setLevelUpData() from announcing progress before the
    // battle has been seen.
    battleGuard().seInBatter(true);
    request(
        M_LevelGame::startBattle, levelId, [this](const M_LevelGame::BattleReply& reply) { onBattleReply(reply); },
        [](ErrorCode code) { refuseBattle(code); });
}

void FubenCtrl::onBattleReply(const M_LevelGame::BattleReply& reply) {
    viewMgr().closePopView();
    model<ResultModel>().setSaveData({.ret = reply.ret,
                                      .stars = reply.stars,
                                      .rewards = toAmounts(reply.rewards),
                                      .normalRewards = toAmounts(reply.normalRewards),
                                      .enemyHPRatio = reply.enemyHPRatio});
    // The report is kept in a member because a story may come between this reply and the battle
    // that plays it.
    _report = reply.report;
    // This marks that the battle is still to come. onFubenStorytBattle() reads the mark to choose
    // between battle and result, so it must be set before either path below leads there.
    ctrl<BattleCtrl>().setIsBattleStar(true);
    campaignHooks().EVENT_BATTLE_BEGINS.fire();

    const LevelRow& level = levelConf(getModel().getSaveLevelId());
    if (!level.lvOpenStoryId || !isFirstTime("levelAgainStory", level.id.value())) return onFubenStorytBattle();
    showStory({.storyId = level.lvOpenStoryId,
               .imgPath = iconMgr::getFubenScenePath(chapterConf(level.chapterId).sceneId),
               .onClosed = guard([this] { onFubenStorytBattle(); })});
}

// A story leads to the battle when it came before it, and to the result when it came after.
void FubenCtrl::onFubenStorytBattle() {
    if (!getModel().getSaveLevelId()) return;
    if (ctrl<BattleCtrl>().isInBattleStar()) {
        ctrl<BattleCtrl>().startBattle(_report, GAME_TYPED::FUBEN);
    } else {
        openJieSuanView();
    }
}

void FubenCtrl::afterPlayback() {
    // The level is looked up with find(), so a saved id without a row means no story and leads on
    // to the result.
    const LevelRow* level = config<LevelRow>().find(getModel().getSaveLevelId());
    const bool hasStory = level && level->lvEndStoryId && model<ResultModel>().isWon();
    // A lost battle does not use up the story: whoever loses first and wins on the second try sees
    // it after the second.
    if (hasStory && isFirstTime("levelEndStory", level->id.value())) {
        showStory({.storyId = level->lvEndStoryId, .onClosed = guard([this] { onFubenStorytBattle(); })});
    } else {
        openJieSuanView();
    }
    // Progress pushed during the battle was merged silently; this lets the views know of it, with
    // or without a story.
    getModel().setChangeLevel();
}

void FubenCtrl::afterBattle() {
    const ChapterRow* chapter = config<ChapterRow>().find(getModel().getSaveChapterId());
    if (!chapter || !model<ResultModel>().isWon()) return;
    const auto levels = getChapterLevelConf(chapter->id);
    // The last level is taken from the tables, not from the records, so the chapter's story waits
    // for its true end.
    const bool foughtLast = !levels.empty() && levels.back()->id == getModel().getSaveLevelId();
    if (foughtLast && chapter->chaperStoryId && isFirstTime("chaperStorId", chapter->id.value())) {
        showStory({.storyId = chapter->chaperStoryId, .onClosed = guard([this] { endChapter(); })});
    } else {
        endChapter();
    }
}

void FubenCtrl::endChapter() {
    const ChapterId chapterId = getModel().getSaveChapterId();
    const auto& levels = getModel().getLevelList(chapterId);
    // A count of 1 means that the last level held has been won just once. A replay raises it to 2
    // and shows no popup, nor does a chapter that was already passed when its state was saved.
    const bool justFinished = !levels.empty() && levels.back().count == 1 && !getModel().getSaveChapterIsPass();
    if (justFinished && isFirstTime("chpterover", chapterId.value())) {
        viewMgr().showUI(pop_chapter_over, {.chapterId = chapterId, .cbk = [] { showWaitingLevelUp(); }});
    } else {
        showWaitingLevelUp();
    }
    campaignHooks().EVENT_ANNOUNCE_FINDS.fire();
}

void FubenCtrl::reqXiaoWuTai(int stepId, Callback<> onNoBattle) {
    // Only a step with entries in chooseId takes the guard before its request; other steps leave
    // it alone.
    if (!config<StageStepRow>().at(stepId).chooseId.empty()) battleGuard().seInBatter(true);
    const auto onPlayed = [this, onNoBattle](const M_LevelGame::LittleStageReply& reply) {
        if (reply.battlereport.has()) {
            playLittleStageBattle(reply);
        } else {
            onNoBattle();
            if (!reply.rewards.empty()) {
                viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.rewards), .ignoreDesc = true});
            }
        }
        // The step is recorded before the event fires, so listeners that ask isPassXw() already
        // get the new answer. This happens with and without a battle.
        getModel().setXwList(reply.id);
        getModel().setChangeXWData();
    };
    request(M_LevelGame::reqXiaoWuTai, stepId, onPlayed, [onNoBattle](ErrorCode code) {
        refuseBattle(code);
        onNoBattle();
    });
}

void FubenCtrl::playLittleStageBattle(const M_LevelGame::LittleStageReply& reply) {
    model<ResultModel>().setSaveData({.ret = reply.battleRet, .goodsList = toAmounts(reply.rewards)});
    ctrl<BattleCtrl>().setIsBattleStar(true);
    // The popup is hidden, not closed, because resumeLittleStage() looks for it after the playback
    // and shows it again.
    viewMgr().hideUI(firstInstance(pop_xiao_wu));
    ctrl<BattleCtrl>().startBattle(reply.battlereport, GAME_TYPED::NO_SETTLEMENT);
}

}  // namespace cloudstep
