// A monster found on the campaign that now invades the alliance's city: go and drive it out, or not now.
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Words its announcement once from the monster carried in the arguments and listens to no event,
// so the text stays as it was on opening. It also requests the chapters at that point, before the
// player has chosen whether to go to the city.
class PopXiQiInvade : public View<XiqiInvadeArgs> {
    void initWidget() override {
        image("imgPerson").loadTexture("res/images/icon/portrait/999907.png");
        // Without a look the sentence still stands, with the colour of quality 1 and an empty
        // name.
        const std::optional<MonsterLook> look = monsterLookOf(args().data.mgId.orElse(0));
        child<RichText>("pnlDes").setString(fillText(" 上仙，征战途中发现被邪魂附身的<font color=$1 >$2</font>($3级)正",
                                                     getQuality16Color(look ? look->quality : 1),
                                                     look ? look->name : std::string(), args().data.level.orElse(0)));
        text("txtDes2").setString("在入侵西岐,是否前往铲除?");
        ctrl<XiQiCtrl>().reqChapters();
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnGo", [this] {
            // The checkpoint popup is closed only if it is found open, and before the city screen
            // is shown.
            if (viewMgr().findShowPopUI("pop_fuben_checkpoint1")) viewMgr().closeUI("pop_fuben_checkpoint1");
            viewMgr().showUI(sys_xiqi_main);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_xiqi_invade, PopXiQiInvade, {.desc = "邪魂入侵", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
