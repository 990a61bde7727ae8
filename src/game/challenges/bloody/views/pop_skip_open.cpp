// The notice of a tower function just opened, by a stage passed or by the VIP level; a tap sends it off to the
// corner.
#include "engine/scene/action.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/press_lock.h"

namespace cloudstep {

class PopSkipOpen : public View<SkipOpenArgs> {
    void initWidget() override {
        // The tap that closed what stood before must not send the notice off unread.
        _arriving.hold();
        playAnimation("animation0");
        const SjzFunctionRow* function = BloodyModel::getSjzFunctionCfg(args().id);
        const std::string name = function ? function->name : std::string();
        child<RichText>("txtDes1").setString(
            args().vipLv
                ? fillText("Vip<font color=#e13513 >$1</font>级, 开启了<font color=#e13513 >$2</font>功能.",
                           *args().vipLv, name)
                : fillText("首次通过第<font color=#e13513 >$1</font>关, 开启了<font color=#e13513 >$2</font>功能.",
                           BloodyModel::getOpenLv(args().id), name));
        child<RichText>("txtDes2").setString(function ? function->desc : std::string());
    }

    void initEventFunc() override {
        onClick("pnlTouch", [this] { sendAway(); });
        onClick("popupFrame", [this] { sendAway(); });
    }

    void onMaskClick() override { sendAway(); }

    void sendAway() {
        if (_arriving.held() || std::exchange(_leaving, true)) return;
        // The whole notice flies off, its frame with it.
        Node& main = getUiNode();
        const Node* parent = main.getParent();
        const Vec2 corner{56, display().height - 100};
        const Vec2 target = parent ? parent->convertToNodeSpace(corner) : corner;
        main.runAction(act::sequence(act::spawn(act::moveTo(0.5, target), act::scaleTo(0.5, 0.1f)),
                                     act::call(guard([this] { close(); }))));
    }

    PressLock _arriving{*this, "arriving", 0.4};
    bool _leaving = false;
};

VIEW_CLASS(pop_skip_open, PopSkipOpen, {.desc = "功能开启", .wtype = VC::POPUP})

}  // namespace cloudstep
