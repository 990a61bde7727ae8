// What the windows of exclusive equipment and of the qilings draw alike.
#pragma once

#include <string_view>

#include "game/roster/exclusive/exclusive_rules.h"

namespace cloudstep {

class Widget;

// The label of an attribute is named `prefix` and its `enumName`. Null where the layout has none.
Widget* findAttrWidget(const Widget& parent, std::string_view prefix, int attrType);
void showExclusiveAttrs(const Widget& parent, std::string_view prefix, const ExclusiveAttrs& attrs);

// Fills the part "equip/recast_compare". At the highest level its after panel is hidden.
void showRecastStep(const Widget& parent, const RecastResult& step);
// Fills the part "equip/exclusive_title".
void showExclusiveTitle(const Widget& parent, GoodsId equipId);
// Fills the star row "pnlStars": one star a recast level.
void showRecastStars(const Widget& parent, GoodsId equipId, std::int64_t recastLv);

}  // namespace cloudstep
