// A developer's check of the resource paths that the tables name.
#include "engine/render/image_cache.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/editor/devtools/devtools_windows.h"
#include "game/editor/devtools/res_path_checker.h"
#include "runtime/config.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

enum Tab { kSameNames = 1, kRedundant, kFlagged };

class PopResPathCheck : public View<> {
    void initWidget() override {
        _list = TableViewMore::create(widget("pnlList"), widget("pnlCell"),
                                      guard([this](TableViewCell& row, int index) { fillRow(row, index); }), 16);
        child<TabBar>("nodeTopBar").setTabs({"同名图片", "多余图片", "引用错误"}, guard([this](int tab) {
                                                _tab = tab;
                                                showList();
                                            }));
    }

    void showList() {
        _rows = _tab == kSameNames ? _checker.sameNames() : std::vector<ResPathChecker::Group>();
        if (_tab != kSameNames) {
            for (const std::string& path : _tab == kRedundant ? _checker.redundant() : _checker.flagged()) {
                _rows.push_back({path, {path}});
            }
        }
        _list->setMax(_rows.size(), true);
        text("txtEmpty").setVisible(_rows.empty());
    }

    void fillRow(TableViewCell& row, int index) {
        row.text("txtKey").setString(_rows[index].key);
        Widget& tiles = row.widget("listTiles");
        tiles.removeAllChildren();
        for (const std::string& path : _rows[index].paths) {
            Widget& tile = widget("pnlTile").cloneInto(tiles);
            if (images().exists(path)) image(tile, "imgPicture").loadTexture(path);
            text(tile, "txtPath").setString(path);
            onClick(tile, [this, group = _rows[index], path] { choose(group, path); });
        }
    }

    void choose(const ResPathChecker::Group& group, const std::string& path) {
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
    std::vector<ResPathChecker::Group> _rows;
    Weak<TableViewMore> _list;
    int _tab = kSameNames;
};

}  // namespace

VIEW_CLASS(pop_res_path_check, PopResPathCheck, {.desc = "资源路径检查", .wtype = VC::POPUP})

}  // namespace cloudstep
