// The windows of the campaign.
#pragma once

#include <optional>

#include "game/base/fuben_ids.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct ChapterMapArgs {
    ChapterId jumpChapterId = {};
};
// The chapter map takes its arguments as an update too; this one says that a chapter has been finished.
struct NewChapter {};
inline constexpr Window<ChapterMapArgs> sys_fuben{"sys_fuben"};

// What the stage map's hand points at.
struct StageJump {
    enum class Target { level = 1, treasure };

    LevelId levelId = {};
    Target typed = Target::level;
};
struct StageMapArgs {
    ChapterId chapterId = {};
    std::optional<StageJump> jumpData = {};
};
inline constexpr Window<StageMapArgs> sys_fuben_info{"sys_fuben_info"};

struct CheckpointArgs {
    LevelId levelId = {};
    bool sweepOnly = false;
};
inline constexpr Window<CheckpointArgs> pop_fuben_checkpoint{"pop_fuben_checkpoint"};

struct SweepArgs {
    LevelId levelId = {};
};
inline constexpr Window<SweepArgs> pop_fuben_quick{"pop_fuben_quick"};

// A level's treasure, or without a level the chapter's star box `idx`, counted from 1.
struct BoxRewardArgs {
    ChapterId chapterId = {};
    LevelId levelId = {};
    int idx = 0;
    bool isGet = false;
    bool isReach = false;
};
inline constexpr Window<BoxRewardArgs> pop_box_reward{"pop_box_reward"};

struct ChapterStoryArgs {
    ChapterId chapterId = {};
    Callback<> cbk = {};  // Runs when the closing story has gone.
};
inline constexpr Window<ChapterStoryArgs> pop_chapter_preface{"pop_chapter_preface"};
inline constexpr Window<ChapterStoryArgs> pop_chapter_over{"pop_chapter_over"};

struct LittleStageArgs {
    int id = 0;
};
inline constexpr Window<LittleStageArgs> pop_xiao_wu{"pop_xiao_wu"};

inline constexpr Window<> sys_fuben_illustrated{"sys_fuben_illustrated"};
inline constexpr Window<> pop_fuben_xxrank{"pop_fuben_xxrank"};

struct ScriptedStoryArgs {
    Callback<> onTapped = {};
};
// Its update.
enum class ScriptedStep { step1, step2 };
inline constexpr Window<ScriptedStoryArgs> pop_fuben_juqing_1_3{"pop_fuben_juqing_1_3"};

}  // namespace cloudstep
