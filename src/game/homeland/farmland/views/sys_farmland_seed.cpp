// The seed picker: the seeds of the homeland bag, planted in the player's next free farm, or in the god farm of the
// friend visited; above them the strip of the eight farms, where the next one is reclaimed.
#include "game/common/item/goods_description.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FarmLandConst::kFarms;

// One list of seeds serves two uses, told apart by isShen. For the player's own farms the window
// stays open after a planting, and the model's events redraw it with the next farm as target. For
// a friend's god farm it sends one planting and closes.
class SysFarmLandSeed : public View<FarmSeedArgs> {
    void initWidget() override {
        widget("pnlStrip").setVisible(!args().isShen);
        _seeds.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 8},
                      [this](TableViewCell& row, const GoodsId& seed, int) { fillRow(row, seed); });
    }

    void initEventFunc() override {
        FarmLandModel& farmland = model<FarmLandModel>();
        // Both events lead to redraw(), which works out the target farm again, so one seed after
        // another goes to the next free farm.
        refreshOn(farmland.EVENT_PLANT_SUCCESS, farmland.EVENT_LAND_OPEN);
        // Another homeland is about to be shown, or an invitation leads to the farmland there: this one goes.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { close(); });
        // An invitation of the direct kind leaves this window open.
        addModelEvent(model<XuanJingModel>().EVENT_INVITATION_ACCEPTED, [this](HomelandKind kind) {
            if (kind != HomelandKind::direct) close();
        });
        for (int idx = 1; idx <= kFarms; ++idx) {
            onClick(fmt::format("btnLand{}", idx), [this, idx] { tapStrip(idx); });
        }
    }

    void redraw() override {
        // The target is read before the strip is drawn, because drawStrip() marks the cell of
        // _current.
        _current = model<FarmLandModel>().getPlantNum();
        if (!args().isShen) drawStrip();
        const std::vector<GoodsId> seeds = model<FarmLandModel>().getHaveSeedGoodList();
        widget("txtEmpty").setVisible(seeds.empty());
        _seeds.set(seeds, true);
    }

    void drawStrip() {
        const FarmLandModel& farmland = model<FarmLandModel>();
        for (int idx = 1; idx <= kFarms; ++idx) {
            Button& cell = button(fmt::format("btnLand{}", idx));
            const bool reclaimed = farmland.isLandReclaim(idx);
            const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
            cell.loadTextureNormal(reclaimed ? "res/csbimages/farmland/xjlingtian_0025.png"
                                             : "res/csbimages/farmland/xjlingtian_locked.png");
            cell.get("imgLock").setVisible(!reclaimed);
            // A farm can answer with a seed id of 0, which counts as bare, so both the presence
            // and the value are tested.
            cell.get("imgPlant").setVisible(reclaimed && seed && *seed);
            // The target may be a farm not yet reclaimed; then no cell is marked, and plantSeed()
            // answers a press with a tip.
            cell.get("imgSelect").setVisible(reclaimed && idx == _current);
        }
    }

    // The checks run from silent to spoken. A visit ends the tap without a word, a closed gate
    // gives its own tip, and a planted or reclaimed farm does nothing. If farm 4 is next in turn,
    // a tap on 6 gives the tip about the order and a tap on 4 reclaims it. The lock is taken last,
    // so refused taps do not use it up.
    void tapStrip(int idx) {
        if (model<XuanJingModel>().getXjFriendTag()) return;
        const SystemId gate = systemOf(fmt::format("btnItem{}", idx), sys_xuanjing_farmland.name);
        if (!model<OpenModel>().systemIsOpen(gate)) return viewMgr().showTip(model<OpenModel>().getNoOpenTip(gate));
        const FarmLandModel& farmland = model<FarmLandModel>();
        const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
        if (seed && *seed) return;
        if (farmland.isLandReclaim(idx)) return;
        if (idx != farmland.getReclaimNum()) return viewMgr().showTip("请按顺序开垦灵田");
        if (_pressLock.take()) ctrl<FarmLandCtr>().reclaim(idx);
    }

    void fillRow(TableViewCell& row, GoodsId seed) {
        const SeedConfRow* conf = FarmLandModel::getSeedConf(seed);
        GoodsDescription shown = goodsDescription({seed, model<BagModel>().getGoodsCountById(seed)});
        // The growing time is in minutes, so 150 adds "2小时30分钟" after the name. A seed without a
        // configuration row counts as 0 minutes.
        shown.name = fillText("$1($2)", shown.name, seedGrowText(conf ? conf->matureTime : 0));
        showGoodsDescription(row, shown);
        Widget& plant = row.widget("btnGoPlant");
        plant.setSwallowTouches(false);
        // The seed is captured by value, so the handler does not depend on the list's own element
        // after the row is filled.
        onClick(plant, [this, seed] { plantSeed(seed); });
    }

    void plantSeed(GoodsId seed) {
        // Taken before the checks, so a press that ends in the tip below also holds the lock.
        if (!_pressLock.take()) return;
        if (args().isShen) {
            // The plot is fixed here and _current plays no part; the window closes without waiting
            // for the reply.
            ctrl<FarmLandCtr>().godFarming(seed, FarmLandConst::kGodFarm, args().friendId);
            close();
            return;
        }
        // Every reclaimed farm bears a crop, whether or not the next one waits to be reclaimed: no free land.
        const FarmLandModel& farmland = model<FarmLandModel>();
        // The farm is looked up again at the press, since it may have been planted after the strip
        // was last drawn.
        const std::optional<GoodsId> planted = farmland.getPlantSeedId(_current);
        if (!farmland.isLandReclaim(_current) || (planted && *planted)) {
            return viewMgr().showTip("上仙，已经没有空闲的土地了");
        }
        ctrl<FarmLandCtr>().farming(seed, _current);
    }

    ListOf<GoodsId> _seeds;
    // Shared by the strip and the planting buttons, so a reclaim and a planting cannot go out in
    // the same short span.
    PressLock _pressLock{*this, "pressLock", 0.8};
    int _current = 1;
};

}  // namespace

VIEW_CLASS(sys_farmland_seed, SysFarmLandSeed, {.desc = "播种", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
