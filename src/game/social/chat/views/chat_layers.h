// The chat's two layers beside the windows: the floating button, and the barrage and marquee lines.
#pragma once

namespace cloudstep {

// Puts them up once the window manager has its layers; again after everything was closed.
void showChatLayers();

}  // namespace cloudstep
