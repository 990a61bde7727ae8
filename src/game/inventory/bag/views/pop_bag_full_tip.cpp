// Warns that a bag is full, and leads to where its items are recycled.
#include "game/base/windows/bag_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct Notice {
    const char* text;
    // Entries of noticeOf that name no function of their own fall back to this one, as the
    // disciple and default cases do.
    FunctionId recycling{205};
};

// Both the text and the jump target are taken from here, so a new bag type needs one case, and a
// type without one still gets a general warning.
Notice noticeOf(BagType bag) {
    switch (bag) {
        case BagType::DISCIPLE: return {"您的道友数量已经达到上限，为避免遭受损失，请您妥善处理！"};
        case BagType::EQUIP: return {"您的装备数量已经达到上限，为避免遭受损失，请您妥善处理！", FunctionId(206)};
        case BagType::DAOFA: return {"您的道法数量已经达到上限，为避免遭受损失，请您妥善处理！", FunctionId(207)};
        case BagType::EXCLUSIVE_EQUIP:
            return {"您的专属装备数量已经达到上限，为避免遭受损失，请您妥善处理！", FunctionId(208)};
        case BagType::RUNES: return {"您的符纹数量已经达到上限，为避免遭受损失，请您妥善处理！", FunctionId(209)};
        default: return {"您的数量已经达到上限，为避免遭受损失，请您妥善处理！"};
    }
}

class PopBagFullTip : public View<BagFullArgs> {
    void initWidget() override {
        const Notice notice = noticeOf(args().tipType);
        text("lblContent").setString(notice.text);
    }

    void initEventFunc() override {
        for (const char* name : {"btnResolve", "btnRecycle"}) {
            // Both buttons share one handler. The function id is looked up when the buttons are
            // wired and captured by value, so the tap itself does not consult the arguments again.
            onClick(name, [this, recycling = noticeOf(args().tipType).recycling] {
                ctrl<JumpCtrl>().jumpToFunction(recycling);
                close();
            });
        }
    }
};

}  // namespace

VIEW_CLASS(pop_bag_full_tip, PopBagFullTip, {.desc = "背包已满", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
