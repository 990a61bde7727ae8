// The hint on a popup's mask that a tap beside the popup closes it.
#include "game/common/widgets/blink.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UnitMaskText : public View<> {
    void initWidget() override { text("txtTips").runAction(hintBlink()); }
};

}  // namespace

VIEW_CLASS(unit_mask_text, UnitMaskText, {.desc = "遮罩提示", .file = "base/unit_mask_text"})

}  // namespace cloudstep
