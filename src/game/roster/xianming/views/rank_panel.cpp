/*
 * Looks up the config row of one rank and writes its three attribute values, its optional fourth
 * line and its icon into widgets whose names are built from the letter, so one routine serves both
 * sides of a comparison.
 */
#include "game/roster/xianming/views/rank_panel.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"

namespace cloudstep {

void fillRankPanel(Widget& panel, char letter, std::int64_t rank) {
    const GodNameRow* row = getGodNameConfById(rank);
    for (std::size_t at = 0; at < 3; ++at) {
        // A missing row or a short attribute list gives 0, so no number from an earlier fill stays
        // behind. With letter 'B' and at = 2 the value goes to lblB3.
        const std::int64_t value = row && at < row->addAttrs.size() ? row->addAttrs[at].attrValue : 0;
        text(panel, fmt::format("lbl{}{}", letter, at + 1)).setString(std::to_string(value));
    }
    const bool strength = row && row->againstStre;
    text(panel, fmt::format("lbl{}4", letter)).setVisible(strength);
    text(panel, fmt::format("lblTitle{}4", letter)).setVisible(strength);
    if (strength) text(panel, fmt::format("lbl{}4", letter)).setString(fmt::format("{}段", *row->againstStre));
    const bool named = rank > 0 && row && row->icon;
    image(panel, "imgTitle").setVisible(named);
    panel.get("txtNoName").setVisible(!named);
    if (named) image(panel, "imgTitle").loadTexture(iconMgr::getXianMingIcon(row->icon));
}

}  // namespace cloudstep
