// The check of the edited shows against the skill table.
#include "engine/widgets/scroll_view.h"
#include "game/editor/battle_edit/battle_edit_check.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs one of two checks over the store's working copy, unsaved edits included, and shows the text
// it returns in place of the last one.
class PopBattleEditCheckData : public View<BattleEditArgs> {
    void initWidget() override { show(""); }

    void initEventFunc() override {
        onClick("btnHitCount", [this] { show(battle_edit::checkHitCounts(args().mgr->getBattleCfg())); });
        onClick("btnCheckSpeed", [this] {
            const std::string listed = battle_edit::checkSpeeds(args().mgr->getBattleCfg());
            // The text goes in as an argument, not as the format, so braces in it are printed as
            // they stand.
            log4sys.info("{}", listed);
            show(listed);
        });
    }

    void show(const std::string& notice) {
        text("txtNotice").setString(notice);
        // An earlier, longer result may have been scrolled down; the new one is read from its
        // start.
        child<ScrollView>("scrollNotice").jumpToTop();
    }
};

}  // namespace

VIEW_CLASS(pop_battle_edit_check_data, PopBattleEditCheckData, {.desc = "数据检查", .wtype = VC::POPUP})

}  // namespace cloudstep
