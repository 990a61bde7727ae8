/*
 * Sets the god treasure up at the game's start: its controller, badges and bubble tags, and its
 * answers to a resume and to two campaign events. The model's flag of a new find is what joins the
 * campaign events. Announcing finds shows the prompt while the flag is up, and forgetting them
 * lowers the flag so that nothing is told.
 */
#include "game/base/enter_game.h"
#include "game/campaign/campaign_hooks.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_treasure/guild_treasure_ctrl.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// After a campaign fight's own popups: the treasure it found is told once.
void getNewMibaoEvent() {
    TreasureModel& treasures = model<TreasureModel>();
    if (!treasures.hasNewMibao()) return;
    // Lowered before the prompt shows, so a second announcement without a new find stops at the
    // check above.
    treasures.setNewMibaoEvent(false);
    if (viewMgr().findShowPopUI("pop_fuben_checkpoint1")) viewMgr().closeUI("pop_fuben_checkpoint1");
    viewMgr().showUI(pop_find_mibao_tips);
}

}  // namespace

void addGuildTreasureRedDots();

void installGuildTreasure() {
    registerCtrl<TreasureCtrl>("godTreasure");
    addGuildTreasureRedDots();
    for (const auto& [name, number] : {std::pair<const char*, int>{"xwmbInvition", 8}, {"xwmbOpen", 9}}) {
        service<BubbleTags>().add({.name = name,
                                   .number = number,
                                   .title = "仙翁秘宝",
                                   .icon = "res/csbimages/main_icon/zhujiemian_0107.png"});
    }
    addResumeHook({.name = "guildTreasures", .rank = 60}, [](LetGo letGo) {
        if (letGo.sharedLines) ctrl<TreasureCtrl>().readTreasuresAgain();
    });
    campaignHooks().EVENT_ANNOUNCE_FINDS.subscribe([] { getNewMibaoEvent(); });
    campaignHooks().EVENT_FORGET_FINDS.subscribe([] {
        model<TreasureModel>().setNewMibaoEvent(false);
        viewMgr().closeUI("pop_find_mibao_tips1");
    });
}

}  // namespace cloudstep
