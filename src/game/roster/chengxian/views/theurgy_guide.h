// Sent to the theurgy screen by the entry, when the novice guide leads there: play the guided demonstration.
#pragma once

namespace cloudstep {

struct TheurgyGuide {};

}  // namespace cloudstep
