// The ghosts of the homeland shown, on its map: each one still standing opens the line-up before its fight.
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/widgets/button.h"
#include "game/base/guide.h"
#include "game/base/windows/lineup_windows.h"
#include "game/homeland/ghost/ghost_ctrl.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "runtime/log.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Where the ghosts stand, by their place in the homeland's list; the fourth and twelfth share a spot.
constexpr std::array<Vec2, 15> kXuanjingGhostsSpots{{{472, 280},
                                                     {1200, 800},
                                                     {472, 1230},
                                                     {1000, 800},
                                                     {600, 600},
                                                     {600, 800},
                                                     {600, 1200},
                                                     {800, 600},
                                                     {800, 800},
                                                     {800, 1200},
                                                     {1000, 600},
                                                     {1000, 800},
                                                     {1000, 1200},
                                                     {1200, 600},
                                                     {1200, 1200}}};
// Index 14 is the fifteenth and last spot, at 1200, 1200. During the guide the ghosts are placed
// there, whatever their place in the list.
constexpr size_t kGuideSpot = 14;

// Tells a tap from a drag: the finger may have moved up to the drag limit on each axis, and going
// past it on either one makes it a drag.
bool isSteadyTapXuanjingGhosts(const TouchEvent& touch) {
    const Vec2 travel = touch.travel();
    return std::abs(travel.x) <= Widget::kDragLimit && std::abs(travel.y) <= Widget::kDragLimit;
}

// Throws its ghost buttons away and builds them anew on every ghost, homeland or visit event. A
// button carries all its fight needs, copied into its touch handler, so the view keeps no state
// between redraws. A steady tap leads to fight, which opens the line-up window; the battle starts
// from that window's callback.
class UnitXuanJingGhosts : public View<> {
    void initEventFunc() override {
        refreshOn(model<GhostModel>().EVENT_GHOST_UPDATA, model<XuanJingModel>().EVENT_XAUN_UPDATA,
                  model<XuanJingModel>().EVENT_VISIT_CHANGED);
    }

    void redraw() override {
        Widget& layer = getUiNode();
        // Removal goes by name: the buttons made below are called ghost1, ghost2 and so on, or
        // guideTagBtn. The template btnGhost matches neither test and stays for cloning. A new
        // kind of button needs a name caught here, or it would be left over at the next redraw.
        for (Node* ghost : layer.getChildren()) {
            if (ghost->getName().starts_with("ghost") || ghost->getName() == "guideTagBtn") ghost->removeFromParent();
        }
        const XuanJingModel& homeland = model<XuanJingModel>();
        // A friend's homeland shows ghosts just in special mode. The old buttons are gone by now,
        // so returning here leaves the map empty.
        if (homeland.getXjFriendTag() && !homeland.getSpecialMode()) return;
        const bool guided = guide().getIsInGuide();
        const auto monsters = homeland.getMonsterData();
        // The guide shows ghosts even while catching is closed, but without monster data there is
        // nothing to place.
        if ((!model<GhostModel>().isOpenGhost() && !guided) || !monsters) return;
        const std::optional<GhostModel::ShownGhost> slot = model<GhostModel>().getXuanGhostData();
        const int idx = slot ? slot->idx : 0;
        // In the guide the owner stays empty, even if the model names one.
        const RoleId owner = guided || !slot ? RoleId{} : slot->owner;
        const std::optional<int> icon = slot ? GhostModel::getIcon(slot->idx) : std::nullopt;
        for (size_t at = 0; at < monsters->size(); ++at) {
            const M_Homeland::Monster& monster = (*monsters)[at];
            // Skipping does not shift the others, because the spot follows the place in the list:
            // with the first monster dead, the second still stands at 1200, 800.
            if (monster.isDead.orElse(false)) continue;
            // A sixteenth monster would read past the spots; it is logged, counting from 1, and
            // left out.
            if (at >= kXuanjingGhostsSpots.size()) {
                log4ui.warn("玄境邪灵{}没有位置", at + 1);
                continue;
            }
            auto& button = dynamic_cast<Button&>(widget("btnGhost").cloneInto(layer));
            button.setVisible(true);
            button.setName(guided ? "guideTagBtn" : fmt::format("ghost{}", at + 1));
            button.setContentSize({78, 72});
            button.setScale(2);
            button.setPosition(kXuanjingGhostsSpots[guided ? kGuideSpot : at]);
            // Without an icon the clone keeps the template's picture.
            if (icon) button.loadTextureNormal(iconMgr::getGhostIconPath(*icon));
            // The fight is requested by the monster's own index, which is separate from its place
            // in the list. A missing index reads as 0.
            const int index = static_cast<int>(monster.index.orElse(0));
            // Touches also pass on to what lies beneath, so a drag may begin on a ghost. That is
            // why the handler checks for a steady tap before it opens a fight.
            button.setSwallowTouches(false);
            button.onTouch(guard([this, index, idx, owner](const TouchEvent& touch) {
                if (touch.ended() && isSteadyTapXuanjingGhosts(touch)) fight(index, idx, owner);
            }));
        }
    }

    void fight(int index, int idx, RoleId owner) {
        std::vector<EnemyPreview> enemies = model<GhostModel>().getEnemy(index);
        // Counted before the list is moved into the window's arguments, where enemyData is
        // initialised ahead of enemyMaxIndex.
        const int count = static_cast<int>(enemies.size());
        // Held by value in the callback, so it stays valid when a redraw removes the button that
        // was tapped.
        const M_ZhuoGui::Fight fight{.hlRoleId = owner, .mIndex = index, .idx = idx};
        viewMgr().showUI(pop_argue_embattle, {.enemyData = std::move(enemies),
                                              .enemyMaxIndex = count,
                                              .callBack = guard([fight] { ctrl<GhostCtrl>().startBattle(fight); })});
    }
};

}  // namespace

VIEW_CLASS(unit_xuanjing_ghosts, UnitXuanJingGhosts, {.desc = "玄境邪灵"})

}  // namespace cloudstep
