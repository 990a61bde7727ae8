// The kinds of task list.
#pragma once

namespace cloudstep {

enum class TaskType {
    CANZHUANG = 1,           // fragment raid awards
    XINFA = 2,               // xinfa collection
    XUANJING = 3,            // homeland level-up
    MRRW = 4,                // daily tasks
    SXCJ = 5,                // achievements
    DMFL = 6,                // alliance salary
    ZIWEI = 7,               // Ziwei palace shop
    NUMBER_ONE = 8,          // Penglai and god-grid shops
    ExpeditionTreasure = 9,  // trade treasure, which also unlocks head frames
    TIC = 10,                // board duel shop
    CHENGXIAN = 11,          // road to immortality; arrives only by pushes
};

}  // namespace cloudstep
