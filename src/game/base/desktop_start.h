// The desktop tools that take over the start of a build made for them: with the build flag BATTLE_EDIT the battle
// editor, with BATTLE_EDIT_PLAYER its player. The tool registers from its install() how it shows its screen and its
// loading popup; a build with the flag and no such tool starts as any other.
#pragma once

#include "platform/lifetime.h"

namespace cloudstep {

enum class DesktopTool { battleEditor, battlePlayer };

void addDesktopStart(DesktopTool tool, Callback<> start);

// False when no tool of that kind is registered.
bool startDesktopTool(DesktopTool tool);

}  // namespace cloudstep
