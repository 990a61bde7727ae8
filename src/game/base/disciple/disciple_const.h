// The kinds that the disciple screens and their requests are numbered by.
#pragma once

#include <string_view>

namespace cloudstep {

// The pictures that a model has.
enum class MODEL_ICON_TYPE { HALFBODY = 1, ICON, PAINTING, BTNHEAD, BODY, MODEL, SEARCH_GOD_BODY, BODY_HETI };

// The pages of the detail screen.
enum class DisciplePage { levelUp = 1, breakThrough, training, soulRefine, pills };

namespace DiscipleConst {

// Ordinary and careful training.
enum TrainType : int { TrainTyped1 = 1, TrainTyped2 };

// What the details popup is opened for.
enum class SelectType { soul = 1, disciple, exclusive, fate };

namespace SingleTopbarImagePath {
inline constexpr std::string_view Pill = "res/csbimages/common/danyao_0004.png";
}

}  // namespace DiscipleConst

}  // namespace cloudstep
