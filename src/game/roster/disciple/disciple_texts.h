// The words and lines in which windows describe a disciple.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/ids.h"

namespace cloudstep {

struct SkillRow;

// The tag that says what kind of combined skill it is.
std::string combineTypeImage(const SkillRow& skill);

// "零重", "一重", "十二重".
std::string refineLevelName(std::int64_t level);
// The same, but "未培养" at 0.
std::string meridianLevelName(std::int64_t level);

// A fate or a breakthrough gift as rich text: green when the lineup's disciple of that kind has it, else grey.
struct TraitLine {
    int id = 0;
    bool active = false;
    Color color;
    std::string markup;
};
// The active ones first.
std::vector<TraitLine> fateLines(GoodsId goodsId);
std::vector<TraitLine> giftLines(GoodsId goodsId);
// The fate's name in brackets, its condition and what it grants.
std::string fateText(int fateId, Color color);

}  // namespace cloudstep
