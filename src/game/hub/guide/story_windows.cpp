#include "game/base/windows/story_windows.h"

#include "ui/view.h"

namespace cloudstep {

// Joins a story already showing instead of opening another; if none opens, onClosed runs at once.
void showStory(const StoryArgs& story) {
    if (ViewBase* telling = viewMgr().findShowUI(pop_story_view)) return telling->addCloseHook(story.onClosed);
    if (!viewMgr().showUI(pop_story_view, story)) story.onClosed();
}

}  // namespace cloudstep
