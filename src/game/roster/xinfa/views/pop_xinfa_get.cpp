// The news that a xinfa has been activated.
#include "game/base/guide.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kXinfaGetGainSound = 6049;
constexpr int kGainEffect = 5135;

class PopXinFaGet : public View<XinFaTypeArgs> {
    void initWidget() override {
        // The model stores the new id before it fires the update that makes the collection open
        // this popup, so the card shows the level just gained and not the one before.
        fillXinFaCard(getUiNode(), config<XinFaRow>().at(model<XinFaModel>().getXinFaId(args().typeId)));
        // Hidden here and brought back step by step by the timers in onEnter().
        for (const char* name : {"btnClose", "imgXinFaBg", "txtDes", "imgTitle2"}) widget(name).setVisible(false);
        enableMask(true, 225);
        addCloseHook([] { guide().checkHasGuide(); });

        _btnClose = widget("btnClose");
    }

    void onEnter() override {
        audio().playSound(kXinfaGetGainSound);
        // The reveal runs on one clock: the sound at 0 s, the card's background and the effect at
        // 0.35 s, the texts at 0.85 s and the close button at 2 s. Until then btnClose can't be
        // tapped.
        timerAfter(0.35, [this] { unveil(); });
        timerAfter(0.85, [this] {
            for (const char* name : {"txtDes", "imgTitle2"}) widget(name).setVisible(true);
        });
        timerAfter(2, [this] { _btnClose->setVisible(true); });
    }

    void unveil() {
        widget("imgXinFaBg").setVisible(true);
        // The effect has two parts: effect_1 plays first, and its end starts effect_2, which loops
        // on the same parent.
        const auto keepGlowing = [this] {
            playEffect(kGainEffect, {.parent = &widget("pnlEffect"), .loop = true, .animation = "effect_2"});
        };
        playEffect(kGainEffect, {.parent = &widget("pnlEffect"), .onEnd = guard(keepGlowing), .animation = "effect_1"});
    }

    Weak<Widget> _btnClose;
};

}  // namespace

VIEW_CLASS(pop_xinfa_get, PopXinFaGet, {.desc = "心法激活", .wtype = VC::POPUP})

}  // namespace cloudstep
