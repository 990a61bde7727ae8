// The combined-skill picker: the animations of res/anim/heti without their back and front layers, one previewed.
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "ui/components/armature_heti.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::kChosenTitle;
using battle_edit::kOtherTitle;

// The background and front layers belong to the animation of the same name without them.
bool isLayer(const std::string& name) {
    return name.find("_bg") != std::string::npos || name.find("_tx") != std::string::npos;
}

class PopBattleEditHeTiSelect : public View<HeTiSelectArgs> {
    void initWidget() override {
        for (std::string& name : battle_edit::listResourceFolder(ArmatureHeTi::kFolder)) {
            if (!isLayer(name)) _names.push_back(std::move(name));
        }
        ListView& list = child<ListView>("listModels");
        for (std::size_t i = 0; i < _names.size(); ++i) {
            Button& item = button(list.pushBackClone(widget("pnlItem")), "btnItem");
            item.setTitleText(_names[i]);
            item.setTitleColor(kOtherTitle);
            onClick(item, [this, i] { choose(i); });
        }
    }

    void initEventFunc() override {
        onClick("btnConfirm", [this] { answer(); });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        if (_chosen == index) return;
        const std::vector<Widget*> rows = child<ListView>("listModels").getItems();
        if (_chosen) button(*rows[*_chosen], "btnItem").setTitleColor(kOtherTitle);
        button(*rows[index], "btnItem").setTitleColor(kChosenTitle);
        _chosen = index;
        Node& node = widget("nodeModel");
        node.removeAllChildren();
        _preview.emplace(_names[index], node);
        _preview->play("skill_fit", true);
    }

    void answer() {
        const std::optional<std::string> choice =
            _chosen ? std::optional(_names[*_chosen]) : std::optional<std::string>();
        close();
        args().onPick(choice);
    }

    std::vector<std::string> _names;
    std::optional<std::size_t> _chosen;
    std::optional<ArmatureHeTi> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_heti_select, PopBattleEditHeTiSelect, {.desc = "选择合体", .wtype = VC::POPUP})

}  // namespace cloudstep
