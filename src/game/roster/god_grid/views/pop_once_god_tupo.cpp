// Raises one god grid by several levels in one request, as far as the held materials and the role's level allow.
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kMaterials = 4;

// The buttons only propose a number of levels. choose applies the role's level limit to it, draw
// cuts it to what the materials reach and rebuilds _plan, and confirm sends that plan. _added is
// therefore settled only after draw, and _plan always belongs to the last drawing.
class PopOnceGodTupo : public View<GodGridArgs> {
    void initWidget() override { _grid = std::clamp(args().index, 1, kGodGrids); }

    void initEventFunc() override {
        // Steps down stop at 1: both 11 and 10 lead to 1. Only a lack of materials brings the
        // number to 0, in draw.
        onClick("btn_lTen", [this] { choose(_added > 10 ? _added - 10 : 1); });
        onClick("btn_aTen", [this] { choose(std::min(_added + 10, room())); });
        onClick("btn_less", [this] { choose(_added > 1 ? _added - 1 : _added); });
        onClick("btn_add", [this] { choose(std::min(_added + 1, room())); });
        onClick("btn_cancel", [this] { close(); });
        onClick("btn_confirm", [this] { confirm(); });
    }

    void onEnter() override { draw(); }

    const GodGridRecord* record() const { return model<GodGridModel>().getRecord(_grid); }
    int level() const { return record() ? static_cast<int>(record()->level) : 1; }
    // How many levels the held materials can add, which may be 0. Without a record it is 0 as
    // well, so nothing can be chosen.
    int room() const { return record() ? model<GodGridModel>().getTupoMaxLvByMaterials(*record()).level - level() : 0; }

    void choose(int candidate) {
        if (GodGridModel::isMaxXianGeLevel(level())) return viewMgr().showTip("已达到最高等级");
        if (candidate > _added) {
            // Fixed before the loop, because _added grows inside it.
            const int wanted = candidate - _added;
            for (int step = 1; step <= wanted; ++step) {
                // Each level has its own requirement on the role, so the climb goes one by one and
                // keeps what it gained before the block. At level 20 with 1 added and 10 more
                // wanted, a level 25 out of reach stops _added at 4. A level without a row does
                // not block here.
                const GodGridLevelRow* row = config<GodGridLevelRow>().find(level() + _added + 1);
                if (row && row->needlevel > model<RoleModel>().getLv()) {
                    viewMgr().showTip("已达到突破上限");
                    break;
                }
                ++_added;
            }
        } else {
            _added = candidate;
        }
        draw();
    }

    void draw() {
        const GodGridRecord* grid = record();
        if (!grid) return;
        // The target is cut first and _added is derived from it again. At level 30 with 5 added
        // and materials that reach 32, the target is 32 and _added becomes 2. The lower bound
        // keeps it from going negative.
        const int target = std::min(level() + _added, model<GodGridModel>().getTupoMaxLvByMaterials(*grid).level);
        _added = std::max(target - level(), 0);
        _plan = model<GodGridModel>().getTupoMaterialsByLv(*grid, target);
        for (int at = 0; at < kMaterials; ++at) {
            Widget& cost = widget(fmt::format("pnlCost{}", at + 1));
            // Panels beyond the end of the plan are hidden, and the loop skips them before it
            // reads _plan.
            cost.setVisible(at < std::ssize(_plan));
            if (at >= std::ssize(_plan)) continue;
            const GoodsAmount& spent = _plan[at];
            const Amount held = model<BagModel>().getGoodsCountById(spent.goodsId, BagType::BAG);
            text(fmt::format("lbl_cost_{}", at + 1)).setString(fmt::format("{}/{}", spent.amount, held));
            cost.get<ItemCell>("itemNode").showGoods(spent.goodsId);
        }
        const GodGridRow* row = GodGridModel::getGodGridList().find(_grid);
        text("lbl_name").setString(row ? row->name : "");
        // The item quality's colour, on the dark strip that holds the name.
        text("lbl_name").setTextColor(getColorByQuality(grid->quality));
        text("lbl_curLv").setString(std::to_string(level()));
        text("lbl_nextLv").setString(std::to_string(target));
        text("lbl_addLv").setString(std::to_string(_added));
    }

    // Nothing reachable sends nothing: a request without goods would only be refused.
    void confirm() {
        M_XianGe::LevelUpRequest request{.idx = _grid};
        // The plan has an entry for each material, even one that is not spent, so zero amounts are
        // left out of the request.
        for (const GoodsAmount& spent : _plan) {
            if (spent.amount > 0) request.goodsList.push_back({.goodsId = spent.goodsId, .count = spent.amount});
        }
        if (!request.goodsList.empty()) ctrl<GodGridCtrl>().reqLevelUp(request);
        close();
    }

    int _grid = 1;
    // The window opens offering one level; the first draw lowers this to 0 when even that cannot
    // be paid.
    int _added = 1;
    GoodsAmounts _plan;
};

}  // namespace

VIEW_CLASS(pop_once_god_tupo, PopOnceGodTupo, {.desc = "一键突破", .wtype = VC::POPUP})

}  // namespace cloudstep
