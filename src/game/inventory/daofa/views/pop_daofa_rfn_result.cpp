// The result of a daofa's refinement: its attributes before and after.
#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/daofa/daofa_tips.h"
#include "game/inventory/daofa/views/daofa_widgets.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDaofaRfnResultResultSound = 6033;
constexpr int kMaskAlpha = 243;
constexpr int kPictureEffect = 5168;
constexpr int kDaofaRfnResultBackgroundEffect = 5299;

// Works from its arguments alone: itemData is the daofa before the refinement, newData after it.
class PopDaofaRfnResult : public View<JingyanResultArgs> {
    void initWidget() override {
        const DaofaData& before = args().itemData;
        image("img_model").loadTexture(iconMgr::getLargeItemPath(config<GoodsRow>().at(args().goodsId).bicon));
        // The data is from before the refinement, so one stage more is the stage just reached: 3
        // before shows the attributes of 4.
        showRefineLines(widget("pnlLines"), before,
                        DaofaModel::getDaofaRefineByCurLv(args().goodsId, before.refineLv + 1), "：");

        _pnlGlow = widget("pnlGlow");
        _img_model = widget("img_model");
    }

    void onEnter() override {
        audio().playSound(kDaofaRfnResultResultSound);
        enableMask(true, kMaskAlpha);
        Widget& ground = *_pnlGlow;
        // The glow has two parts: "effect_1" plays once, and its end starts "effect_2", which
        // loops on the same parent. The lambda refers to the widget itself and not to a local of
        // onEnter(), so it can run after this method has returned.
        const auto glowOn = [this, &ground] {
            playEffect(kDaofaRfnResultBackgroundEffect, {.parent = &ground, .loop = true, .animation = "effect_2"});
        };
        playEffect(kDaofaRfnResultBackgroundEffect,
                   {.parent = &ground, .onEnd = guard(glowOn), .animation = "effect_1"});
        // Meanwhile the picture shrinks to a tenth, overshoots to 1.4 and settles at its own size,
        // 0.6 seconds in all.
        playEffect(kPictureEffect, {.parent = &*_img_model});
        (*_img_model).runAction(act::sequence(act::scaleTo(0.3, 0.1F), act::scaleTo(0.2, 1.4F), act::scaleTo(0.1, 1)));
    }

    // The tips on the changed attributes wait until the window goes away.
    void destroy() override { daofaRfnTips(args().itemData, args().newData); }

    Weak<Widget> _pnlGlow;
    Weak<Widget> _img_model;
};

}  // namespace

VIEW_CLASS(pop_daofa_rfn_result, PopDaofaRfnResult,
           {.desc = "精研成功", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
