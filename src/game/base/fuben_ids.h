// The ids of the campaign, which look alike: chapter 3000 holds level 3001.
#pragma once

#include "platform/strong_id.h"

namespace cloudstep {

// A row of level_chapter_conf.
using ChapterId = StrongId<struct ChapterIdTag, int>;
// A row of level_game_conf.
using LevelId = StrongId<struct LevelIdTag, int>;

}  // namespace cloudstep
