// The prologue: the scripted battle that an account without a role watches, and the choice of its lead.
#pragma once

#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_xuzhang_pre{"sys_xuzhang_pre"};

struct LeadChoiceArgs {
    Callback<bool> onChosen;  // True for the male lead.
};
inline constexpr Window<LeadChoiceArgs> pop_xuzhang_role{"pop_xuzhang_role"};

}  // namespace cloudstep
