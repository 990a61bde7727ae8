/*
 * Adds an image that swings without end between the given point and one offset by (10, -30).
 */
#include "game/common/widgets/pointing_hand.h"

#include "engine/widgets/image.h"

namespace cloudstep {

Image& addPointingHand(Node& parent, Vec2 position) {
    constexpr int kAboveAll = 9999;
    constexpr Vec2 kBob{10, -30};
    Image& hand =
        parent.addChild(std::make_unique<Image>("res/csbimages/guide/unpack/xinshouyindao_0031.png"), kAboveAll);
    hand.setName("imgHand");
    hand.setFloating();
    hand.setScale(0.7F);
    hand.setAnchorPoint(anchor::top);
    hand.setPosition(position);
    // Both moves aim at fixed points, so a later setPosition is overridden by the running action.
    hand.runAction(act::repeatForever(act::sequence(act::moveTo(0.4, position + kBob), act::moveTo(0.4, position))));
    return hand;
}

}  // namespace cloudstep
