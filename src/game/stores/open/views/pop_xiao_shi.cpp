// The preview of the next system to open and the level it needs.
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

// Lists the systems already reached and just one more, the next to open, whose description also
// stands in txtNext.
class PopXiaoShi : public View<> {
    void initWidget() override {
        const SystemPreview& preview = model<OpenModel>().getProview();
        // This is a copy, because the cut below must not shorten the preview that the model keeps.
        std::vector<ListedSystem> systems = preview.data;
        // Once every system is reached there is none to foretell: all are listed as open, the latest last.
        const bool allReached = std::ranges::all_of(systems, &ListedSystem::open);
        // As splitIdx counts from 1, it is also the number of rows to keep. For open, open,
        // closed, closed it is 3, which leaves the next system to open at the back.
        if (!allReached) systems.resize(std::min<size_t>(systems.size(), preview.splitIdx));
        // An empty list also passes all_of, hence the second test; txtNext then stays as it is.
        if (allReached && !systems.empty()) {
            child<RichText>("txtNext").setString("所有功能均已开启");
        } else if (!systems.empty()) {
            child<RichText>("txtNext").setString(systems.back().row->previewDes);
        }
        _systems.create(*this, {.parent = &widget("pnlTable"), .cell = &widget("pnlCell"), .playAnim = false},
                        [this](TableViewCell& row, const ListedSystem& system, int) { fillRow(row, system); });
        _systems.set(std::move(systems));
        if (_systems.size() > 2) {
            // The next system is the last row, so a list of more than two rows is scrolled to its
            // end.
            timerAfter(0.2, [this] { _systems->jumpToLine(static_cast<double>(_systems.size())); });
            // The arrow follows the scroll offset by a check each second, so it may lag behind by
            // that long.
            timerRepeats(1, [this] { widget("imgDirection").setVisible(_systems->getContentOffset().y < -1); });
        }
    }

    void initEventFunc() override {
        onClick("btnGo", [this] {
            viewMgr().showUI(sys_fuben);
            close();
        });
    }

    void fillRow(TableViewCell& row, const ListedSystem& listed) {
        const auto& [system, open] = listed;
        // A row without an opening level is printed with 0.
        row.text("txtLevel").setString(fillText("[$1级开启]", system->openLv.value_or(0)));
        row.text("txtLevel").setTextColor(Color::hex(open ? 0xC76027 : 0x8D8D8D));
        row.text("txtName").setString(system->name);
        row.image("imgIcon").loadTexture(
            system->showIcon ? fmt::format("res/csbimages/main_icon/{}.png", system->showIcon) : "");
        child<RichText>(row, "txtDesc").setString(system->previewDes);
    }

    ListOf<ListedSystem> _systems;
};

}  // namespace

VIEW_CLASS(pop_xiao_shi, PopXiaoShi,
           {.desc = "功能预告", .file = "guide/pop_xiao_shi", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
