/*
 * Opens the story window, or calls onClosed itself if showUI fails.
 */
#include "game/role/guide/story_windows.h"

#include "ui/view_mgr.h"

namespace cloudstep {

void showStory(const StoryArgs& story) {
    if (!viewMgr().showUI(pop_story_view, story)) story.onClosed();
}

}  // namespace cloudstep
