// Shows a list of frames in turn, at most one step a frame. Without looping it stops back on the first.
#pragma once

#include "engine/scene/sprite.h"

namespace cloudstep {

class SpriteFrameAnimation : public Node {
public:
    // There must be at least one frame; the first gives the node its size.
    explicit SpriteFrameAnimation(std::vector<FrameRef> frames, float secondsPerFrame = 0.2F, bool loop = true);

    const FrameRef& getShownFrame() const { return _sprite.getSpriteFrame(); }

protected:
    void update(float seconds) override;

private:
    std::vector<FrameRef> _frames;
    Sprite& _sprite;
    float _secondsPerFrame;
    bool _loop;
    size_t _index = 0;
    double _gathered = 0;
};

}  // namespace cloudstep
