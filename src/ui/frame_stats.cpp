/*
 * Averages the frame rate over spans of at least half a second: 30 frames in 0.5 seconds show as
 * "60.0 fps".
 */
#include "ui/frame_stats.h"

#include "runtime/settings.h"

namespace cloudstep {

FrameStats::FrameStats() {
    setAnchorPoint(anchor::bottomLeft);
    setTextOutline(Color::white, 2);
    scheduleUpdate();
}

void FrameStats::update(float seconds) {
    if (!buildFlags().SHOW_FPS) return;
    ++_frames;
    _seconds += seconds;
    if (_seconds < 0.5F) return;
    setString(fmt::format("{:.1f} fps", std::exchange(_frames, 0) / _seconds));
    _seconds = 0;
}

}  // namespace cloudstep
