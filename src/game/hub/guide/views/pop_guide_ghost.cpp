// The guide's page on ghosts and their runes, before the first ghost fight and after it.
#include "game/base/quality.h"
#include "game/base/windows/guide_windows.h"
#include "game/hub/guide/guide_ctrl.h"
#include "game/roster/runes/runes_model.h"
#include "runtime/server_time.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// One quality for each cell: the first entry colours pnlGhost1, the twelfth pnlGhost12, so the
// layout needs as many cells as there are entries.
constexpr std::array kSampleQualities{2, 4, 3, 2, 2, 5, 3, 4, 3, 5, 4, 4};
constexpr int kSampleSkill = 4001;

class PopGuideGhost : public View<> {
    void initWidget() override {
        // The current step's tag tells the two uses apart: after the fight the main panel shows at
        // once, before it the player has to press btnEnter first.
        const bool afterFight = model<GuideModel>().curGuideHasTag("ghost");
        showMain(afterFight);
        widget("imgState").setVisible(afterFight);
        if (afterFight) viewMgr().closeUI("sys_xuanjing");

        for (size_t index = 0; index < kSampleQualities.size(); ++index) {
            Widget& cell = widget(fmt::format("pnlGhost{}", index + 1));
            image(cell, "imgItemBg").loadTexture(RunesModel::getRunesBgByQuality(kSampleQualities[index]));
            text(cell, "txtName").setTextColor(getColorByQuality(kSampleQualities[index]));
        }
        image("pnlSkillIcon").loadTexture(iconMgr::getGhostSkillIconPath(kSampleSkill));
        // Called once here, since the timer's first tick comes a second later.
        showCountdowns();
        timerRepeats(1, [this] {
            ++_secondsPassed;
            showCountdowns();
        });
    }

    void initEventFunc() override {
        onClick("btnEnter", [this] { showMain(true); });
        onClick("btnLing", [this] {
            viewMgr().showUI("sys_ghost_spectrum");
            close();
        });
        onClick("pnlItem1", [this] {
            service<GuideHosts>().visitSampleFriend();
            close();
        });
    }

    // The panel and the button that reveals it are never visible together.
    void showMain(bool shown) {
        widget("pnlMain").setVisible(shown);
        widget("btnEnter").setVisible(!shown);
    }

    // Sample times that start at 10 and 20 minutes; after 61 ticks they stand at 8:59 and 18:59.
    void showCountdowns() {
        text("lblTime").setString(countdownText(600 - _secondsPassed, "%M:%S"));
        text("txtTime").setString(countdownText(1200 - _secondsPassed, "%M:%S"));
    }

    // Counts the timer's ticks, so the countdowns don't depend on server time.
    int _secondsPassed = 0;
};

}  // namespace

VIEW_CLASS(pop_guide_ghost, PopGuideGhost, {.desc = "捉鬼引导", .wtype = VC::POPUP})

}  // namespace cloudstep
