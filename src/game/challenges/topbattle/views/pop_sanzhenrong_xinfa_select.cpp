// The xinfa that one seat of the top battle's groups may run: the free ones, its own, and, unless hidden, those that
// other seats run; one is run or taken off at a press.
#include "game/base/windows/xinfa_windows.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GridId kSanzhenrongXinfaSelectLeaderGrid{1};

}  // namespace

// The argument is the seat being edited: its lineupIdx finds the xinfa it runs, while its groupId
// and idx name it in the request. draw() gathers the types to offer, and fill() turns each into a
// row with one button, which ends in choose().
class PopSanzhenrongXinfaSelect : public View<SzrMember> {
    void initWidget() override {
        _imgBright = widget("imgBright");
        _txtEmpty = text("txtEmpty");
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlXinfa")},
                     [this](TableViewCell& row, const int& typeId, int) { fill(row, typeId); });
    }

    void initEventFunc() override {
        // Others start hidden, so the first press adds the types that other seats run and the next
        // drops them again.
        onClick("btnItem1", [this] {
            _hideOthers = !_hideOthers;
            draw();
        });
    }

    void onEnter() override { draw(); }

    void draw() {
        _imgBright->setVisible(_hideOthers);
        const SanzhenrongModel& szr = model<SanzhenrongModel>();
        const XinFaModel& xinfa = model<XinFaModel>();
        std::vector<int> types;
        for (const int typeId : szr.getSZRNoLineupXinfa()) {
            // A type for which getHaveXinFaId() gives 0 is not offered.
            if (xinfa.getHaveXinFaId(typeId) != 0) types.push_back(typeId);
        }
        // The seat's own type is run by a seat, so it is not among the free ones and has to be
        // added here. 0 means that the seat runs none and must not become a row.
        const int own = szr.getXinfaByDiscipleIdx(args().lineupIdx);
        if (own != 0) types.push_back(own);
        if (!_hideOthers) {
            for (const SzrSeatXinfa& seat : szr.getSZRLineupXinfa()) {
                // The seat's own type is already in the list; without this test it would appear
                // twice.
                if (seat.idx != args().lineupIdx) types.push_back(seat.xinfaType);
            }
        }
        _txtEmpty->setVisible(types.empty());
        _list.set(std::move(types));
    }

    void fill(TableViewCell& row, int typeId) {
        const XinFaRow* level = model<XinFaModel>().getXinFaConfInfo(typeId);
        if (!level) return;
        row.text("txtName").setString(level->name);
        row.get<HTMLLabel>("txtDesc").setString(level->desc);
        Image& icon = row.image("imgIcon");
        icon.loadTexture(iconMgr::getXinFaIconPath(level->icon));
        icon.setTouchEnabled(true);
        icon.setClickFunc(guard([typeId] { viewMgr().showUI(pop_xinfa_des, {.typeId = typeId}); }));
        const SanzhenrongModel& szr = model<SanzhenrongModel>();
        const bool running = szr.isSZRLineupXinfa(typeId);
        row.widget("pnlRunning").setVisible(running);
        if (running) {
            const std::string who = args().lineupIdx == kSanzhenrongXinfaSelectLeaderGrid
                                        ? model<RoleModel>().getName()
                                        : szr.getDiscipleNameByXinfaType(typeId);
            row.text("txtRunning").setString(who + "运行中");
        }
        // Just one of the two buttons shows. The type this seat runs can be taken off; any other
        // can be run, even one that another seat is running now.
        const bool mine = szr.getXinfaByDiscipleIdx(args().lineupIdx) == typeId;
        row.widget("btnRemove").setVisible(mine);
        row.widget("btnRun").setVisible(!mine);
        // The press handlers run after fill() has returned, so they hold their own copy of the
        // name.
        const std::string name = level->name;
        // Both handlers are set at each fill, so a press acts on the type that the cell shows now.
        row.widget("btnRun").setClickFunc(
            guard([this, typeId, name] { choose(typeId, fillText("$1运行成功", name)); }));
        // Taking off is the same request with type 0, the value for no xinfa.
        row.widget("btnRemove").setClickFunc(guard([this, name] { choose(0, fillText("$1已卸下", name)); }));
    }

    // Sends the request, then shows the toast and closes at once, without waiting for the reply.
    // The caller brings the wording, since running and taking off differ only in the type and the
    // text.
    void choose(int typeId, const std::string& toast) {
        ctrl<SanzhenrongCtrl>().reqSZRChangeXinfa({.group = args().groupId, .idx = args().idx, .xinfaType = typeId});
        viewMgr().showTip(toast);
        close();
    }

    ListOf<int> _list;
    bool _hideOthers = true;
    Weak<Widget> _imgBright;
    Weak<Text> _txtEmpty;
};

VIEW_CLASS(pop_sanzhenrong_xinfa_select, PopSanzhenrongXinfaSelect,
           {.desc = "三阵心法", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
