// A developer's check of the resource paths that the tables name.
#include "engine/render/image_cache.h"
#include "game/base/windows/devtools_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/editor/devtools/res_path_checker.h"
#include "runtime/config.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

// The values follow the order of the tab captions and start at 1, because the tab callback's
// number is stored in `_tab` and compared with them directly.
enum ResPathCheckTab { kSameNames = 1, kRedundant, kFlagged };

class PopResPathCheck : public View<> {
    void initWidget() override {
        // The rows are created before the tab bar gets its callback, since that callback ends in
        // showList(), which fills `_rows`.
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                     [this](TableViewCell& row, const ResPathChecker::Group& group, int) { fillRow(row, group); });
        child<TabBar>("nodeTopBar").setTabs({"同名图片", "多余图片", "引用错误"}, guard([this](int tab) {
                                                _tab = tab;
                                                showList();
                                            }));
    }

    void showList() {
        // The conditional yields a copy of the checker's groups, so the move below empties this
        // local vector and leaves the checker's own list intact.
        std::vector<ResPathChecker::Group> rows =
            _tab == kSameNames ? _checker.sameNames() : std::vector<ResPathChecker::Group>();
        if (_tab != kSameNames) {
            for (const std::string& path : _tab == kRedundant ? _checker.redundant() : _checker.flagged()) {
                // Redundant and flagged images have no group, so each path becomes a group of one
                // with itself as key, and fillRow() can draw all three tabs.
                rows.push_back({path, {path}});
            }
        }
        _rows.set(std::move(rows), true);
        text("txtEmpty").setVisible(_rows.empty());
    }

    void fillRow(TableViewCell& row, const ResPathChecker::Group& group) {
        row.text("txtKey").setString(group.key);
        Widget& tiles = row.widget("listTiles");
        // A row can be filled again for another group, whose tiles would otherwise be added after
        // the earlier ones.
        tiles.removeAllChildren();
        for (const std::string& path : group.paths) {
            Widget& tile = widget("pnlTile").cloneInto(tiles);
            // A listed path need not exist as an image, for example after deleteImage(), which is
            // const and so leaves the checker's lists as they were. The tile then shows only the
            // path.
            if (images().exists(path)) image(tile, "imgPicture").loadTexture(path);
            text(tile, "txtPath").setString(path);
            // The handler holds copies of the group and the path, because the next showList()
            // replaces the rows that they come from.
            onClick(tile, [this, group, path] { choose(group, path); });
        }
    }

    void choose(const ResPathChecker::Group& group, const std::string& path) {
        // Outside the first tab a tap deletes the image at once. Only a choice among images of one
        // name goes through the dialog, as it also rewrites layouts.
        if (_tab != kSameNames) {
            _checker.deleteImage(path);
            return showList();
        }
        const auto keep = [this, group, path] {
            _checker.keep(group, path);
            showList();
        };
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format(
                                           "是否确定使用该图片？其他目录下的同名图片将被删除,{}个csb文件将更新图片路径",
                                           _checker.layoutsToUpdate(group, path).size()),
                                       .title = "谨慎选择",
                                       .btnStr = {"取消", "确定"},
                                       .cb2 = guard(keep)});
    }

    ResPathChecker _checker{commonConfig<ResPathSettings>("res_path_check")};
    ListOf<ResPathChecker::Group> _rows;
    int _tab = kSameNames;
};

}  // namespace

VIEW_CLASS(pop_res_path_check, PopResPathCheck, {.desc = "资源路径检查", .wtype = VC::POPUP})

}  // namespace cloudstep
