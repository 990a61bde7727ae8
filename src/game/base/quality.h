// Quality, 1 to 6: its words, colours and frames. 0 reads as 1, and anything above 6 as 6.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace cloudstep {

inline constexpr int kMaxQuality = 6;

std::string_view QualityToWord(std::int64_t quality);

// For outlined text, and for text on a dark ground. The "16" forms are for rich-text markup: "#5FCD0E".
Color getColorByQuality(std::int64_t quality);
std::string_view getQuality16Color(std::int64_t quality);
// For plain text on a light ground.
Color QualityNoOutlineColor(std::int64_t quality);
std::string_view QualityNoOutline16Color(std::int64_t quality);

// The frame behind an item, and behind a head.
std::string getGoodBgByQuality(std::int64_t quality);
std::string getHeadBgQuality(std::int64_t quality);
// The tag that names the quality, plain and on a coloured ground.
std::string getQualityTag(std::int64_t quality);
std::string ImgQualityTagNotBlank(std::int64_t quality);
// The ground of a level or refine badge.
std::string ImgQualityRfnBg(std::int64_t quality);

}  // namespace cloudstep
