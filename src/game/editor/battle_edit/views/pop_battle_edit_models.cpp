// The model and action picker: a model of res/anim/model, or only the given one, and one of its actions.
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "ui/components/armature.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::kChosenTitle;
using battle_edit::kOtherTitle;

// Keeps a chosen model and a chosen action, and hands both to the caller on confirm; cancel calls
// nothing. Choosing a model rebuilds the preview and the action list, so an action always belongs
// to the model shown.
class PopBattleEditModels : public View<ModelsArgs> {
    void initWidget() override {
        const bool pickModel = args().mode == ModelPick::selectModel;
        // When only an action is wanted, the list holds just the given model and its panel is
        // hidden, but the same path through chooseModel fills the preview and the actions.
        _models =
            pickModel ? battle_edit::listResourceFolder(Armature::kFolder) : std::vector<std::string>{args().modelId};
        widget("pnlModels").setVisible(pickModel);
        ListView& list = child<ListView>("listModels");
        for (const std::string& name : _models) {
            Button& item = button(list.pushBackClone(widget("pnlItem")), "btnItem");
            item.setTitleText(name);
            // The name is captured by value because the handler outlives this loop.
            onClick(item, [this, name] { chooseModel(name); });
        }
        // Marks the caller's model at once, so confirming straight away returns it.
        chooseModel(args().modelId);
    }

    void initEventFunc() override {
        onClick("btnConfirm", [this] { answer(); });
        onClick("btnCancel", [this] { close(); });
    }

    void chooseModel(const std::string& id) {
        // An empty id is answered as no model, although the preview falls back to the default one.
        _model = id.empty() ? std::optional<std::string>() : std::optional(id);
        // The action of the previous model may not exist in this one.
        _action.reset();
        const std::vector<Widget*> rows = child<ListView>("listModels").getItems();
        // Rows were added in the order of _models, so one index serves both.
        for (std::size_t i = 0; i < rows.size() && i < _models.size(); ++i) {
            button(*rows[i], "btnItem").setTitleColor(_models[i] == id ? kChosenTitle : kOtherTitle);
        }
        // Without a model the default one is shown, and its actions are offered.
        const SpineId shown = id.empty() ? SpineId(Armature::kDefaultId) : SpineId(id);
        Node& node = widget("nodeModel");
        node.removeAllChildren();
        Armature& model = node.add<Armature>(shown);
        battle_edit::playLooping(model, "stand");
        _preview = model;
        showActions(Armature::GetConfigInfoById(shown).actions);
    }

    void showActions(const std::vector<std::string>& actions) {
        ListView& list = child<ListView>("listActions");
        list.removeAllItems();
        for (const std::string& action : actions) {
            Button& item = button(list.pushBackClone(widget("pnlItem")), "btnItem");
            item.setTitleText(action);
            item.setTitleColor(kOtherTitle);
            onClick(item, [this, &item, action] { chooseAction(item, action); });
        }
    }

    void chooseAction(Button& item, const std::string& action) {
        // All rows are reset first, which keeps a single one marked.
        for (Widget* row : child<ListView>("listActions").getItems()) {
            button(*row, "btnItem").setTitleColor(kOtherTitle);
        }
        item.setTitleColor(kChosenTitle);
        _action = action;
        if (Armature* model = _preview.get()) {
            // Bones that the new action does not move would otherwise keep the pose of the last
            // one.
            model->setBonesToSetupPose();
            battle_edit::playLooping(*model, action);
        }
    }

    void answer() {
        // Both are copied before closing, so the callback works on values that do not depend on
        // the popup.
        const std::optional<std::string> model = _model;
        const std::optional<std::string> action = _action;
        close();
        args().onPick(model, action);
    }

    std::vector<std::string> _models;
    std::optional<std::string> _model;
    std::optional<std::string> _action;
    Weak<Armature> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_models, PopBattleEditModels, {.desc = "选择模型", .wtype = VC::POPUP})

}  // namespace cloudstep
