// The columns of show buttons that the editor and the player list their shows in, eleven to a column over a
// horizontal list; the chosen show's title is red.
#pragma once

#include <fmt/ranges.h>

#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_store.h"
#include "ui/lookup.h"

namespace cloudstep::battle_edit {

inline constexpr Color kChosenTitle{200, 0, 0};
inline constexpr Color kOtherTitle{65, 65, 69};

class SkillColumns : public Owner {
public:
    // `onPick` must be guarded by the window; `column` is the template of one column.
    SkillColumns(ListView& list, const Widget& column, Callback<int> onPick)
        : _list(list), _column(column), _onPick(std::move(onPick)) {}

    void build(const BattleCfg& store) {
        _groups = store.getCfgByGroup(MAIN_ITEM_COUNT_PER_COLUMN);
        _list.removeAllItems();
        for (const std::vector<int>& group : _groups) {
            Widget& column = _list.pushBackClone(_column);
            for (int i = 1; i <= MAIN_ITEM_COUNT_PER_COLUMN; ++i) {
                Button& button = child<Button>(column, fmt::format("btnItem{}", i));
                const bool used = i <= static_cast<int>(group.size());
                button.setVisible(used);
                if (!used) continue;
                const int id = group[static_cast<std::size_t>(i - 1)];
                const Json* show = store.getSkillInfoById(id);
                button.setTitleText(show && (*show)["name"].isString() ? (*show)["name"].asString()
                                                                       : std::to_string(id));
                button.setTitleColor(id == _chosen ? kChosenTitle : kOtherTitle);
                button.setSwallowTouches(false);
                button.setClickFunc(guard([this, id] { _onPick(id); }));
            }
        }
    }

    // Reddens the show's title in every column and greys the others.
    void refreshSelBtn(int id) {
        _chosen = id;
        const std::vector<Widget*> columns = _list.getItems();
        for (std::size_t k = 0; k < columns.size() && k < _groups.size(); ++k) {
            for (std::size_t i = 0; i < _groups[k].size(); ++i) {
                child<Button>(*columns[k], fmt::format("btnItem{}", i + 1))
                    .setTitleColor(_groups[k][i] == id ? kChosenTitle : kOtherTitle);
            }
        }
    }

    // The column that holds the show, from 0.
    std::optional<int> columnOf(int id) const {
        for (std::size_t k = 0; k < _groups.size(); ++k) {
            if (std::find(_groups[k].begin(), _groups[k].end(), id) != _groups[k].end()) return static_cast<int>(k);
        }
        return std::nullopt;
    }

    void jumpTo(int column) {
        const int count = static_cast<int>(_groups.size());
        _list.jumpToPercentHorizontal(count > 1 ? 100.0F * static_cast<float>(column) / (count - 1) : 0);
    }

private:
    ListView& _list;
    const Widget& _column;
    Callback<int> _onPick;
    std::vector<std::vector<int>> _groups;
    int _chosen = 0;
};

}  // namespace cloudstep::battle_edit
