// The disciple of a single draw.
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/common/widgets/blink.h"
#include "game/roster/sougod/sougod_model.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kQualityGlow = 5005;

// Shows one disciple with its introduction and gift line, and announces it as soon as the widgets
// are filled. The caller's `hide` list also decides how soon the popup can be closed.
class PopSougodGetOne : public View<SougodGetOneArgs> {
    using Element = SougodGetOneArgs::Element;

    void initWidget() override {
        _pnlClose = widget("pnlClose");
        const int quality = config<GoodsRow>().at(args().goodsId).quality;
        // Quality 4 plays "effect_3" and, being rare, loops; quality 3 plays "effect_2" once. The
        // clamp keeps the name within "effect_0" to "effect_5".
        playEffect(kQualityGlow, {.parent = &widget("pnlGlow"),
                                  .loop = quality >= SougodConst::kRareQuality,
                                  .animation = "effect_" + std::to_string(std::clamp(quality - 1, 0, 5))});
        showIntroduction(getUiNode(), args().goodsId);
        showGiftLine(getUiNode(), args().searchType, 1);
        for (const Element element : args().hide) {
            if (element == Element::gift) widget("pnlGift").setVisible(false);
            if (element == Element::title) widget("imgTitle").setVisible(false);
        }
        widget("txtHint").runAction(hintBlink());
        SougodModel::announce(args().goodsId);
    }

    void initEventFunc() override {
        onClick("pnlClose", [this] { close(); });
        // A popup with hidden elements can be closed at once. In the full one the close panel,
        // which takes the tap, appears after a second, so that a stray tap does not skip the
        // result.
        if (!args().hide.empty()) return;
        widget("pnlClose").setVisible(false);
        timerAfter(1, [this] { _pnlClose->setVisible(true); });
    }

    void onEnter() override {
        // The guide check is hooked in before the caller's callback.
        addCloseHook([] { guide().checkHasGuide(); });
        addCloseHook(args().cb);
        playAnimation("animation0");
    }

    Weak<Widget> _pnlClose;
};

}  // namespace

VIEW_CLASS(pop_sougod_get_one, PopSougodGetOne, {.desc = "搜神结果", .wtype = VC::POPUP})

}  // namespace cloudstep
