// Chooses the role's head icon and the frame around it.
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kHeadsPerRow = 5;

class PopTxChange : public View<> {
    void initWidget() override {
        _heads.createGrid(*this, {.parent = &widget("pnlHeads"), .cell = &widget("pnlHeadRow")}, "head", kHeadsPerRow,
                          [this](Widget& slot, const HeadIconRow* icon, int) { fillHead(slot, icon->id); });
        _frames.create(*this, {.parent = &widget("pnlFrames"), .cell = &widget("pnlFrameRow"), .interval = 6},
                       [this](TableViewCell& row, const HeadIconRow* frame, int) { fillFrame(row, *frame); });
        // Must follow the creation of both lists, because chooseTab fills one of them.
        chooseTab(HeadPartType::icon);
    }

    void initEventFunc() override {
        onClick("btnTab1", [this] { chooseTab(HeadPartType::icon); });
        onClick("btnTab2", [this] { chooseTab(HeadPartType::frame); });
        onClick("btnSure", [this] { confirm(); });
    }

    // Gives pointers into the config table, not copies of its rows, so the lists rely on that
    // table staying loaded.
    static std::vector<const HeadIconRow*> rowsOf(HeadPartType type) {
        return config<HeadIconRow>().where([type](const HeadIconRow& row) { return row.type == type; });
    }

    void chooseTab(HeadPartType tab) {
        // Stores the new tab and compares the old one in a single step. _tab starts empty, so the
        // first call always goes through, while a click on the tab already open does nothing.
        if (std::exchange(_tab, tab) == tab) return;
        const bool icons = tab == HeadPartType::icon;
        button("btnTab1").setSelected(icons);
        button("btnTab2").setSelected(!icons);
        widget("pnlHeads").setVisible(icons);
        widget("pnlFrames").setVisible(!icons);
        // The head chosen stays chosen, and in sight, while frames are looked at.
        child<HeadCell>("headView").showRole();
        if (_chosenIcon) child<HeadCell>("headView").updateData({.iconId = *_chosenIcon});
        if (icons) {
            _heads.set(rowsOf(HeadPartType::icon));
        } else {
            _frames.set(rowsOf(HeadPartType::frame));
        }
    }

    void fillHead(Widget& slot, int id) {
        auto& head = dynamic_cast<HeadCell&>(slot);
        head.updateData({.iconId = id, .frameId = 0});
        // An empty _chosenIcon equals no id, so no head is marked until one is tapped.
        head.setSelected(_chosenIcon == id);
        head.setTouchHandler(guard([this, id] { chooseIcon(id); }));
    }

    void chooseIcon(int id) {
        _chosenIcon = id;
        child<HeadCell>("headView").updateData({.iconId = id});
        // The refresh lets fillHead take the mark off the old head and put it on the new one.
        _heads.refresh();
    }

    void fillFrame(TableViewCell& row, const HeadIconRow& frame) {
        const bool inUse = model<RoleModel>().getDetailInfo().border == frame.id;
        const bool open = model<RoleModel>().getHeadFrameOpen(frame.id);
        row.text("txtName").setString(frame.name);
        row.image("imgFrame").loadTexture(iconMgr::getSystemTxFrame(frame.icon));
        row.widget("imgInUse").setVisible(inUse);
        row.widget("imgLocked").setVisible(!open);
        // The button needs a frame that is open and not in use: a locked frame shows its lock, and
        // the current one its own mark.
        row.widget("btnUse").setVisible(open && !inUse);
        // A frame is applied straight from its row, without btnSure. The id is copied, so the
        // handler does not depend on the reference passed to this call.
        row.onClick("btnUse",
                    [this, id = frame.id] { ctrl<RoleCtrl>().changeIcon(id, true, guard([this] { close(); })); });
    }

    // Sends the chosen head whichever tab is open. With none chosen, the frame tab just closes, as
    // frames are applied from their rows, while the head tab asks for a choice and stays open.
    void confirm() {
        if (!_chosenIcon && _tab == HeadPartType::frame) return close();
        if (!_chosenIcon) return viewMgr().showTip("请先选择头像");
        ctrl<RoleCtrl>().changeIcon(*_chosenIcon, false, guard([this] { close(); }));
    }

    ListOf<const HeadIconRow*> _heads;
    ListOf<const HeadIconRow*> _frames;
    std::optional<HeadPartType> _tab;
    // Empty until a head is tapped; the role's present head does not count as a choice.
    std::optional<int> _chosenIcon;
};

}  // namespace

VIEW_CLASS(pop_tx_change, PopTxChange, {.desc = "更换头像", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
