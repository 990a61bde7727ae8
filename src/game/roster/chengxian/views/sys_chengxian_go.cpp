// The unique skills of the leader's sex: their layers, which are learnt, and the switch of the one in use.
#include "engine/scene/clipping_node.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/guide.h"
#include "game/base/windows/dialog_windows.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_figure.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kChengxianGoRows = 3;
constexpr double kExpandDelay = 0.8;
constexpr double kExpandSeconds = 0.2;
constexpr float kChengxianGoMoreHeight = 180;
constexpr std::string_view kChengxianGoMask = "res/csbimages/unpack/common/cxzl_0049.png";
const Color kLearnt = Color::hex(0x20A539);
const Color kNotLearnt = Color::hex(0x4F616C);

// Each skill gets a row cloned from pnlCell, with a head and a detail panel. `build` creates the
// rows collapsed, and a timer then opens one. No more than one is open at a time: `expand` refills
// the previous row before it opens the next. Rows are found again by the name pnlSkill plus their
// number, which counts from 1, so those names and `_expanded` must stay in step.
class SysChengXianGo : public View<ChengXianGoArgs> {
    void initWidget() override {
        _skills = model<ChengXianModel>().getDmwgCfg();
        if (_skills.size() > kChengxianGoRows) _skills.resize(kChengxianGoRows);
        // The index counts rows from 1. Without one the first row opens, even if another skill is
        // in use; an explicit 0 would make `build` choose the row in use.
        build(args().index.value_or(1));
    }

    void initEventFunc() override {
        // After a switch the row of the skill now in use opens.
        addModelEvent(model<ChengXianModel>().EVENT_CHANGE_GONG, [this] { build(0); });
    }

    Widget& rows() { return widget("pnlRows"); }

    // `first` is the row to open; 0 for the one in use.
    void build(int first) {
        rows().removeAllChildren();
        // The open row went with the cleared children. A number left here would make `expand`
        // ignore a request for the new row of the same number.
        _expanded = 0;
        for (std::size_t at = 0; at < _skills.size(); ++at) {
            Widget& row = widget("pnlCell").cloneInto(rows());
            const int number = static_cast<int>(at) + 1;
            row.setName(fmt::format("pnlSkill{}", number));
            fillHead(widget(row, "pnlHead"), *_skills[at], number);
            fillMore(widget(row, "pnlMore"), *_skills[at]);
            collapse(row);
            onClick(widget(row, "pnlHead"), "btnMore", [this, number] { expand(number); });
            onClick(widget(row, "pnlHead"), "btnMore1", [this, number] { expand(number); });
        }
        // Read after the loop, because `fillHead` sets `_usedRow` when it meets the skill in use.
        // With the second skill in use, build(0) opens row 2 and build(1) opens row 1. If no skill
        // is in use, the former value stays, which is 1 at the start.
        const int target = first > 0 ? first : _usedRow;
        timerAfter(kExpandDelay, "expand", [this, target] { expand(target); });
    }

    void paintLayers(Widget& panel, const UniqueSkillRow& skill) {
        const ChengXianModel& road = model<ChengXianModel>();
        for (int layer = 1; layer <= kUniqueSkillLayers; ++layer) {
            Text& line = text(panel, fmt::format("txtSkillDes{}", layer));
            line.setString(fillText("[$1重] $2", getLayerNumeral(layer), skill.skillDesc[layer - 1]));
            // A layer is painted as learnt only if the road has a stage for this skill and layer
            // and `isActivity` holds for that stage's tasks. A missing stage counts as not learnt.
            const RoadStageRow* stage = road.getCxConfId(skill.id, layer);
            line.setTextColor(stage && road.isActivity(stage->tasks, stage->id) ? kLearnt : kNotLearnt);
        }
    }

    static std::string getLayerNumeral(int layer) {
        constexpr std::string_view numerals[]{"一", "二", "三"};
        // The clamp keeps the index inside the array: layer 0 reads as the first numeral and layer
        // 5 as the third.
        return std::string(numerals[std::clamp(layer, 1, 3) - 1]);
    }

    void showPainting(Widget& panel, const UniqueSkillRow& skill) {
        Widget& holder = widget(panel, "pnlPerson");
        holder.removeAllChildren();
        MaskNode& mask = holder.add<MaskNode>(kChengxianGoMask);
        mask.setAnchorPoint({0, 0});
        auto& painting = mask.add<Sprite>(fmt::format("res/csbimages/common/role/{}.png", skill.painting));
        // The upper body fills the frame.
        const Size frame = mask.getContentSize();
        const Size drawn = painting.getContentSize();
        // The painting is drawn 1.6 frames high with its top edge on the frame's top. With a frame
        // 200 high and art 400 high the scale is 0.8, the drawn height 320 and the centre at y =
        // 200 - 160 = 40, so the lower 120 falls below the frame. Art of no height keeps scale 1
        // instead of dividing by zero.
        const float scale = drawn.height > 0 ? frame.height * 1.6F / drawn.height : 1;
        painting.setScale(scale);
        painting.setPosition({frame.width / 2, frame.height - drawn.height * scale / 2});
        showSkillWord(image(panel, "imgWord"), skill.id);
    }

    void fillHead(Widget& head, const UniqueSkillRow& skill, int number) {
        const ChengXianModel& road = model<ChengXianModel>();
        text(head, "txtName").setString(skill.skillName);
        text(head, "txtScope").setString(skill.simpleDesc);
        text(head, "txtDes").setString(skill.simpleDesc);
        paintLayers(head, skill);
        showPainting(head, skill);
        const bool open = road.isOpen(skill);
        const bool used = open && road.isGongUse(skill.id);
        widget(head, "txtOpen").setVisible(!open);
        widget(head, "imgUse").setVisible(used);
        widget(head, "btnMore1").setVisible(!used);
        if (used) _usedRow = number;
    }

    void fillMore(Widget& more, const UniqueSkillRow& skill) {
        const ChengXianModel& road = model<ChengXianModel>();
        text(more, "txtScope").setString(skill.simpleDesc);
        paintLayers(more, skill);
        const bool open = road.isOpen(skill);
        const bool used = open && road.isGongUse(skill.id);
        widget(more, "imgUse").setVisible(used);
        widget(more, "txtOpen").setVisible(!open);
        Widget& change = widget(more, "btnChange");
        change.setVisible(open && !used);
        // Renamed only after the lookup by btnChange; the reference still serves `onClick` below.
        // `refillCollapsed` does not come back to this method, so the old name is not looked up
        // again in this row.
        if (guide().getIsInGuide()) change.setName("btnChangeGuide");
        // Id and name are copied because the answer comes after this method has returned. The
        // click itself changes no row: the rows are rebuilt when EVENT_CHANGE_GONG arrives.
        onClick(change, [id = skill.id, name = skill.skillName] {
            viewMgr().showUI(pop_two_btn,
                             {.desc = fillText("是否要将上仙的独门绝技切换至$1", name),
                              .cb2 = ctrl<ChengXianCtrl>().guard([id] { ctrl<ChengXianCtrl>().replaceXF(id); }),
                              .textWidth = 400});
        });
    }

    void collapse(Widget& row) {
        Widget& head = widget(row, "pnlHead");
        for (const char* name : {"txtDes", "btnMore", "pnllIine"}) widget(head, name).setVisible(true);
        widget(head, "pnlDes2").setVisible(false);
        Widget& more = widget(row, "pnlMore");
        // Stopped before hiding, or a growth still under way would go on changing the height of a
        // closed panel.
        more.stopAllActions();
        more.setVisible(false);
        // A slide that a quicker tap cut short ends where it was going.
        for (Widget* panel : {&head, &more}) {
            for (const char* name : {"pnlLayoutDes1", "pnlLayoutDes2"}) {
                Widget& layer = panel->get(name);
                layer.stopAllActions();
                layer.setVisible(true);
                layer.shiftFromPlace({0, 0});
            }
        }
    }

    void expand(int number) {
        Widget* row = rows().find(fmt::format("pnlSkill{}", number));
        // Tapping the open row does nothing; it closes only when another row opens or the rows are
        // rebuilt. At first `_expanded` is 0, and since no row is named pnlSkill0, nothing is
        // collapsed below.
        if (!row || number == _expanded) return;
        if (Widget* open = rows().find(fmt::format("pnlSkill{}", _expanded))) refillCollapsed(*open, _expanded);
        _expanded = number;
        Widget& head = widget(*row, "pnlHead");
        for (const char* name : {"txtDes", "btnMore", "btnMore1", "pnllIine", "imgUse", "txtOpen"}) {
            widget(head, name).setVisible(false);
        }
        widget(head, "pnlDes2").setVisible(true);
        // The row grows by its detail panel.
        Widget& more = widget(*row, "pnlMore");
        more.setVisible(true);
        more.setHeight(0);
        more.runAction(act::tween(kExpandSeconds,
                                  more.guard([&more](float done) { more.setHeight(kChengxianGoMoreHeight * done); })));
        Image& word = image(head, "imgWord");
        word.runAction(act::spawn(act::moveBy(0.1, {8, 8}), act::scaleTo(0.3, 0.85F)));
        for (Widget* panel : {&head, &more}) slideIn(*panel);
        child<ScrollView>("pnlDown").jumpToTarget(*row);
    }

    // `collapse` does not restore imgUse, txtOpen and btnMore1, which `expand` hid, because their
    // visibility depends on the skill's state; `fillHead` has to follow it. The word image was
    // moved and shrunk by `expand`, so its action is stopped before scale and place are reset, or
    // the action would carry on from there.
    void refillCollapsed(Widget& row, int number) {
        const UniqueSkillRow& skill = *_skills[static_cast<std::size_t>(number - 1)];
        collapse(row);
        fillHead(widget(row, "pnlHead"), skill, number);
        Image& word = image(widget(row, "pnlHead"), "imgWord");
        word.stopAllActions();
        word.setScale(1);
        word.resetPosition();
    }

    // The layer texts slide in from the left, one panel after the other.
    static void slideIn(Widget& panel) {
        // The first text panel starts after 0.25 s, when the 0.2 s growth of the row is over. It
        // slides for 0.1 s, and the second starts at 0.35 s, just as the first arrives. Both stay
        // hidden until their own delay has passed.
        double delay = 0.25;
        for (const char* name : {"pnlLayoutDes1", "pnlLayoutDes2"}) {
            Widget& layer = panel.get(name);
            const float width = layer.getContentSize().width;
            layer.stopAllActions();
            layer.setVisible(false);
            layer.shiftFromPlace({-width, 0});
            const auto slide = layer.guard([&layer, width](float done) {
                layer.shiftFromPlace({-width * (1 - done), 0});
            });
            layer.runAction(act::sequence(act::delay(delay), act::show(), act::tween(0.1, slide)));
            delay += 0.1;
        }
    }

    // Borrowed config rows, which this view does not free. Row number n on the screen is the
    // element at n - 1.
    std::vector<const UniqueSkillRow*> _skills;
    int _usedRow = 1;
    int _expanded = 0;
};

}  // namespace

VIEW_CLASS(sys_chengxian_go, SysChengXianGo, {.desc = "独门功法", .wtype = VC::SYSTEM})

}  // namespace cloudstep
