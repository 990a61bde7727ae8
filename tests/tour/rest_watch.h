// Judges each window across its frames: until the player touches the screen, what a window shows moves only by its
// own motions, as its opening or a panel that slides in do, and nothing is pushed aside by another part's motion, as
// the rows under a row that rolls open by itself are.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Node;

class RestWatch {
public:
    // After each frame; reports what was pushed, once a window.
    void look(double now);

    // Where a node's lower and upper corners stood, from the corner of its window's layout as a share of the layout's
    // size, and whether a motion of its own, or of what holds it, carried it there.
    struct Place {
        Vec2 low;
        Vec2 high;
        bool carried = false;
    };

private:
    struct Watched {
        double since = 0;
        // Judged until the first touch after the window showed, and once a window.
        bool done = false;
        std::map<const Node*, Place> places;
        // What each part that shows a percentage showed.
        std::map<const Node*, float> percents;
    };

    std::map<std::string, Watched, std::less<>> _windows;
    // The windows on screen at the last frame, whatever their kind.
    std::set<std::string, std::less<>> _onScreen;
    const Node* _stage = nullptr;
    Owner _watching;
    bool _touched = false;
};

}  // namespace cloudstep
