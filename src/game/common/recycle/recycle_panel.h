// The recycle tab that the screens of equipment, daofa, disciples, exclusive equipment and runes embed, and what they
// share with the recycling. The recycling reads the goods of all those screens, so it stands above them: it makes the
// tab and sells through `service<RecycleHooks>()`, which it fills in from install().
//
// The tab fills an empty panel of the screen, which shows and hides that panel and keeps the counter, the filter
// buttons and any notice for an empty list:
//
//     <Panel name="pnlRecycle" grow="1" width="fill" visible="false"/>
//
//     _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::equip);   // in initWidget()
//     _recycle->cleanRedDot();                                                     // when the tab is chosen
//     const size_t rows = _recycle->refresh({.subType = slot});                    // then, and at every change
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/common/recycle/recycle_const.h"
#include "pb/recycle.h"
#include "runtime/model_base.h"

namespace cloudstep {

class Widget;

// Equipment goes by sub type; daofa and runes go by quality. What is left out does not filter.
struct RecycleFilter {
    std::optional<int> subType = {};
    std::optional<std::vector<int>> qualities = {};
};

class RecyclePanel : public Node {
public:
    static RecyclePanel& create(Widget& panel, RecycleConst::ItemType kind);

    // Gathers the rows anew and gives their number.
    virtual size_t refresh(const RecycleFilter& filter = {}) = 0;
    virtual size_t size() const = 0;
    virtual void cleanRedDot() const = 0;
};

struct RecycleHooks {
    std::function<RecyclePanel&(Widget& panel, RecycleConst::ItemType kind)> createTab;
    std::function<void(const M_Recycle::Sale& sale)> selling = [](const M_Recycle::Sale&) {};
};

// What recycling tells the screens.
class RecycleNews : public ModelBase {
public:
    // Something was given up: what the screens list has changed.
    Event<> UPDATE_UI;
};

}  // namespace cloudstep
