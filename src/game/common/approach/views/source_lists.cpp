// The three windows that show source paths; their rows differ only in the names of their widgets.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/approach/path_row.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr float kSourceListsRowGap = 10;

// Shared base of the popup and the embedded list: a subclass picks the paths and widget names in
// initWidget, hands them to list, and may override what follows a jump.
class SourceList : public View<ItemApproachArgs> {
protected:
    void list(std::vector<SourcePath> paths, Widget& holder, Widget& rowTemplate, PathRowNames names) {
        const auto fill = [this, names](TableViewCell& row, const SourcePath& path, int) {
            // The path is captured by value, so the press does not depend on the row's reference
            // or on the list that was passed in.
            showPath(row, names, path, guard([this, path] {
                         jumpAlong(path);
                         afterJump(path);
                     }));
        };
        _paths.create(*this, {.parent = &holder, .cell = &rowTemplate, .interval = kSourceListsRowGap}, fill);
        _paths.set(std::move(paths));
        widget("txtNoPath").setVisible(_paths.empty());
    }

    virtual void afterJump(const SourcePath&) { viewMgr().closePopView(); }

    // An owned record takes precedence over the goods id in the arguments; its goodsId is
    // dereferenced unchecked, so the record must have one.
    GoodsId goodsId() const { return args().itemId ? *model<BagModel>().item(args().itemId).goodsId : args().goodsId; }

private:
    ListOf<SourcePath> _paths;
};

class PopItemApproach : public SourceList {
    void initWidget() override {
        const GoodsRow& row = config<GoodsRow>().at(goodsId());
        child<ItemCell>("pnlGoodsItem").show({row.id, 1});
        Widget& head = widget("pnlTop");
        text(head, "lblName").setString(row.name);
        text(head, "lblName").setTextColor(getColorByQuality(row.quality));
        text(head, "lblDesc").setString(row.desc);
        text(head, "lblCount").setString(model<BagModel>().getGoodsCountById(row.id));

        std::vector<SourcePath> paths = popupPaths(row.id);
        const float rowHeight = widget("pnlCell").getContentSize().height + kSourceListsRowGap;
        // The table is as tall as its rows, but at least one and at most four and a half. With a
        // cell 90 high a row takes 100, so no paths give 100, three give 300 and eight give 450.
        // This has to come before the list is moved away.
        widget("pnlTableView").setHeight(rowHeight * std::clamp(static_cast<float>(paths.size()), 1.F, 4.5F));
        list(std::move(paths), widget("pnlTableView"), widget("pnlCell"),
             {"lblName", "lblDes", "btnCell", "lblNotOpen", "imgItem"});
    }

    void afterJump(const SourcePath& path) override {
        // Only a jump to a window named sys_ closes the popups as a whole; after any other jump
        // this popup closes just itself, if the jump has not already done so.
        const bool toScreen = FunctionOpenModel::getViewNameByFunctionId(path.function).starts_with("sys_");
        if (toScreen) return viewMgr().closePopView();
        if (alive()) close();
    }
};

class UnitJumpView : public SourceList {
    void initWidget() override { list(embeddedPaths(goodsId()), widget("pnlJump"), widget("pnl_all"), {}); }
};

class UnitPathModelCell : public View<PathCellArgs> {
    void initWidget() override {
        // One cell can be filled again by a later update, which takes the same route as the first
        // fill from the arguments.
        onUpdate<PathCellArgs>([this](const PathCellArgs& shown) { updateView(shown); });
        widget("btn_ahead").setSwallowTouches(false);
        updateView(args());
    }

    // A level id wins over a function. With neither, or with a level the table lacks, the cell
    // keeps what it showed before.
    void updateView(const PathCellArgs& shown) {
        std::optional<SourcePath> path;
        if (shown.levelId != 0) {
            path = levelPath(shown.levelId);
        } else if (shown.function) {
            path = functionPath(shown.function);
            // Overrides isGoto, so here the go button depends on the function being open and
            // nothing else.
            path->offersGo = true;
            const int icon = config<MainJumpRow>().at(shown.function).icon;
            // The jump row's own icon replaces the one functionPath took from the system table; 0
            // keeps that one.
            if (icon != 0) path->icon = fmt::format("res/csbimages/main_icon/{}.png", icon);
        }
        if (!path) return;
        // Closing pop_chip_path may take this cell with it, hence the alive check before the cell
        // closes itself.
        showPath(getUiNode(), {.locked = "lbl_notOpen"}, *path, guard([this, path] {
                     jumpAlong(*path);
                     viewMgr().closeUI(firstInstance(pop_chip_path));
                     if (alive()) close();
                 }));
    }
};

}  // namespace

VIEW_CLASS(pop_item_approach, PopItemApproach,
           {.desc = "获取途径", .file = "common/pop_item_approach", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(unit_jump_view, UnitJumpView, {.desc = "获取途径列表", .file = "common/unit_jump_view"})
VIEW_CLASS(unit_path_model_cell, UnitPathModelCell, {.desc = "获取途径条目", .file = "common/unit_path_model_cell"})

}  // namespace cloudstep
