// The titles that can be worn; putting one on replaces the last.
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "ui/components/table_view_more.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysWear : public View<WearArgs> {
    void initWidget() override {
        _list = TableViewMore::create(widget("pnlList"), widget("pnlCell"),
                                      guard([this](TableViewCell& row, int index) { fillRow(row, index); }), 16);
        onUpdate<TitlesChanged>([this] { showWorn(model<RoleModel>().getTitleInfo().putOnFlag); });
        showWorn(model<RoleModel>().getTitleInfo().putOnFlag);
    }

    void showWorn(std::int64_t titleId) {
        _worn = titleId;
        _list->setMax(args().info.size());
    }

    void fillRow(TableViewCell& row, int index) {
        const TitleRow& title = config<TitleRow>().at(args().info[index]);
        row.image("imgTitle").loadTexture(iconMgr::getTitleIcon(title.showIcon));
        row.text("txtDesc").setString(title.desc.value_or(""));
        row.widget("imgInUse").setVisible(title.id == _worn);
        row.widget("btnUse").setVisible(title.id != _worn);
        row.onClick("btnUse", [this, id = title.id] {
            ctrl<RoleCtrl>().putOnTitle(id);
            ctrl<RoleCtrl>().reqTitleInfo();
            showWorn(id);
        });
    }

    Weak<TableViewMore> _list;
    std::int64_t _worn = 0;
};

}  // namespace

VIEW_CLASS(sys_wear, SysWear, {.desc = "穿戴称号", .wtype = VC::SYSTEM})

}  // namespace cloudstep
