// One monster slot of the palace: the monster standing on its shadow, its name, and the button that leads to its team.
#include "engine/scene/action.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_slot.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Plays over the whole slot when its monster is replaced, not when the slot is first shown.
constexpr int kZiweiMonsterChangeEffect = 5227;

class UnitZiweiMonster : public View<> {
    void initEventFunc() override {
        // The slot draws nothing by itself: its picture, name and button change only when a
        // ZwgSlotUpdate reaches it, and fight() works from the entry and slot that the last update
        // left here.
        onUpdate<ZwgSlotUpdate>([this](const ZwgSlotUpdate& update) { show(update); });
        onClick("btn_fight", [this] {
            if (_pressing.take()) fight();
        });
    }

    void show(const ZwgSlotUpdate& update) {
        _entry = update.entry;
        _slot = update.slot;
        // A missing refresh id counts as 0, so two updates in a row without one are taken for the
        // same monster.
        const std::int64_t refreshId = _entry.refreshId.orElse(0);
        // The first update finds nothing shown yet and so never animates. After that only a
        // changed id does: 7 then 7 redraws quietly, 7 then 9 plays the effect and fades the new
        // figure in.
        const bool fresh = _shownRefresh && *_shownRefresh != refreshId;
        Widget& stand = widget("img_shadow");
        // A figure is added on each update, so the old one must go first or they would stand on
        // top of each other.
        stand.removeAllChildren();
        if (fresh) playEffect(kZiweiMonsterChangeEffect, {.parent = &widget("pnl_all")});
        // Stored only after `fresh` was worked out from the previous id; stored earlier, no change
        // would ever be seen.
        _shownRefresh = refreshId;
        const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(_entry.monsterId.orElse(0)));
        if (monster) {
            auto& figure = stand.add<Armature>(monster->model);
            // Its feet on the middle of the shadow, not on the shadow's corner.
            figure.setPosition(stand.getContentSize().at({0.5F, 0.5F}));
            figure.play("stand", true);
            if (fresh) {
                // A new monster stays invisible for half a second while the change effect plays,
                // then takes 0.2 seconds to appear.
                figure.setOpacity(0);
                timerAfter(0.5, [this] { fadeIn(); });
            }
        }
        text("lbl_name").setString(monster ? monster->name : std::string());
        text("lbl_name").setTextColor(getColorByQuality(monster ? monster->quality : 1));
        const NumberInfo* tries = model<NumberModel>().getNumberInfoById(ZiweiModel::getZwgBaseConfig().timesID);
        // Without a record of the personal tries, or with none of them free, the slot offers no
        // fight.
        button("btn_fight").setVisible(tries && tries->freeNumber.orElse(0) > 0);
    }

    void fadeIn() {
        // Goes through whatever stands on the shadow now instead of holding on to the figure:
        // another update within the half second may have removed that one.
        for (Node* figure : widget("img_shadow").getChildren()) figure->runAction(act::fadeTo(0.2, 255));
    }

    void fight() {
        ZiweiCtrl& palace = ctrl<ZiweiCtrl>();
        const M_ZWG::Team* team = model<ZiweiModel>().teamSummary();
        // Copied now, because another update may change _slot while the dialog waits for an
        // answer.
        const int slot = _slot;
        if (!team) {
            viewMgr().showUI(pop_ziwei_team);
            return palace.createTeam(slot);
        }
        // The dialog's callback runs later, when the summary may have been replaced, so it keeps
        // its own copy of the uid.
        const std::string teamUid = *team->teamUid;
        // A team made from a slot carries that slot's refresh id, so equal ids mean the player's
        // team already hunts this very monster and is just reopened.
        if (team->refreshId.orElse(0) == _entry.refreshId.orElse(0)) {
            viewMgr().showUI(pop_ziwei_team);
            return palace.reqTeamData(teamUid);
        }
        const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(_entry.monsterId.orElse(0)));
        // The team belongs to another monster: the first button goes back to it, the second
        // creates a team for this slot.
        viewMgr().showUI(pop_two_btn, {.desc = fillText("创建此【$1】队伍将解散原队伍", monster ? monster->name : ""),
                                       .btnStr = {"去原队伍", "确  定"},
                                       .cb1 = guard([teamUid] {
                                           viewMgr().showUI(pop_ziwei_team);
                                           ctrl<ZiweiCtrl>().reqTeamData(teamUid);
                                       }),
                                       .cb2 = guard([slot] {
                                           viewMgr().showUI(pop_ziwei_team);
                                           ctrl<ZiweiCtrl>().createTeam(slot);
                                       }),
                                       .isClose = true});
    }

    M_ZWG::Monster _entry;
    int _slot = 0;
    std::optional<std::int64_t> _shownRefresh;
    PressLock _pressing{*this, "fight", 0.5};
};

}  // namespace

VIEW_CLASS(unit_ziwei_monster, UnitZiweiMonster, {.desc = "紫微宫妖兽", .wtype = VC::UNIT})

}  // namespace cloudstep
