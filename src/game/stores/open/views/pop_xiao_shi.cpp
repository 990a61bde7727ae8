// The preview of the next system to open and the level it needs.
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

class PopXiaoShi : public View<> {
    void initWidget() override {
        const SystemPreview& preview = model<OpenModel>().getProview();
        _systems = preview.data;
        // Once every system is reached there is none to foretell: all are listed as open, the latest last.
        const bool allReached = std::ranges::all_of(_systems, &ListedSystem::open);
        if (!allReached) _systems.resize(std::min<size_t>(_systems.size(), preview.splitIdx));
        if (allReached && !_systems.empty()) {
            child<RichText>("txtNext").setString("所有功能均已开启");
        } else if (!_systems.empty()) {
            child<RichText>("txtNext").setString(_systems.back().row->previewDes);
        }
        _list = TableViewMore::create({.parent = &widget("pnlTable"),
                                       .max = _systems.size(),
                                       .cell = &widget("pnlCell"),
                                       .dataCB = guard([this](TableViewCell& row, int index) { fillRow(row, index); }),
                                       .playAnim = false});
        if (_systems.size() > 2) {
            timerAfter(0.2, [this] { _list->jumpToLine(_systems.size()); });
            timerRepeats(1, [this] { widget("imgDirection").setVisible(_list->getContentOffset().y < -1); });
        }
    }

    void initEventFunc() override {
        onClick("btnGo", [this] {
            viewMgr().showUI(sys_fuben);
            close();
        });
    }

    void fillRow(TableViewCell& row, int index) {
        const auto& [system, open] = _systems[index];
        row.text("txtLevel").setString(fillText("[$1级开启]", system->openLv.value_or(0)));
        row.text("txtLevel").setTextColor(Color::hex(open ? 0xC76027 : 0x8D8D8D));
        row.text("txtName").setString(system->name);
        row.image("imgIcon").loadTexture(
            system->showIcon ? fmt::format("res/csbimages/main_icon/{}.png", system->showIcon) : "");
        child<RichText>(row, "txtDesc").setString(system->previewDes);
    }

    std::vector<ListedSystem> _systems;
    Weak<TableViewMore> _list;
};

}  // namespace

VIEW_CLASS(pop_xiao_shi, PopXiaoShi,
           {.desc = "功能预告", .file = "guide/pop_xiao_shi", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
