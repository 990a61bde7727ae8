// The effect picker: the effects of res/anim/effect, the chosen one playing in a preview.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/name_picker.h"
#include "game/editor/battle_edit/views/preview.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets one effect be picked by name, by tapping its row or by searching, and plays it. Both ways
// go through choose(), which marks the row in _picker and swaps the preview. Confirm closes the
// window and hands back the marked name; Cancel closes it without a callback.
class PopBattleEditEffectSelect : public View<EffectSelectArgs> {
    void initWidget() override {
        // Built here because it fills the list at once. No row is marked yet, so Confirm straight
        // away hands back nothing.
        _picker.emplace(child<ListView>("listEffect"), widget("pnlItem"),
                        battle_edit::listResourceFolder(Effect::kFolder),
                        guard([this](std::size_t index) { choose(index); }));
        // The centre of the preview, where an effect is placed.
        widget("nodeEffect").add<Image>("res/images/battle/cross.png");
    }

    void initEventFunc() override {
        onClick("btnSearch", [this] { search(); });
        onClick("btnConfirm", [this] { answer(); });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        _picker->mark(index);
        // Empty before the first choice. Later the old effect has to go, or the two would play on
        // top of each other.
        if (Effect* shown = _preview.get()) shown->removeFromParent();
        auto effect = std::make_unique<Effect>(_picker->title(index), false);
        battle_edit::playLooping(*effect, "effect");
        _preview = widget("nodeEffect").addChild(std::move(effect), 1);
    }

    // Whole names only.
    void search() {
        const std::string typed = child<EditBox>("editSearch").getText();
        if (typed.empty()) return viewMgr().showTip("请先输入要搜索的特效id!");
        // The whole title must be equal, case included: "fire" does not find "fire_1". A miss
        // leaves the earlier choice as it was.
        const std::optional<std::size_t> index = _picker->indexOf(typed);
        if (!index) return viewMgr().showTip("没找到特效:" + typed);
        choose(*index);
        _picker->jumpTo(*index);
    }

    void answer() {
        // Taken before closing, while the picker still holds the choice.
        const std::optional<std::string> choice = _picker->chosenTitle();
        close();
        args().onPick(choice);
    }

    std::optional<battle_edit::NamePicker> _picker;
    // The node owns the effect; this only remembers which one to remove.
    Weak<Effect> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_effect_select, PopBattleEditEffectSelect, {.desc = "选择特效", .wtype = VC::POPUP})

}  // namespace cloudstep
