// A node that shows a skeleton and plays one of its animations at a time.
// What happens to an animation is reported in the node's next step, never from inside the call that caused it.
#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_event.h"

namespace cloudstep {

class Text;

class Skeleton : public Node {
public:
    // Without data it shows nothing, and every animation ends at once.
    explicit Skeleton(SkeletonRef data);

    const SkeletonRef& getData() const { return _data; }
    void setListener(Callback<const AnimEvent&> listener) { _listener = std::move(listener); }

    // Replaces what is playing or queued and takes the first pose. An unknown name is a fault, and ends at once.
    void play(std::string_view name, bool loop = false);
    // Starts `delay` seconds after the animation ahead of it has finished its first pass.
    void queue(std::string_view name, bool loop, float delay = 0);
    // The pose stays as it is, as it does when an animation runs out.
    void clearTracks();
    // Empty when nothing is playing.
    std::string_view getAnimation() const;
    double timeLeftMoving() const override;
    // How long until the animations that play once have ended, which move what the skeleton shows.
    double animationTimeLeft() const;
    bool hasAnimation(std::string_view name) const { return _data->findAnimation(name) != nullptr; }

    void setTimeScale(float scale) { _timeScale = scale; }
    // Stops the animation's time; unlike pause(), reports still arrive.
    void setFrozen(bool frozen) { _frozen = frozen; }
    bool isFrozen() const { return _frozen; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    std::optional<BoneInfo> findBone(std::string_view name) const;

    // Leaves out the slots that lie off the screen.
    void setCheckOutside(bool check) { _checkOutside = check; }
    void setDebugBonesEnabled(bool enabled) { _debugBones = enabled; }
    void setDebugSlotsEnabled(bool enabled) { _debugSlots = enabled; }
    // A label with the frame number of the animation, at 30 frames a second; hidden until shown.
    Text& getKeyFrameLabel();
    void showKeyFrame(bool show);
    void setShowKeyFramePos(Vec2 position);

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    struct Entry {
        std::string name;
        const SkeletonData::Animation* animation;
        bool loop;
        float delay = 0;
        double time = 0;  // Within the pass.
        size_t nextEvent = 0;
    };

    Entry makeEntry(std::string_view name, bool loop) const;
    void begin(Entry entry);
    void finish();
    void advance(double seconds);
    double advanceCurrent(double seconds);
    void applyPose();
    void report(AnimEventType type, std::string name = {});
    const std::vector<Affine>& boneTransforms() const;
    void drawSlot(Canvas& canvas, const DrawContext& context, size_t index) const;
    void drawBones(Canvas& canvas, const DrawContext& context) const;

    SkeletonRef _data;
    std::vector<SkeletonData::Pose> _poses;
    std::vector<float> _alphas;
    mutable std::vector<Affine> _transforms;  // Empty when the poses have changed.
    std::optional<Entry> _current;
    std::deque<Entry> _queued;
    std::vector<AnimEvent> _reports;
    Callback<const AnimEvent&> _listener;
    Text* _keyFrameLabel = nullptr;
    float _timeScale = 1;
    bool _frozen = false;
    bool _checkOutside = false;
    bool _debugBones = false;
    bool _debugSlots = false;
};

}  // namespace cloudstep
