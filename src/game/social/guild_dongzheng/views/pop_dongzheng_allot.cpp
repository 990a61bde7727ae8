// Which hall a bought buff goes to: the halls with what they hold, one to tick, and the purchase.
#include "engine/widgets/check_box.h"
#include "engine/widgets/text.h"
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/social/guild_dongzheng/views/hall_buffs.h"
#include "runtime/text_format.h"
#include "ui/components/chk_group.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The choice is held in _hall: 0 while no hall is ticked, otherwise the hall's number from 1. That
// number names the panel, is sent as the purchase's branch and, less one, is the place in the
// model's hall lists.
class PopDongzhengAllot : public View<DzzgAllotArgs> {
    void initWidget() override {
        const DzzgHallBuffs& halls = model<DongzhengModel>().getDzBuffList();
        std::vector<CheckBox*> boxes;
        for (int hall = 1; hall <= GuildConst::kBranches; ++hall) {
            Widget& panel = widget(fillText("img$1", hall));
            text(panel, "txtHall").setString(GuildConst::branchName(hall));
            showHallBuffs(panel, halls[static_cast<size_t>(hall - 1)]);
            boxes.push_back(&child<CheckBox>(panel, "chk"));
        }
        // Starts at 0, with no hall ticked, so that a purchase needs a choice by the player.
        _choice = std::make_unique<ChkGroup>(boxes, guard([this](int hall) { _hall = hall; }), 0);
        const DzzgShopRow* offer = shopRow(args().buffId);
        // An offer without a row leaves the title empty, and the window still opens.
        const std::string desc = offer ? offer->desc : std::string();
        text("txtTitle").setString(desc);
        text("txtDesc").setString(fillText("$1，分配给哪个分堂:", desc));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            if (_hall == 0) return viewMgr().showTip("请选择一个分堂");
            // The window closes without waiting for the server, so no callback is passed; the
            // controller asks for the record again after a purchase is taken.
            ctrl<DongzhengCtrl>().buyShopBuff({.branch = _hall, .buffId = args().buffId});
            close();
        });
        onClick("btnCancel", [this] { close(); });
    }

    std::unique_ptr<ChkGroup> _choice;
    int _hall = 0;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_allot, PopDongzhengAllot, {.desc = "分配加成", .wtype = VC::POPUP})

}  // namespace cloudstep
