// What both reward popups do on opening.
#pragma once

#include "game/base/guide.h"
#include "game/common/widgets/blink.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {

template <class Args>
class RewardPopup : public View<Args> {
protected:
    static constexpr float kCountFontSize = 22;

    void celebrate() {
        constexpr int kLightEffect = 5010;
        constexpr int kFanfare = 6052;
        Node& anchor = this->widget("nodeEffect");
        const auto shineOn = [this, &anchor] {
            this->playEffect(kLightEffect, {.parent = &anchor, .loop = true, .animation = "effect_2"});
        };
        this->playEffect(kLightEffect, {.parent = &anchor, .onEnd = this->guard(shineOn), .animation = "effect_1"});
        audio().playSound(kFanfare);
        this->text("Text_1").runAction(hintBlink());
    }

    // A tap on a cell opens its details and must not close the popup as well.
    void allowDetails(Widget& cell) const {
        cell.setTouchEnabled(!this->args().ignoreDesc && !guide().getIsInGuide());
        cell.setSwallowTouches(true);
    }
};

}  // namespace cloudstep
