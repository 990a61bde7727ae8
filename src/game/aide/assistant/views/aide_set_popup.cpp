/*
 * Makes the rows once when the popup is set up, then refills those same rows from the play's
 * configuration whenever records are stored. A row's button leads either to the window of the one
 * play with its own settings or to the shared sweep settings.
 */
#include "game/aide/assistant/views/aide_set_popup.h"

#include "engine/widgets/list_view.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// The list name is kept as a view, so its text must outlive the popup.
AideSetPopup::AideSetPopup(int tab, std::string_view listName, int ownPlay, std::function<void()> openOwn)
    : _tab(tab), _listName(listName), _ownPlay(ownPlay), _openOwn(std::move(openOwn)) {}

void AideSetPopup::initWidget() {
    auto& list = child<ListView>(_listName);
    for (const AideRow* play : AideModel::getConfs(_tab)) {
        if (!play->isSet) continue;
        Widget& row = list.pushBackClone(widget("pnlItem"));
        _rows.emplace_back(play, row);
        onClick(row, "btnSet", [this, id = play->id] { openSettings(id); });
    }
}

void AideSetPopup::initEventFunc() {
    refreshOn(model<AideModel>().EVENT_UPDATE_SCHEME);
}

void AideSetPopup::redraw() {
    for (const auto& [play, row] : _rows) {
        if (Widget* shown = row.get()) fill(*shown, *play);
    }
}

void AideSetPopup::openSettings(int playId) {
    if (playId == _ownPlay) {
        _openOwn();
        return close();
    }
    viewMgr().showUI(pop_aide_sweep_set, {.id = playId});
}

}  // namespace cloudstep
