// The base of the animated figures and effects: a skeleton found by its id, with listeners for its events.
// Events arrive one step after they happen, and "End" arrives even when the skeleton or the animation is missing.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_event.h"
#include "ui/components/spine_id.h"

namespace cloudstep {

class Skeleton;
class Text;

class Spine : public Node {
public:
    using Listener = Callback<const AnimEvent&>;
    using EventTypes = std::vector<AnimEventType>;

    // Always calls back, also when the skeleton is missing.
    static void preload(const SpineId& id, std::string_view folder, Callback<> onLoaded, bool preLoadImg = true);
    static void releaseLoad(const SpineId& id, std::string_view folder);

    // The default skeleton's id when the one asked for was missing.
    const SpineId& getId() const { return _id; }
    Skeleton& getSkeleton() const { return *_skeleton; }

    // With a delay it is queued behind the current animation instead of replacing it.
    virtual void play(std::string_view name, bool loop = false, std::optional<float> delay = {});
    virtual void stop() { clearTracks(); }
    void clearTracks();
    bool isLoop() const { return _loop; }
    bool hasAnimation(std::string_view name) const;
    // Empty when nothing is playing.
    std::string_view getAnimation() const;

    // Adds a handler for these types only.
    void registerCbk(const EventTypes& types, const Listener& handler);
    // Every play callback hears every type that any of them asked for (none named: all four). The handlers registered
    // for those types are dropped, so an effect with a play callback for End no longer removes itself.
    // Returns the handle for delPlayCallback().
    int addPlayCallback(Listener callback, const EventTypes& types = {});
    void delPlayCallback(int handle);

    void setGray(bool gray) { setGrayAmount(gray ? 1.F : 0.F); }
    void setFlip(bool flip);
    bool isFlip() const { return getScaleX() < 0; }
    virtual Text& showId(Color color = Color::green);
    // No animation time passes while the node is hidden.
    void setVisible(bool visible) override;
    // These hold the animation; the node's actions go on.
    void pause() override;
    void resume() override;
    void setTimeScale(float scale);
    void setCheckOutside(bool check);

    // Logs an error when there is no such bone; ask hasBone() where that is to be expected.
    std::optional<BoneInfo> getBoneInfo(std::string_view bone) const;
    bool hasBone(std::string_view bone) const;
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    void setDebugSlotsEnabled(bool enabled);
    void setDebugBonesEnabled(bool enabled);
    void showKeyFrame(bool show);
    void setShowKeyFramePos(Vec2 position);
    Text& getKeyFrameLabel();
    // The key-frame label shows from the next play on, except during these animations.
    void setShowFrameIgnoreActions(std::vector<std::string> actions) { _frameIgnoreActions = std::move(actions); }

protected:
    Spine(const SpineId& id, std::string_view folder, const SpineId& defaultId, std::string_view defaultFolder);

private:
    struct Handler {
        AnimEventType type;
        Listener listener;
    };
    struct PlayCallback {
        int handle;
        Listener listener;
    };

    std::unique_ptr<Skeleton> createSkeleton(std::string_view folder) const;
    void dispatch(const AnimEvent& event);
    void dispatchToPlayCallbacks(const AnimEvent& event);

    SpineId _id;
    Skeleton* _skeleton = nullptr;
    Weak<Text> _idText;
    std::vector<Handler> _handlers;
    std::vector<PlayCallback> _playCallbacks;
    EventTypes _playTypes;
    std::optional<std::vector<std::string>> _frameIgnoreActions;
    int _lastHandle = 0;
    bool _loop = false;
};

}  // namespace cloudstep
