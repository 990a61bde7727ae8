// The animations of a layout file, laid one after another on a strip of time. Times are in seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/easing.h"

namespace cloudstep {

struct LayoutNode;

struct TimelineData {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible };

    struct Key {
        double time;
        float value;
    };

    struct Track {
        float valueAt(double time) const;

        size_t animation;
        // Empty for the root.
        std::string target;
        Property property;
        easing::Curve curve;
        std::vector<Key> keys;
    };

    struct Event {
        double time;
        std::string name;
    };

    struct Animation {
        std::string name;
        double start;
        double end;
    };

    // Takes the <Timeline> elements out of the tree. Throws a Fault with the file and line.
    static TimelineData extractFrom(LayoutNode& root);
    const Animation* find(std::string_view name) const;

    std::string path;
    std::vector<Animation> animations;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Event> events;
};

}  // namespace cloudstep
