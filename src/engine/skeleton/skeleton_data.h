// A parsed skeleton file, shared by the nodes that show it. The format is described in docs/resources.md.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/easing.h"

namespace cloudstep {

struct SkeletonData {
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        int parent = -1;  // Always an earlier bone.
        Pose setup;
    };

    struct Slot {
        enum class Shape { Image, Rect, Ellipse };

        std::string name;
        int bone = 0;
        Shape shape = Shape::Image;
        std::string image;
        FrameRef frame;
        Affine offset;
        std::optional<Size> size;
        Vec2 anchor = anchor::center;
        Color color;
        float alpha = 1;
        bool additive = false;

        Rect box() const;
    };

    struct Key {
        float time;
        float value;
        easing::Curve arrival;
    };

    // The keys of one property of one bone or, for Alpha, of one slot.
    struct Channel {
        enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

        Property property;
        int target;
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct KeyEvent {
        float time;
        std::string name;
    };

    struct Animation {
        float duration = 0;
        std::vector<Channel> channels;
        std::vector<KeyEvent> events;  // In order of time.
        std::string loop;              // The animation that is shown in its place when it loops.
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  // In drawing order.
    std::map<std::string, Animation, std::less<>> animations;
    // The files it was read from, those it extends included; a stand-in in the skin names its path all the same.
    std::vector<std::string> sources;

    // -1 when there is none.
    int findBone(std::string_view name) const;
    // By its name, or else by the longest "prefix*" that fits.
    const Animation* findAnimation(std::string_view name) const;

    std::vector<std::string> imagePaths() const;
    // Takes the slots' frames from the image cache; they then live as long as the data.
    void bindImages();
};

using SkeletonRef = std::shared_ptr<const SkeletonData>;

// Whether the path has a file, or a stand-in in the skin.
bool skeletonExists(std::string_view path);
// Throws a Fault that names the file and line. The images are not bound yet.
std::shared_ptr<SkeletonData> readSkeleton(std::string_view path);

}  // namespace cloudstep
