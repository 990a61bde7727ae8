/*
 * Adds up the time between updates and moves one sprite to the next frame once a frame's time has
 * gathered, carrying the remainder over.
 */
#include "ui/components/sprite_frame_animation.h"

#include "engine/scene/motion.h"
#include "platform/fault.h"

namespace cloudstep {

SpriteFrameAnimation::SpriteFrameAnimation(std::vector<FrameRef> frames, float secondsPerFrame, bool loop)
    : _frames(std::move(frames)), _sprite(addPart<Sprite>()), _secondsPerFrame(secondsPerFrame), _loop(loop) {
    if (_frames.empty()) fail("a frame animation needs at least one frame");
    _sprite.setAnchorPoint(anchor::bottomLeft);
    _sprite.setSpriteFrame(_frames.front());
    setContentSize(_sprite.getContentSize());
    setCascadeColorEnabled(true);
    scheduleUpdate();
}

void SpriteFrameAnimation::update(float seconds) {
    _gathered += seconds;
    if (_gathered + act::kTimeTolerance < _secondsPerFrame) return;
    _gathered -= _secondsPerFrame;
    _index = (_index + 1) % _frames.size();
    // With three frames the index runs 0, 1, 2, 0, and without looping the updates end on that
    // return to 0.
    if (_index == 0 && !_loop) unscheduleUpdate();
    _sprite.setSpriteFrame(_frames[_index]);
}

}  // namespace cloudstep
