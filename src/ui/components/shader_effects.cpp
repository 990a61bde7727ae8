/*
 * Applies visual effects by setting a node's render properties at once or by running actions that
 * change them over time.
 */
#include "ui/components/shader_effects.h"

#include "engine/scene/sprite.h"
#include "platform/fault.h"

namespace cloudstep::shader {
namespace {

constexpr Color kFrost{150, 215, 255, 210};
constexpr float kFrostGrey = 0.35F;
constexpr int kUvTag = 0x5556;

}  // namespace

void createFrozen(Node& node) {
    node.setGrayAmount(kFrostGrey);
    node.setDye(kFrost);
}

void createGray(Node& node) {
    node.setGrayAmount(1);
}

void createGray2Color(Node& node, double seconds) {
    node.setGrayAmount(1);
    node.runAction(act::grayTo(seconds, 0));
}

void createColor2Gray(Node& node, double seconds) {
    // Starts from the node's present grey, whereas createGray2Color() first sets it to full.
    node.runAction(act::grayTo(seconds, 1));
}

void createUV(Sprite& sprite, double seconds, int direction) {
    // Ends an earlier scroll, or both would write the offset in turn.
    sprite.stopActionByTag(kUvTag);
    const Vec2 way = direction == 0 ? Vec2{1, 0} : Vec2{0, 1};
    // The lower bound keeps a zero or negative time from giving an empty tween to repeat.
    sprite.runAction(act::repeatForever(act::tween(std::max(seconds, 0.01), sprite.guard([&sprite, way](float t) {
                         sprite.setUvOffset(way * t);
                     }))),
                     kUvTag);
}

void createAlpha(Node& node, Node& mask) {
    if (mask.getParent() != &node) fail("a mask must be a child of the node it cuts");
    node.setAlphaMask(&mask);
}

void createMoveAlpha(Node& node, Node& mask) {
    createAlpha(node, mask);
}

}  // namespace cloudstep::shader
