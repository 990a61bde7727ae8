// Plays the animations of a layout file on a tree built from it. They lie one after another on one strip of frames,
// 60 to the second. It runs as an action of the target, so pausing the target holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_motion.h"

namespace cloudstep {

struct TimelineData;

class Timeline : public Owner {
public:
    static constexpr int kFramesPerSecond = 60;

    Timeline(std::string_view layoutFile, Node& target);

    bool has(std::string_view name) const;
    // Shows the first frame at once. An unknown name is a reported fault, and still reaches its last frame.
    void play(std::string_view name, bool loop = false);
    // From `start` (or `current`, the first time round) up to `end`, by default the end of the animation there.
    void gotoFrameAndPlay(int start, bool loop = false, std::optional<int> end = {}, std::optional<int> current = {});
    // Leaves everything where it stands and calls nobody.
    void stop();
    bool isPlaying() const;
    // Playing, and not round and round: what it drives is in a motion that ends.
    bool isPlayingOnce() const;
    // Counts the plays, so that what one drove can be told from what another drives.
    int plays() const { return _play; }

    // Called whenever a play, or a round of a looping one, reaches its last frame.
    void setLastFrameCallFunc(Callback<> callback) { _onLastFrame = std::move(callback); }
    // Called with the name of each event passed.
    void setFrameEventCallFunc(Callback<std::string> callback) { _onEvent = std::move(callback); }

private:
    void run(double from, double to, double current, bool loop);
    void show(double from, double time);
    void advanceTo(double time);
    act::Action round(double from, double to);

    std::shared_ptr<const TimelineData> _data;
    Weak<Node> _target;
    // By track.
    std::vector<Weak<Node>> _nodes;
    // In seconds along the strip; events up to here have been reported.
    double _time = 0;
    int _actionTag;
    // Counts the plays, so that one can tell when a callback has replaced it.
    int _play = 0;
    bool _looping = false;
    Callback<> _onLastFrame;
    Callback<std::string> _onEvent;
};

// Whether a timeline that plays now moves the node, its position, scale or turn, which then moves of itself though it
// runs no action of its own: `once` for a play that ends, `forever` for one that goes round and round, the node's life
// as a looping action is. One that only fades it or shows it does not move it.
NodeMotion motionByTimeline(const Node& node);

}  // namespace cloudstep
