// The settings of a skill show: its models, its show and target types, its mask and the stages it repeats.
#include "engine/scene/action.h"
#include "engine/scene/clipping_node.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/components/chk_group.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits the settings of a skill show, mostly straight in the store: models, types and the mask are
// written as soon as they change. The repeat ranges are the exception. They live only in the list
// rows while the popup is open and are collected when it is destroyed, just before the opener is
// told. The value here is the target type for which the range panel is shown.
constexpr int kMultiSequence = 3;
constexpr int kPreviewEffect = 110550;
// The order matters: the group reports a box by its place counted from 1, so moving a name changes
// what is stored.
constexpr std::array<const char*, 5> kShowTypes = {"chkShowTypeNormal", "chkShowTypeSkill", "chkShowTypeHeTi",
                                                   "chkShowTypeZM", "chkShowTypeFake"};
// The third box gives 3, the value kMultiSequence tests for.
constexpr std::array<const char*, 3> kTargetTypes = {"chkTargetTypeSingle", "chkTargetTypeOnce", "chkTargetTypeSeq"};

// The main model and the sub model: where each is shown and how it is stored.
struct ModelSide {
    const char* field;
    const char* txt;
    const char* node;
    // A pointer to the store's setter, so that showModel can write either model with the same
    // code.
    void (battle_edit::BattleCfg::*store)(int, const std::string&);
};
constexpr ModelSide kMainModel{"model", "txtModelMain", "nodeModelMain", &battle_edit::BattleCfg::setSkillModelId};
constexpr ModelSide kSubModel{"modelSub", "txtModelSub", "nodeModelSub", &battle_edit::BattleCfg::setSkillSubModelId};

std::vector<CheckBox*> boxesOf(ViewBase& view, const auto& names) {
    std::vector<CheckBox*> boxes;
    for (const char* name : names) boxes.push_back(&view.child<CheckBox>(name));
    return boxes;
}

// Model ids may be stored as numbers or as text; anything else, such as a missing field, reads as
// no model.
std::string idTextBattleEditSetting(const Json& value) {
    if (value.isNumber()) return numberText(value.asDouble());
    return value.isString() ? value.asString() : "";
}

class PopBattleEditSetting : public View<SettingArgs> {
    battle_edit::BattleCfg& store() { return args().mgr->getBattleCfg(); }
    // Fetched anew on each call, so it reflects what the setters have just stored. The skill must
    // exist.
    const Json& show() { return *store().getSkillInfoById(args().skillId); }

    void initWidget() override {
        // Shown and written back at once, which marks the show changed.
        showModel(kMainModel, idTextBattleEditSetting(show()["model"]));
        showModel(kSubModel, idTextBattleEditSetting(show()["modelSub"]));
        child<CheckBox>("chkHasMask").setSelected(show()["hasMask"].asBool(false));
        // Each stored range becomes one row of two texts, and destroy turns the rows back into
        // ranges.
        for (const Json& range : show()["repeatStages"]) {
            addRow(numberText(range["start"].asDouble(0)), numberText(range["ends"].asDouble(0)));
        }
        // The groups are created later, in initEventFunc, so the panel is set here from the stored
        // type.
        showRepeatPanel(show()["skillTargetType"].asInt(1));
    }

    void initEventFunc() override {
        _showTypes.emplace(boxesOf(*this, kShowTypes),
                           guard([this](int type) { store().setSkillShowType(args().skillId, type); }),
                           show()["skillShowType"].asInt(1));
        // A change of target type is stored first, then decides whether the range panel is
        // visible.
        _targetTypes.emplace(boxesOf(*this, kTargetTypes), guard([this](int type) {
                                 store().setSkillTargetType(args().skillId, type);
                                 showRepeatPanel(type);
                             }),
                             show()["skillTargetType"].asInt(1));
        child<CheckBox>("chkHasMask").onEvent(guard([this](bool on) { store().setSkillHasMask(args().skillId, on); }));
        onClick("btnModelMain", [this] { pickModel(kMainModel); });
        onClick("btnModelSub", [this] { pickModel(kSubModel); });
        // An empty id both clears the stored model and empties its preview.
        onClick("btnRemoveMain", [this] { showModel(kMainModel, ""); });
        onClick("btnRemoveSub", [this] { showModel(kSubModel, ""); });
        onClick("btnStageMulAttackAdd", [this] { addRow("", ""); });
        onClick("btnStageMulAttackDel", [this] { deleteRow(); });
    }

    void pickModel(const ModelSide& side) {
        viewMgr().showUI(pop_battle_edit_models,
                         {.mode = ModelPick::selectModel,
                          .modelId = idTextBattleEditSetting(show()[side.field]),
                          .onPick = guard([this, &side](std::optional<std::string> model, std::optional<std::string>) {
                              // Confirming with no model chosen has the same effect as the remove
                              // button.
                              showModel(side, model.value_or(""));
                          })});
    }

    // Stores the id before drawing anything, so each call is a write, even one that only shows the
    // current model.
    void showModel(const ModelSide& side, const std::string& id) {
        (store().*side.store)(args().skillId, id);
        text(side.txt).setString(id);
        Node& node = widget(side.node);
        node.removeAllChildren();
        if (id.empty()) return;
        // The model stands inside a window that rises and falls.
        auto& clip = node.add<StencilNode>();
        Node& stencil = clip.makeStencil<Sprite>("res/images/battle/stencil.png");
        stencil.setScale(2);
        // Up 100 in 2 seconds and down 100 in 2 more: the moves cancel out, so the window does not
        // drift however long it runs.
        stencil.runAction(act::repeatForever(act::sequence(act::moveBy(2, {0, 100}), act::moveBy(2, {0, -100}))));
        clip.setAlphaThreshold(0.05F);
        Armature& model = clip.add<Armature>(id);
        battle_edit::playLooping(model, "stand");
        // Added to the model itself, so it moves and disappears with it.
        Effect& aura = model.add<Effect>(kPreviewEffect, false);
        aura.setScale(0.8F);
        battle_edit::playLooping(aura, "effect");
    }

    // Hiding the panel does not touch its rows, so destroy still passes them on whatever the
    // target type.
    void showRepeatPanel(int targetType) { widget("pnlMulAttackSeq").setVisible(targetType == kMultiSequence); }

    // Adds a row for a stored range, or an empty one for the add button. Focusing either of its
    // boxes selects the row.
    void addRow(const std::string& begin, const std::string& end) {
        Widget& row = child<ListView>("listStageMulAttack").pushBackClone(widget("pnlStageMulAttackItem"));
        for (const auto& [name, value] :
             {std::pair{"editStageMulAttackBegin", &begin}, {"editStageMulAttackEnd", &end}}) {
            EditBox& box = child<EditBox>(row, name);
            box.setText(*value);
            box.onEditHandler(guard([this, &row](EditEvent event) {
                // The index is looked up at the time of the event, since deleting an earlier row
                // shifts the later ones. One is added because 0 stands for no selection.
                if (event == EditEvent::Began) select(child<ListView>("listStageMulAttack").getIndex(row) + 1);
            }));
        }
        // The new row is a clone, so its mark has to be set to match the selection.
        showMarks();
    }

    void select(int number) {
        _selected = number;
        showMarks();
    }

    void showMarks() {
        const std::vector<Widget*> rows = child<ListView>("listStageMulAttack").getItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // With _selected at 0 no row matches and all marks are hidden.
            widget(*rows[i], "imgStageMulAttackSelect").setVisible(static_cast<int>(i) + 1 == _selected);
        }
    }

    void deleteRow() {
        if (_selected == 0) return;
        // Selection counts from 1 and the list from 0: selected row 3 is item 2.
        child<ListView>("listStageMulAttack").removeItem(_selected - 1);
        // The number would now point at the row that moved up, so the selection is cleared.
        _selected = 0;
        showMarks();
    }

    // Only rows of two numbers above 0 are kept; the store drops the reversed ones and cuts them to the stages.
    void destroy() override {
        // Built from nothing each time, so deleted rows simply do not come back.
        Json ranges = Json::array();
        for (Widget* row : child<ListView>("listStageMulAttack").getItems()) {
            const auto begin = parseNumber(child<EditBox>(*row, "editStageMulAttackBegin").getText());
            const auto end = parseNumber(child<EditBox>(*row, "editStageMulAttackEnd").getText());
            // "2" and "4" are kept; "0" and "3" or an empty box and "3" are skipped, without
            // stopping the rows after them.
            if (!begin || !end || *begin <= 0 || *end <= 0) continue;
            ranges.push(
                Json::object({{"start", battle_edit::numberJson(*begin)}, {"ends", battle_edit::numberJson(*end)}}));
        }
        store().setMulSeqAttackData(args().skillId, std::move(ranges));
        // Must come after the ranges are stored, so that the opener finds them in place.
        args().onClose();
    }

    std::optional<ChkGroup> _showTypes;
    std::optional<ChkGroup> _targetTypes;
    // The selected row counted from 1, or 0 for none.
    int _selected = 0;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_setting, PopBattleEditSetting, {.desc = "技能设置", .wtype = VC::POPUP})

}  // namespace cloudstep
