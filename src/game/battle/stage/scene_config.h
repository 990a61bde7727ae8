// The table of the effects that bring a battle's background to life.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/config.h"

namespace cloudstep {

struct BattleSceneRow {
    static constexpr auto table = "battle_scene";
    static constexpr int MAX_BG_EFFECT = 5;

    struct LoopingEffect {
        int id = 0;
        std::array<int, 2> rest{0, 0};  // The least and most whole seconds between two loops.
    };

    int id = 0;
    std::vector<LoopingEffect> effects;  // The columns effect1 and time1 onward, up to the first gap.
    std::optional<int> effectAnimal;     // Played once.

    void read(RowReader& r) {
        r("id", id);
        for (int number = 1; number <= MAX_BG_EFFECT; ++number) {
            std::optional<int> effectId;
            r("effect" + std::to_string(number), effectId);
            if (!effectId) break;
            r.optional("time" + std::to_string(number), effects.emplace_back(LoopingEffect{*effectId}).rest);
        }
        r("effectAnimal", effectAnimal);
    }
};

}  // namespace cloudstep
