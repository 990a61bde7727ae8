// A character model from res/anim/model. Its feet stand on its position and it faces right.
#pragma once

#include "ui/components/spine.h"

namespace cloudstep {

struct ArmatureConfig {
    Size size;  // The model's box, for placing things above it.
    float scale = 1;
    std::vector<std::string> actions;
};

class Armature : public Spine {
public:
    // Which folder the skeleton comes from, and which table its configuration.
    enum class Kind { Model, HeTi };

    static constexpr std::string_view kFolder = "res/anim/model";
    static constexpr int kDefaultId = 400101;

    static void preload(const SpineId& id, Callback<> onLoaded = {}, bool preLoadImg = true);
    static void releaseLoad(const SpineId& id);
    // The table's row "default" stands in for a missing row and for the fields that a row lacks.
    static ArmatureConfig GetConfigInfoById(const SpineId& id, Kind kind = Kind::Model);

    explicit Armature(const SpineId& id, Kind kind = Kind::Model);

    Size getSize() const { return _size; }
    void play(std::string_view name, bool loop = false, std::optional<float> delay = {}) override;
    Text& showId(Color color = Color::green) override;

private:
    Size _size;
};

}  // namespace cloudstep
