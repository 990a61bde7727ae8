// The two popups that list what each level of a xinfa gives.
#include "game/base/fuben_config.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Adds one copy of pnlItem for each level, in rising order because getXinFaTipConf sorts them. The
// caption is a plain function pointer, so the lambdas passed in can't capture anything.
void listLevels(ViewBase& popup, int typeId, std::string (*caption)(int level)) {
    for (const XinFaRow* level : XinFaModel::getXinFaTipConf(typeId)) {
        Widget& row = popup.widget("pnlItem").cloneInto(popup.widget("listView"));
        text(row, "txtName1").setString(caption(level->level));
        row.get<RichText>("txtDes1").setString(level->desc);
    }
}

class PopXinFaEffect : public View<XinFaTypeArgs> {
    void initWidget() override {
        // Level 3 is captioned "心法3重:".
        listLevels(*this, args().typeId, [](int level) { return fillText("心法$1重:", level); });
    }
};

class PopXinFaAllEffect : public View<XinFaLevelsArgs> {
    void initWidget() override {
        // An opener that gives no xinfaId, such as the tap on a xinfa item, gets the type's first
        // level on the card. The collection passes the level it is showing. The list below covers
        // all levels of the type either way.
        const int shown = args().xinfaId ? args().xinfaId : XinFaModel::getFirstXinFaId(args().typeId);
        fillXinFaCard(getUiNode(), config<XinFaRow>().at(shown));
        listLevels(*this, args().typeId,
                   [](int level) { return fillText("心法特效 $1重", getNumberChineseStr(level)); });
    }
};

}  // namespace

VIEW_CLASS(pop_xinfa_effect, PopXinFaEffect, {.desc = "各重特效", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_xinfa_all_effect, PopXinFaAllEffect, {.desc = "心法特效", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
