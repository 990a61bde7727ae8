/*
 * Samples animation channels and looks up bones, animations and images in parsed skeleton data.
 * The lookups for bones and animations hand out an index or a pointer into the data's own
 * containers, so a result holds while those stay unchanged. A slot that states no size takes its
 * box from the frame that bindImages() sets.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/render/image_cache.h"

namespace cloudstep {

Rect SkeletonData::Slot::box() const {
    const Size extent = size.value_or(frame ? frame->size : Size{});
    return {-extent.at(anchor), extent};
}

float SkeletonData::Channel::valueAt(float time) const {
    // upper_bound passes keys of equal time, so the later of two at one time wins and the divisor
    // below stays above zero. The list must not be empty. Halfway from 10 to 20, a linear arrival
    // gives 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, next->arrival((time - last.time) / (next->time - last.time)));
}

int SkeletonData::findBone(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    if (const auto exact = animations.find(name); exact != animations.end()) return &exact->second;
    const Animation* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [pattern, animation] : animations) {
        // For "walk_fast", "walk_*" beats "walk*" by its length, and a bare "*" catches what
        // nothing longer fits.
        if (pattern.size() <= bestLength || !pattern.ends_with('*')) continue;
        if (name.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1))) {
            best = &animation;
            bestLength = pattern.size();
        }
    }
    return best;
}

std::vector<std::string> SkeletonData::imagePaths() const {
    std::vector<std::string> paths;
    for (const Slot& slot : slots) {
        if (!slot.image.empty() && std::ranges::find(paths, slot.image) == paths.end()) paths.push_back(slot.image);
    }
    return paths;
}

void SkeletonData::bindImages() {
    for (Slot& slot : slots) {
        if (slot.shape == Slot::Shape::Image) slot.frame = images().frame(slot.image);
    }
}

}  // namespace cloudstep
