// The list of a picker popup: a button a name, the chosen one's title red, and the name it hands back.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "ui/lookup.h"

namespace cloudstep::battle_edit {

class NamePicker : public Owner {
public:
    // `row` is the template of a row, whose button is "btnItem"; `onTap` hears the tapped row's index and must be
    // guarded by the window. A picker that plays what is picked keeps the buttons' own click quiet.
    NamePicker(ListView& list, const Widget& row, std::vector<std::string> titles, Callback<std::size_t> onTap,
               bool clickSound = true)
        : _list(list), _titles(std::move(titles)), _onTap(std::move(onTap)) {
        for (std::size_t i = 0; i < _titles.size(); ++i) {
            Button& item = child<Button>(_list.pushBackClone(row), "btnItem");
            item.setTitleText(_titles[i]);
            item.setTitleColor(kOtherTitle);
            item.enableClickSound(clickSound);
            item.setClickFunc(guard([this, i] { _onTap(i); }));
        }
    }

    // Reddens the row's title and greys the others.
    void mark(std::size_t index) {
        _chosen = index;
        const std::vector<Widget*> rows = _list.getItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            child<Button>(*rows[i], "btnItem").setTitleColor(i == index ? kChosenTitle : kOtherTitle);
        }
    }

    void jumpTo(std::size_t index) { _list.jumpToLine(static_cast<int>(index)); }

    std::optional<std::size_t> chosen() const { return _chosen; }
    // The chosen row's title, or nothing when none was chosen.
    std::optional<std::string> chosenTitle() const { return _chosen ? std::optional(_titles[*_chosen]) : std::nullopt; }
    // The row of a title typed whole.
    std::optional<std::size_t> indexOf(std::string_view title) const {
        const auto found = std::ranges::find(_titles, title);
        return found == _titles.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - _titles.begin()));
    }
    bool empty() const { return _titles.empty(); }
    const std::string& title(std::size_t index) const { return _titles[index]; }

private:
    ListView& _list;
    std::vector<std::string> _titles;
    Callback<std::size_t> _onTap;
    std::optional<std::size_t> _chosen;
};

}  // namespace cloudstep::battle_edit
