// The titles that can be worn; putting one on replaces the last.
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Rows get their mark from _worn alone, so _worn and the list must change together, and showWorn
// is where both happen. The server's putOnFlag and a tap on btnUse both pass through it.
class SysWear : public View<WearArgs> {
    void initWidget() override {
        _titles.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                       [this](TableViewCell& row, int titleId, int) { fillRow(row, titleId); });
        _titles.set(args().info);
        refreshOn(model<RoleModel>().EVENT_TITLES_CHANGED);
        // Runs after the list is set, because rows filled before this compare against the initial
        // _worn of 0.
        showWorn(model<RoleModel>().getTitleInfo().putOnFlag);
    }

    void redraw() override { showWorn(model<RoleModel>().getTitleInfo().putOnFlag); }

    void showWorn(std::int64_t titleId) {
        // Must come before the refresh, since fillRow reads it for each row drawn.
        _worn = titleId;
        _titles.refresh(false);
    }

    void fillRow(TableViewCell& row, int titleId) {
        const TitleRow& title = config<TitleRow>().at(titleId);
        row.image("imgTitle").loadTexture(iconMgr::getTitleIcon(title.showIcon));
        row.text("txtDesc").setString(title.desc.value_or(""));
        row.widget("imgInUse").setVisible(title.id == _worn);
        row.widget("btnUse").setVisible(title.id != _worn);
        // The id is copied, so the tap doesn't depend on the row reference. The new mark shows at
        // once, without waiting for the title info asked for here.
        row.onClick("btnUse", [this, id = title.id] {
            ctrl<RoleCtrl>().putOnTitle(id, guard([this] { close(); }));
            ctrl<RoleCtrl>().reqTitleInfo();
            showWorn(id);
        });
    }

    ListOf<int> _titles;
    std::int64_t _worn = 0;
};

}  // namespace

VIEW_CLASS(sys_wear, SysWear, {.desc = "穿戴称号", .wtype = VC::SYSTEM})

}  // namespace cloudstep
