// How the total damage of a skill with several targets is shown: its panel lights up and fades again.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

inline void flashHurtPanel(Node& panel) {
    panel.stopAllActions();
    panel.setOpacity(255);
    panel.runAction(act::sequence(act::delay(0.5), act::fadeOut(0.5)));
}

}  // namespace cloudstep
