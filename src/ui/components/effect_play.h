// Effects played in the middle of a parent node, for the windows that light a picture or a button with one.
#pragma once

#include <string_view>

#include "platform/lifetime.h"
#include "ui/components/effect.h"

namespace cloudstep {

class Node;

Effect& playOnce(Node& parent, int effectId, std::string_view animation = "effect", Callback<> onEnd = {});
Effect& playLoop(Node& parent, int effectId, std::string_view animation = "effect");
// "effect_1" once, then "effect_2" for as long as the parent stands.
void playThenLoop(Node& parent, int effectId);

}  // namespace cloudstep
