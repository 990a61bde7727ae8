// The previews of the editor's popups play what a resource has: one made with other animations stands still.
#pragma once

#include "ui/components/spine.h"

namespace cloudstep::battle_edit {

inline void playLooping(Spine& spine, std::string_view animation) {
    if (spine.hasAnimation(animation)) spine.play(animation, true);
}

}  // namespace cloudstep::battle_edit
