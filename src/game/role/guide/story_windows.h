// The story dialogue.
#pragma once

#include <string>

#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct StoryArgs {
    int storyId = 1;
    std::string imgPath;  // A background; empty for none.
    Callback<> onClosed;  // The opener's continuation.
};
inline constexpr Window<StoryArgs> pop_story_view{"pop_story_view"};

// Plays the story; when there is no window to play it in, the continuation runs at once.
void showStory(const StoryArgs& story);

}  // namespace cloudstep
