// The animation of a combined skill: a main part from res/anim/heti, with a back and a front part where they exist.
// It is no node; the parts belong to the parent they were made in.
#pragma once

#include "ui/components/armature.h"

namespace cloudstep {

class ArmatureHeTi {
public:
    static constexpr std::string_view kFolder = "res/anim/heti";

    // Only the main part is waited for.
    static void preload(const SpineId& id, Callback<> onLoaded = {}, bool preLoadImg = true);
    static void releaseLoad(const SpineId& id);
    static bool isExist(const SpineId& id);
    static ArmatureConfig GetConfigInfoById(const SpineId& id);

    // Adds back, main and front in that order; give them z-orders to put other nodes between them.
    ArmatureHeTi(const SpineId& id, Node& parent);

    void play(std::string_view name = "skill_fit", bool loop = false);
    void stop(bool remove = true);

    Weak<Armature> bg;
    Weak<Armature> main;
    Weak<Armature> pre;
};

}  // namespace cloudstep
