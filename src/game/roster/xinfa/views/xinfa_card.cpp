/*
 * Fills the parts that xinfa cards share, so popups, collection rows and choice rows present a
 * level alike. A choice row is filled as a card first, then marked with its runner and given its
 * tap handler.
 */
#include "game/roster/xinfa/views/xinfa_card.h"

#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/xinfa_icon.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "ui/components/html_label.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void fillXinFaCard(Widget& card, const XinFaRow& level) {
    showXinFaIcon(image(card, "imgSkill"), level);
    image(card, "imgIcon2").loadTexture(xinfaLevelImage(level));
    text(card, "txtName").setString(level.name);
    if (auto* effect = card.find<RichText>("txtDes")) effect->setString(level.desc);
}

void fillXinFaChoice(Widget& row, const XinFaRow& level) {
    fillXinFaCard(row, level);
    const XinFaModel& xinfa = model<XinFaModel>();
    const bool runs = xinfa.isRunXinfa(level.typeId);
    row.get("imgIcon3").setVisible(runs);
    // Cleared when nobody runs the xinfa, so a reused row can't keep an old name.
    text(row, "txtGoDes").setString(runs ? xinfa.getXinFaGoodName(level.typeId) + "运行中" : "");
    // Captures just the id, so the handler doesn't depend on the level reference.
    row.get("pnlSkill").setClickFunc(row.guard([typeId = level.typeId] {
        viewMgr().showUI(pop_xinfa_des, {.typeId = typeId});
    }));
}

}  // namespace cloudstep
