// An effect on a dark sheet that keeps touches from the windows, and goes when the effect ends.
#pragma once

#include <string_view>

#include "platform/lifetime.h"

namespace cloudstep {

class Effect;
class Node;

Effect& playDimmed(Node& layer, int opacity, int effectId, std::string_view animation, Callback<> onEnd);

}  // namespace cloudstep
