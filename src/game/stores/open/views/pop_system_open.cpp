// The news of a level reached and the systems that it opens.
#include "engine/widgets/list_view.h"
#include "game/base/guide.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/tip.h"
#include "ui/view.h"
#include "ui/view_action.h"

namespace cloudstep {
namespace {

constexpr int kSystemOpenLevelUpSound = 6030;
constexpr int kSystemOpenLevelUpEffect = 5058;
constexpr float kHintGap = 8;

// The figures are set at once, the list follows a second later, and closing acknowledges the
// level. The role's old level has to last until then, because both the figures and the guide read
// it.
class PopSystemOpen : public View<> {
    void initWidget() override {
        audio().playSound(kSystemOpenLevelUpSound);
        const RoleModel& role = model<RoleModel>();
        const int oldLevel = role.getOldLv();
        showRise("Lv", oldLevel, role.getLv());
        // The role already holds the new amount, so the old one is worked back from it by
        // subtracting what the levels granted.
        showRise("Physic", OpenModel::getOldPhysic(oldLevel, role.getLv()), role.getResNum(ResType::PHYSIC));
        showRise("Jingli", OpenModel::getOldJingli(oldLevel, role.getLv()), role.getResNum(ResType::JINGLI));
        widget("pnlLevel").setOpacity(0);
        widget("pnlLevel").runAction(act::sequence(act::delay(0.1), act::fadeIn(2.5)));

        Widget& stage = widget("pnlEffect");
        // Capturing the reference binds the lambda to the widget itself, not to the local name, so
        // it can still be used after initWidget() has returned.
        const auto glow = [this, &stage] {
            playEffect(kSystemOpenLevelUpEffect, {.parent = &stage, .loop = true, .animation = "effect_2"});
        };
        // effect_1 plays first, and its end starts the looping effect_2 on the same stage.
        playEffect(kSystemOpenLevelUpEffect, {.parent = &stage, .onEnd = guard(glow), .animation = "effect_1"});
        // The list is computed when the timer fires, so it reflects what is open at that moment.
        timerAfter(1, [this] { fillList(); });
        // pnlBlock stops taking touches only after 2.2 seconds, by when the list has been filled.
        timerAfter(2.2, [this] { widget("pnlBlock").setTouchEnabled(false); });

        addCloseHook([] { acknowledge(); });
        makeRoomForToasts();
    }

    void onEnter() override { viewMgr().closeUI(firstInstance(pop_fuben_checkpoint)); }

    static void acknowledge() {
        RoleModel& role = model<RoleModel>();
        // The guide must get both levels before onSetOldLv() runs, so that it hears of the same
        // rise that the popup showed.
        guide().onLevelUpSeen(role.getOldLv(), role.getLv());
        role.setIsSysTip(false);
        role.onSetOldLv();
    }

    // A level often brings a title, whose toast must not hide the rise: the band where toasts stand lies between the
    // heading and the figures, and the list ends above the hint that closes the popup.
    void makeRoomForToasts() {
        Widget& content = widget("pnlContent");
        const Node& screen = *content.getParent();
        // Both centres are converted to the space of the content's parent, where they can be
        // compared. With the toast lane at 700 and pnlToasts at 640, the shift is 60, and a top
        // margin smaller by 60 lifts the content that far.
        const float shift = screen.convertToNodeSpace(Tip::lane().center()).y -
                            screen.convertToNodeSpace(widget("pnlToasts").getWorldBox().center()).y;
        BoxRules rules = content.getBoxRules();
        rules.margin.top -= shift;
        content.setBoxRules(rules);

        const ViewBase* hint = getUnitView(unit_mask_text.name);
        // Without a hint there is nothing to keep clear of, and the list keeps its height.
        if (!hint) return;
        Widget& list = widget("listSystems");
        const Node& column = *list.getParent();
        // Compares the hint's top plus the gap with the list's bottom: at 108 and 80 they overlap
        // by 28, and the list loses 28 in height. It is never made taller.
        const float overlap = column.convertToNodeSpace({0, hint->getWorldBox().maxY() + kHintGap}).y -
                              column.convertToNodeSpace(list.getWorldBox().origin()).y;
        if (overlap > 0) list.setHeight(list.getContentSize().height - overlap);
    }

    void showRise(std::string_view what, Amount before, Amount after) {
        text(fmt::format("txtOld{}", what)).setString(before);
        text(fmt::format("txtNew{}", what)).setString(after);
    }

    void fillList() {
        ListView& list = child<ListView>("listSystems");
        for (const ListedSystem& system : model<OpenModel>().getShowList()) {
            fillRow(list.pushBackClone(widget("pnlSystem")), *system.row, system.open);
        }
        // The count is read after the rows are added, so the panel is hidden when there is nothing
        // to list.
        widget("pnlMain").setVisible(list.getItemCount() > 0);
        runListAction(list, 5);
    }

    void fillRow(Widget& row, const SystemOpenRow& system, bool open) {
        text(row, "txtName").setString(system.name);
        // An opened system shows txtOpened instead of the level it needed.
        text(row, "txtLevel").setString(system.openLv && !open ? fmt::format("{}级开启", *system.openLv) : "");
        child<RichText>(row, "txtDesc").setString(system.showDesc);
        if (system.showIcon)
            image(row, "imgIcon").loadTexture(fmt::format("res/csbimages/main_icon/{}.png", system.showIcon));
        widget(row, "txtOpened").setVisible(open);
        Widget& light = widget(row, "imgLight");
        light.setVisible(open);
        // One pulse lasts 2.5 seconds: 1.2 up, 1.2 down and a rest of 0.1.
        light.runAction(
            act::repeatForever(act::sequence(act::fadeTo(1.2, 225), act::fadeTo(1.2, 90), act::delay(0.1))));
    }
};

}  // namespace

VIEW_CLASS(pop_system_open, PopSystemOpen,
           {.desc = "升级", .file = "guide/pop_system_open", .wtype = VC::POPUP, .close = true, .maskText = 0.12F})

}  // namespace cloudstep
