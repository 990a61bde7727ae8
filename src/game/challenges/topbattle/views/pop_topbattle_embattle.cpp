// The three groups of the top battle: which disciple stands in which group and seat, moved by dragging, and the
// xinfa each seat runs, dragged from seat to seat or chosen in the picker. Every change goes to the server at once.
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kMostSeated = 6;
constexpr float kHeldScale = 1.1F;
constexpr float kTopbattleEmbattleDragSlack = 12;
constexpr float kCloseIn = 10;
constexpr double kTopbattleEmbattleSlideSeconds = 0.1;
constexpr int kTopbattleEmbattleSlideTag = 0x5A1D;

// A row of the editor: a seated member, or the add row of an empty group.
struct EditorRow {
    SzrMember member;
    bool seated = true;
};

std::vector<EditorRow> editorRows() {
    std::vector<EditorRow> rows;
    const SanzhenrongModel& szr = model<SanzhenrongModel>();
    for (const SzrMember& member : szr.getSZRLineup()) rows.push_back({member});
    for (int group = 1; group <= kSzrGroups; ++group) {
        if (szr.getLineupOnceNumByGroupId(group) > 0) continue;
        rows.push_back(
            {.member = {.groupId = group, .idx = 1, .dataIdx = static_cast<int>(rows.size()) + 1}, .seated = false});
    }
    return rows;
}

}  // namespace

class PopTopbattleEmbattle : public View<> {
    void initWidget() override {
        _pnlRow = widget("pnlRow");
        _pnlAdd = widget("pnlAdd");
        for (size_t group = 0; group < kSzrGroups; ++group) {
            Widget& box = widget(fillText("pnlGroup$1", group + 1));
            _groups[group] = box;
            _groupRows[group] = widget(box, "pnlRows");
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        refreshOn(model<SanzhenrongModel>().EVENT_EMBATTLE_CHANGED);
    }

    void redraw() override {
        _rows = editorRows();
        for (int group = 1; group <= kSzrGroups; ++group) rowsOf(group).removeAllChildren();
        for (size_t place = 0; place < _rows.size(); ++place) {
            const EditorRow& row = _rows[place];
            Widget& node = (row.seated ? *_pnlRow : *_pnlAdd).cloneInto(rowsOf(row.member.groupId));
            node.setName(fillText("row$1_$2", row.member.groupId, row.member.idx));
            row.seated ? fillSeated(node, place) : fillAdd(node, row.member);
        }
    }

    Widget& rowsOf(int group) { return *_groupRows.at(static_cast<size_t>(group - 1)); }

    void fillSeated(Widget& node, size_t place) {
        const SzrMember& member = _rows[place].member;
        child<ItemCell>(node, "cell").updateData({.goodsId = member.confId, .amount = 0, .quality = member.quality});
        Text& name = text(node, "txtName");
        name.setString(DiscipleModel::getDiscipleName(member.confId));
        name.setTextColor(QualityNoOutlineColor(member.quality > 0 ? member.quality : 4));
        text(node, "txtLevel").setString(fillText("Lv.$1", member.level));
        Widget& xinfa = widget(node, "pnlXinfa");
        const XinFaRow* level = member.xinfaType ? model<XinFaModel>().getXinFaConfInfo(member.xinfaType) : nullptr;
        image(xinfa, "imgXinfa")
            .loadTexture(level ? iconMgr::getXinFaIconPath(level->icon)
                               : std::string("res/csbimages/common/lunjian-0067.png"));
        text(xinfa, "txtXinfa").setString(level ? level->name : std::string("未运行"));
        node.onTouch(guard([this, member](const TouchEvent& touch) { dragRow(touch, member); }));
        xinfa.onTouch(guard([this, member](const TouchEvent& touch) { dragXinfa(touch, member); }));
    }

    void fillAdd(Widget& node, const SzrMember& add) {
        const auto tap = [add] {
            if (add.dataIdx > kMostSeated) return viewMgr().showTip("上阵弟子数目已达到最大，无法继续上阵");
            viewMgr().showUI(pop_lineup_add, {.index = LineupPlace(add.dataIdx)});
        };
        onClick(widget(node, "pnlAddBtn"), tap);
        onClick(widget(node, "pnlXinfa"), tap);
    }

    // Where the finger is: the group whose box holds it and the seat of the row under it, if any.
    std::pair<int, std::optional<int>> placeAt(Vec2 position) {
        for (int group = 1; group <= kSzrGroups; ++group) {
            if (!_groups[static_cast<size_t>(group - 1)]->hitTest(position)) continue;
            for (const EditorRow& row : _rows) {
                if (row.member.groupId != group) continue;
                Node* node = rowsOf(group).getChildByName(fillText("row$1_$2", group, row.member.idx));
                if (node && node->hitTest(position)) return {group, row.member.idx};
            }
            return {group, std::nullopt};
        }
        return {0, std::nullopt};
    }

    // The seated rows of a group in seat order.
    std::vector<Widget*> seatedRows(int group) {
        std::vector<Widget*> nodes;
        for (const EditorRow& row : _rows) {
            if (row.member.groupId != group || !row.seated) continue;
            if (Node* node = rowsOf(group).getChildByName(fillText("row$1_$2", group, row.member.idx))) {
                nodes.push_back(static_cast<Widget*>(node));
            }
        }
        return nodes;
    }

    static void slide(Widget& node, Vec2 to) {
        node.stopActionByTag(kTopbattleEmbattleSlideTag);
        node.runAction(act::moveTo(kTopbattleEmbattleSlideSeconds, to), kTopbattleEmbattleSlideTag);
    }

    void dragRow(const TouchEvent& touch, const SzrMember& member) {
        auto* node = static_cast<Widget*>(touch.target);
        if (touch.began()) {
            _home = node->getPosition();
            node->setScale(kHeldScale);
            node->setLocalZOrder(++_drawOrder);
            // The other rows of the group close in on the held one; their slots are kept for the slides.
            _order.clear();
            _slots.clear();
            for (Widget* row : seatedRows(member.groupId)) {
                if (row == node) _held = _order.size();
                _order.emplace_back(*row);
                _slots.push_back(row->getPosition());
            }
            for (size_t at = 0; at < _order.size(); ++at) {
                Widget* other = _order[at].get();
                if (at == _held || !other) continue;
                const float towards = _slots[at].y > _home.y ? -kCloseIn : kCloseIn;
                slide(*other, {_slots[at].x, _slots[at].y + towards});
            }
            _dst = {member.groupId, member.idx};
            return;
        }
        if (touch.moved()) {
            _moving = _moving || std::abs(touch.travel().y) > kTopbattleEmbattleDragSlack;
            if (!_moving) return;
            node->setPositionY(_home.y + touch.travel().y);
            followFinger(touch.position, member);
            return;
        }
        node->setScale(1);
        _moving = false;
        // The others settle into the slots their places now give; the held row stays where it was let go.
        for (size_t at = 0; at < _order.size() && at < _slots.size(); ++at) {
            if (Widget* other = _order[at].get(); other && at != _held) slide(*other, _slots[at]);
        }
        const M_ThreeLineup::Move move{
            .srcGroup = member.groupId, .srcIdx = member.idx, .dstGroup = _dst.first, .dstIdx = _dst.second};
        if (move.dstGroup == move.srcGroup && move.dstIdx == move.srcIdx) node->setPosition(_home);
        _order.clear();
        ctrl<SanzhenrongCtrl>().reqSZRChangeOrder(move);
    }

    // A row of the own group that the finger enters slides into the slot the held row came from, and the two change
    // places; over another group's box the row goes to that group's end.
    void followFinger(Vec2 position, const SzrMember& member) {
        for (size_t at = 0; at < _order.size(); ++at) {
            Widget* other = _order[at].get();
            if (at == _held || !other || other->getNumberOfRunningActions() > 0 || !other->hitTest(position)) continue;
            slide(*other, _slots[_held]);
            std::swap(_order[at], _order[_held]);
            _held = at;
            _dst = {member.groupId, static_cast<int>(at) + 1};
            return;
        }
        for (int group = 1; group <= kSzrGroups; ++group) {
            if (group == member.groupId || !_groups[static_cast<size_t>(group - 1)]->hitTest(position)) continue;
            _dst = {group, model<SanzhenrongModel>().getLineupOnceNumByGroupId(group) + 1};
        }
    }

    // A panel of the own group placed at a slot: in its own row, moved by the distance between the rows.
    Vec2 xinfaAt(size_t panel, size_t slot) const {
        return {_xHomes[panel].x, _xHomes[panel].y + _rowY[slot] - _rowY[panel]};
    }

    void dragXinfa(const TouchEvent& touch, const SzrMember& member) {
        auto* panel = static_cast<Widget*>(touch.target);
        if (touch.began()) {
            _home = panel->getPosition();
            panel->setScale(kHeldScale);
            if (Node* row = panel->getParent()) row->setLocalZOrder(++_drawOrder);
            pickUpXinfa(*panel, member);
            return;
        }
        if (touch.moved()) {
            _moving = _moving || std::abs(touch.travel().y) > kTopbattleEmbattleDragSlack;
            if (!_moving) return;
            panel->setPositionY(_home.y + touch.travel().y);
            followXinfa(touch.position, member);
            return;
        }
        panel->setScale(1);
        panel->setPosition(_home);
        for (size_t at = 0; at < _xOrder.size(); ++at) {
            if (Widget* other = _xOrder[at].get(); other && at != _xHeld) slide(*other, xinfaAt(at, _xSlot[at]));
        }
        _xOrder.clear();
        const bool dragged = std::exchange(_moving, false);
        // A tap chooses in the picker; a drag takes the xinfa to another seat.
        if (!dragged) {
            if (touch.ended()) viewMgr().showUI(pop_sanzhenrong_xinfa_select, member);
            return;
        }
        if (member.xinfaType == 0) return;
        M_ThreeLineup::Move move{
            .srcGroup = member.groupId, .srcIdx = member.idx, .dstGroup = _dst.first, .dstIdx = _dst.second};
        if (model<SanzhenrongModel>().getLineupOnceNumByGroupId(move.dstGroup) == 0) {
            viewMgr().showTip("请先上阵弟子");
            move.dstGroup = move.srcGroup;
            move.dstIdx = move.srcIdx;
        }
        ctrl<SanzhenrongCtrl>().reqSZRSwapXinfa(move);
    }

    // The other badges of the group close in on the held one; each keeps its home and its row's height for slides.
    void pickUpXinfa(Widget& panel, const SzrMember& member) {
        _xOrder.clear();
        _xHomes.clear();
        _rowY.clear();
        _xSlot.clear();
        for (Widget* row : seatedRows(member.groupId)) {
            Widget& badge = widget(*row, "pnlXinfa");
            if (&badge == &panel) _xHeld = _xOrder.size();
            _xSlot.push_back(_xOrder.size());
            _xOrder.emplace_back(badge);
            _xHomes.push_back(badge.getPosition());
            _rowY.push_back(row->getPosition().y);
        }
        for (size_t at = 0; at < _xOrder.size(); ++at) {
            Widget* other = _xOrder[at].get();
            if (at == _xHeld || !other) continue;
            const float towards = _rowY[at] > _rowY[_xHeld] ? -kCloseIn : kCloseIn;
            slide(*other, {_xHomes[at].x, _xHomes[at].y + towards});
        }
        _dst = {member.groupId, member.idx};
    }

    // In the own group a badge the held one passes over slides into its slot; over another group's row the
    // destination is that seat, an empty group's add row included.
    void followXinfa(Vec2 position, const SzrMember& member) {
        for (size_t at = 0; at < _xOrder.size(); ++at) {
            Widget* other = _xOrder[at].get();
            if (at == _xHeld || !other || other->getNumberOfRunningActions() > 0 || !other->hitTest(position)) continue;
            const size_t taken = _xSlot[at];
            _xSlot[at] = _xSlot[_xHeld];
            _xSlot[_xHeld] = taken;
            slide(*other, xinfaAt(at, _xSlot[at]));
            _dst = {member.groupId, static_cast<int>(taken) + 1};
            return;
        }
        const auto [group, seat] = placeAt(position);
        if (group != 0 && group != member.groupId && seat) _dst = {group, *seat};
    }

    std::vector<EditorRow> _rows;
    // While a row is held: its group's rows in their current order, their slots, and where the held one is.
    std::vector<Weak<Widget>> _order;
    std::vector<Vec2> _slots;
    size_t _held = 0;
    std::pair<int, int> _dst;
    // While a badge is held: its group's badges, their homes, their rows' heights, the slot each stands at now.
    std::vector<Weak<Widget>> _xOrder;
    std::vector<Vec2> _xHomes;
    std::vector<float> _rowY;
    std::vector<size_t> _xSlot;
    size_t _xHeld = 0;
    Vec2 _home;
    int _drawOrder = 0;
    bool _moving = false;

    Weak<Widget> _pnlRow;
    Weak<Widget> _pnlAdd;
    std::array<Weak<Widget>, kSzrGroups> _groups;
    std::array<Weak<Widget>, kSzrGroups> _groupRows;
};

VIEW_CLASS(pop_topbattle_embattle, PopTopbattleEmbattle, {.desc = "三阵布阵", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
