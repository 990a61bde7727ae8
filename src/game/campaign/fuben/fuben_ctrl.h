// The campaign's traffic with the server, and the road of a stage from its request to the popups after the battle.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/windows/fuben_windows.h"
#include "game/campaign/fuben/fuben_model.h"

namespace cloudstep {

// Whether this is the first time that the role meets what the key names. Asking uses the first time up.
bool isFirstTime(std::string_view key, std::optional<int> id = {});

class FubenCtrl : public Ctrl<FubenModel> {
public:
    void init();

    // The newest chapter's levels are fetched next.
    void reqChapters();
    void reqLevelsByChapters(ChapterId chapterId);
    void takeChapterReward(const M_LevelGame::StarBoxRequest& claim);
    void takeLevelTreasure(LevelId levelId);
    // The level-up popup is held back until the sweep's results close.
    void sweep(LevelId levelId, Amount times);
    void startBattle(LevelId levelId);
    // `onNoBattle` runs when the request is refused or ends without a battle.
    void reqXiaoWuTai(int stepId, Callback<> onNoBattle = {});
    // Opens the level's stage map with a hand on it.
    void onJumpLevel(LevelId levelId, StageJump::Target typed = StageJump::Target::level);

private:
    void onBattleReply(const M_LevelGame::BattleReply& reply);
    void onFubenStorytBattle();
    void playLittleStageBattle(const M_LevelGame::LittleStageReply& reply);
    void afterPlayback();
    void afterBattle();
    void endChapter();

    M_Fight::BattleRecord _report;
};

}  // namespace cloudstep
