// The effect picker: the effects of res/anim/effect, the chosen one playing in a preview.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::kChosenTitle;
using battle_edit::kOtherTitle;

class PopBattleEditEffectSelect : public View<EffectSelectArgs> {
    void initWidget() override {
        _names = battle_edit::listResourceFolder(Effect::kFolder);
        ListView& list = child<ListView>("listEffect");
        for (std::size_t i = 0; i < _names.size(); ++i) {
            Button& item = button(list.pushBackClone(widget("pnlItem")), "btnItem");
            item.setTitleText(_names[i]);
            item.setTitleColor(kOtherTitle);
            onClick(item, [this, i] { choose(i); });
        }
        // The centre of the preview, where an effect is placed.
        widget("nodeEffect").add<Image>("res/images/battle/cross.png");
    }

    void initEventFunc() override {
        onClick("btnSearch", [this] { search(); });
        onClick("btnConfirm", [this] { answer(); });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        _chosen = index;
        const std::vector<Widget*> rows = child<ListView>("listEffect").getItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            button(*rows[i], "btnItem").setTitleColor(i == index ? kChosenTitle : kOtherTitle);
        }
        if (Effect* shown = _preview.get()) shown->removeFromParent();
        auto effect = std::make_unique<Effect>(_names[index], false);
        battle_edit::playLooping(*effect, "effect");
        _preview = widget("nodeEffect").addChild(std::move(effect), 1);
    }

    // Whole names only.
    void search() {
        const std::string typed = child<EditBox>("editSearch").getText();
        if (typed.empty()) return viewMgr().showTip("请先输入要搜索的特效id!");
        const auto found = std::find(_names.begin(), _names.end(), typed);
        if (found == _names.end()) return viewMgr().showTip("没找到特效:" + typed);
        const auto index = static_cast<std::size_t>(found - _names.begin());
        choose(index);
        child<ListView>("listEffect").jumpToLine(static_cast<int>(index));
    }

    void answer() {
        const std::optional<std::string> choice =
            _chosen ? std::optional(_names[*_chosen]) : std::optional<std::string>();
        close();
        args().onPick(choice);
    }

    std::vector<std::string> _names;
    std::optional<std::size_t> _chosen;
    Weak<Effect> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_effect_select, PopBattleEditEffectSelect, {.desc = "选择特效", .wtype = VC::POPUP})

}  // namespace cloudstep
