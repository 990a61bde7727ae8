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

// While another story is being told, this one is left out and its continuation follows that story's.
void showStory(const StoryArgs& story);

}  // namespace cloudstep
