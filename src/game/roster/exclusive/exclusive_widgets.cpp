/*
 * Fills shared layout parts with the numbers and names of a piece. Attribute labels are found by a
 * prefix joined to the attribute's enumName, so one routine serves both the before and the after
 * panel. showRecastStep draws each side of a RecastResult through showSide, while the title and
 * the stars are read from the piece's config.
 */
#include "game/roster/exclusive/exclusive_widgets.h"

#include <algorithm>

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/widgets/star_row.h"
#include "runtime/text_format.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

std::string recastTitle(int rowId) {
    return fillText("重铸$1级", config<ExclusiveRecastRow>().at(rowId).recastLv);
}

void showSide(const Widget& side, std::string_view prefix, const ExclusiveAttrs& attrs) {
    // The names of these three base attributes are written even when `attrs` lacks them; the
    // values below come from `attrs` alone.
    for (const int attrType : {AttrId::attackBase, AttrId::defenceBase, AttrId::hpmaxBase}) {
        if (auto* name = dynamic_cast<Text*>(findAttrWidget(side, "name_", attrType))) {
            name->setString(getAttrName(attrType));
        }
    }
    showExclusiveAttrs(side, prefix, attrs);
}

}  // namespace

Widget* findAttrWidget(const Widget& parent, std::string_view prefix, int attrType) {
    const AttrDefineRow* row = config<AttrDefineRow>().find(attrType);
    // Null also stands for an attribute type that isn't in the table. Callers put the result
    // through dynamic_cast, which turns both null and a widget that is no Text into null, so one
    // check covers every case.
    return row ? parent.find(std::string(prefix) + row->enumName) : nullptr;
}

void showExclusiveAttrs(const Widget& parent, std::string_view prefix, const ExclusiveAttrs& attrs) {
    for (const auto& [attrType, value] : attrs) {
        if (auto* label = dynamic_cast<Text*>(findAttrWidget(parent, prefix, attrType))) {
            label->setString(numberText(value));
        }
    }
}

void showRecastStep(const Widget& parent, const RecastResult& step) {
    parent.get<Text>("lblBeforeTitle").setString(recastTitle(step.oldRowId));
    showSide(parent.get("pnlBefore"), "lblA_", step.before);
    parent.get("pnlAfter").setVisible(step.newRowId != 0);
    // Must return before the title is set, since recastTitle would look up row 0. The hidden panel
    // keeps its earlier text.
    if (!step.newRowId) return;
    parent.get<Text>("lblAfterTitle").setString(recastTitle(step.newRowId));
    showSide(parent.get("pnlAfter"), "lblB_", step.after);
}

void showExclusiveTitle(const Widget& parent, GoodsId equipId) {
    const int quality = config<GoodsRow>().at(equipId).quality;
    parent.get<Image>("imgQuality").loadTexture(getQualityTag(quality));
    parent.get<Text>("txtName").setString(getGoodsName(equipId));
    parent.get<Text>("txtName").setTextColor(getColorByQuality(quality));
}

void showRecastStars(const Widget& parent, GoodsId equipId, std::int64_t recastLv) {
    const auto talents = getRecastTalents(equipId);
    // Counts the talents up to the present level: with talents at levels 1 to 5 and recastLv 3,
    // three of five stars are lit, and at level 0 none.
    const auto passed = std::count_if(talents.begin(), talents.end(),
                                      [&](const ExclusiveRecastRow* row) { return row->recastLv <= recastLv; });
    parent.get<StarRow>("pnlStars").setStars(static_cast<int>(passed), static_cast<int>(talents.size()));
}

}  // namespace cloudstep
