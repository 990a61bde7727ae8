// The recycle tab of the bag screens: what may be given up, what each piece returns, and the buttons that do it.
// The screens reach it as a RecyclePanel (game/common/recycle/recycle_panel.h).
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/roster/recycle/recycle_list.h"
#include "ui/components/list_of.h"

namespace cloudstep {

class Widget;
struct RecyclePreview;

class RecycleTab : public RecyclePanel {
public:
    static RecycleTab& create(Widget& panel, RecycleConst::ItemType kind);

    // Gathers the rows anew and gives their number.
    size_t refresh(const RecycleFilter& filter = {}) override;
    size_t size() const override { return _rows.size(); }
    void cleanRedDot() const override;

private:
    RecycleTab(Widget& layout, RecycleConst::ItemType kind);

    void bind();
    void fillRow(TableViewCell& cell, const RecycleRow& row);
    void clickRecycle(const RecycleRow& row) const;
    void clickAutoRecycle() const;
    void eventTipGoodsList(const RecyclePreview& preview) const;
    void setBtnState();

    Weak<Widget> _layout;
    RecycleConst::ItemType _kind;
    ListOf<RecycleRow> _rows;
};

}  // namespace cloudstep
