// A legend disciple's painting seen through the soft mask of the legend pages, and as a dark figure while the
// disciple is still unbeaten.
#pragma once

#include "engine/widgets/image.h"
#include "ui/components/shader_effects.h"

namespace cloudstep::legend {

inline constexpr auto kPaintingMask = "res/csbimages/unpack/legend/zhengshenliezhuan_0047.png";
inline constexpr Color kSilhouette{12, 14, 22};

// Cuts the painting once, the mask's soft edge `spread` times the painting's box; a painting cut before keeps its
// mask.
inline void maskPainting(Image& painting, float spread = 1) {
    if (painting.getAlphaMask()) return;
    Image& mask = painting.add<Image>(kPaintingMask);
    const Size box = painting.getContentSize() * spread;
    const Size own = mask.getContentSize();
    mask.setAnchorPoint({0.5F, 0.5F});
    mask.setPosition(painting.getContentSize().center());
    if (own.width > 0 && own.height > 0) mask.setScale(box.width / own.width, box.height / own.height);
    shader::createAlpha(painting, mask);
}

// The figure fills the mask's core, so that only its outline fades.
inline void silhouette(Image& painting) {
    maskPainting(painting, 1.5F);
    painting.setColor(kSilhouette);
}

}  // namespace cloudstep::legend
