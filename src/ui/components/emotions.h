// The chat's animated emotions, numbered from 1, as frames of the image cache.
#pragma once

#include <string>

namespace cloudstep {

inline constexpr int kEmotionCount = 40;

// "7/frame_001.png"
std::string emotionFrameName(int emotion, int frame = 1);

// Registers the frames of the emotion atlas, or without one those that the skin draws, for the rest of the run.
void loadEmotionFrames();

}  // namespace cloudstep
