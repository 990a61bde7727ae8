// An effect from res/anim/effect, centred on its position. By default it removes itself when its animation ends.
#pragma once

#include "ui/components/spine.h"

namespace cloudstep {

class Effect : public Spine {
public:
    static constexpr std::string_view kFolder = "res/anim/effect";
    static constexpr int kDefaultId = 1001;

    static void preload(const SpineId& id, Callback<> onLoaded = {}, bool preLoadImg = true);
    static void releaseLoad(const SpineId& id);

    // `onEnd` is called whenever an animation ends, after the removal if there is one.
    explicit Effect(const SpineId& id, bool autoRemove = true, Callback<> onEnd = {});

    // Looping turns the removal off.
    void play(std::string_view name = "effect", bool loop = false, std::optional<float> delay = {}) override;
    void stop() override { stop(true); }
    void stop(bool remove);

private:
    void animationEnded();

    Callback<> _onEnd;
    bool _removeOnEnd;
};

}  // namespace cloudstep
