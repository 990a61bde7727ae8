// What a feature that shows a stage of the ten-formations tower asks of the tower, which stands above it and fills
// this in from install():
//
//     service<TowerNames>().ofLevelNum(chapter, levelNum)   // the name of the chapter that holds that stage
#pragma once

#include <functional>
#include <string>

namespace cloudstep {

struct TowerNames {
    static constexpr std::string_view kDefault = "大散关";

    // By the stage's count within its chapter, from 1.
    std::function<std::string(int chapter, int levelNum)> ofLevelNum = [](int, int) { return std::string(kDefault); };
    // By the stage's place in the chapter's order of stages.
    std::function<std::string(int chapter, int stageIdx)> ofStage = [](int, int) { return std::string(kDefault); };
};

}  // namespace cloudstep
