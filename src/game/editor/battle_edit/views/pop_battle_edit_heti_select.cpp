// The combined-skill picker: the animations of res/anim/heti without their back and front layers, one previewed.
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/name_picker.h"
#include "ui/components/armature_heti.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The background and front layers belong to the animation of the same name without them.
bool isLayer(const std::string& name) {
    // The marks count anywhere in the name, so "a_bg_2" is left out as well as "a_bg".
    return name.find("_bg") != std::string::npos || name.find("_tx") != std::string::npos;
}

class PopBattleEditHeTiSelect : public View<HeTiSelectArgs> {
    void initWidget() override {
        std::vector<std::string> names;
        for (std::string& name : battle_edit::listResourceFolder(ArmatureHeTi::kFolder)) {
            if (!isLayer(name)) names.push_back(std::move(name));
        }
        // The picker reports rows by index, and titles are read back from it by the same index.
        _picker.emplace(child<ListView>("listModels"), widget("pnlItem"), std::move(names),
                        guard([this](std::size_t index) { choose(index); }));
    }

    void initEventFunc() override {
        onClick("btnConfirm", [this] { answer(); });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        // A click on the row already chosen must not restart its preview.
        if (_picker->chosen() == index) return;
        _picker->mark(index);
        Node& node = widget("nodeModel");
        // The old preview's nodes go first, or two animations would stand in the same place.
        node.removeAllChildren();
        _preview.emplace(_picker->title(index), node);
        _preview->play("skill_fit", true);
    }

    void answer() {
        // The choice is read out before the popup closes, and the callback runs after closing.
        // With no row chosen it is empty, which the caller takes as removing its id.
        const std::optional<std::string> choice = _picker->chosenTitle();
        close();
        args().onPick(choice);
    }

    std::optional<battle_edit::NamePicker> _picker;
    std::optional<ArmatureHeTi> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_heti_select, PopBattleEditHeTiSelect, {.desc = "选择合体", .wtype = VC::POPUP})

}  // namespace cloudstep
