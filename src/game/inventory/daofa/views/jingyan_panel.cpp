/*
 * Runs the page that refines a daofa: it shows the current stage, the next stage's attributes and
 * the price, and a press of the button sends one request and plays an effect. The daofa is read
 * through the pager on each use, so the page holds no copy that could go stale. The reply and the
 * end of the effect may come in either order; both lead to showResultWhenReady(), which waits for
 * the second. A flag in DaofaModel keeps the button shut from an accepted press until the result
 * opens or the page is abandoned.
 */
#include "game/inventory/daofa/views/jingyan_panel.h"

#include <utility>

#include "game/common/approach/approach_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/cost_line.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/daofa/views/daofa_widgets.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kJingyanEffect = 5030;

// The price goes by the stage the daofa has now, not the one it will reach. refresh() asks for it
// at the top stage too.
JingyanCost costOf(const Item& daofa) {
    return DaofaModel::getDaofaRfnCostCfg(config<GoodsRow>().at(daofa.goodsId).quality, daofa.daofaData.refineLv);
}

bool isAtTopStage(const Item& daofa) {
    return daofa.daofaData.refineLv >= DaofaModel::getMaxRefineLv();
}

void showSourcesOf(GoodsId goodsId) {
    viewMgr().showUI(pop_item_approach, {.goodsId = goodsId});
}

}  // namespace

JingyanPanel& JingyanPanel::create(Widget& panel, GearPager& pager, Callback<DaofaJingyan> onResult) {
    JingyanPanel& page =
        panel.addChild(std::unique_ptr<JingyanPanel>(new JingyanPanel(panel, pager, std::move(onResult))));
    panel.get("btn_refine").setClickFunc(page.guard([&page] { page.refine(); }));
    // The flag lives in the shared model and outlasts a page, so a new page must not inherit a
    // shut button.
    model<DaofaModel>().setRefineBtnTouchable(true);
    return page;
}

JingyanPanel::JingyanPanel(Widget& panel, GearPager& pager, Callback<DaofaJingyan> onResult)
    : _panel(panel), _pager(pager), _onResult(std::move(onResult)) {}

const Item& JingyanPanel::shownDaofa() const {
    return model<BagModel>().item(_pager->current());
}

void JingyanPanel::refresh() {
    const Item& daofa = shownDaofa();
    const std::int64_t stage = daofa.daofaData.refineLv;
    const bool isTop = isAtTopStage(daofa);
    _panel->get<Text>("lbl_stage").setString(fillText("$1阶", stage));
    // The top stage has no next one to look up, so it is compared with itself and marked as full;
    // at a lower stage, say 3, the row for 4 is read.
    showRefineLines(_panel->get("pnlLines"), daofa.daofaData,
                    DaofaModel::getDaofaRefineByCurLv(daofa.goodsId, isTop ? stage : stage + 1), ":",
                    isTop ? "满级" : "");

    const JingyanCost cost = costOf(daofa);
    const GoodsId material = cost.material.goodsId;
    auto& cell = _panel->get<ItemCell>("pnl_material");
    cell.showGoods(material);
    cell.setTouchHandler(guard([material] { showSourcesOf(material); }));
    showGoodsName(_panel->get<Text>("lbl_material"), material);
    auto& held = _panel->get<Text>("lbl_held");
    held.setString(model<BagModel>().getGoodsCountById(material));
    held.setTextColor(Color::hex(model<BagModel>().isResLack(cost.material) ? 0xF90000 : 0x20A539));
    _panel->get<Text>("lbl_needed").setString(fmt::format("/{}", cost.material.amount));
    _panel->get<CostLine>("lbl_money").setCost(cost.silver);
}

// Nothing is locked or sent until every check has passed. Missing material leads to its sources,
// missing silver only to a tip.
void JingyanPanel::refine() {
    if (!model<DaofaModel>().isRefineBtnTouchable()) return;
    if (isAtTopStage(shownDaofa())) return viewMgr().showTip("道法精研已达到最大等级");
    const JingyanCost cost = costOf(shownDaofa());
    if (model<BagModel>().isResLack(cost.material)) return showSourcesOf(cost.material.goodsId);
    if (model<BagModel>().isResLack(cost.silver)) return viewMgr().showTip("道法精炼所需银币不足");
    // Shut before the request leaves, so that a second press returns at the first check above.
    model<DaofaModel>().setRefineBtnTouchable(false);
    audio().playSound(kDaofaSound);
    playEffect();
    ctrl<DaofaCtrl>().daoFaRefine(_pager->current(), _onResult);
}

void JingyanPanel::playEffect() {
    Node& layer = viewMgr().getEffectLayer();
    auto& lock = layer.add<Widget>();
    lock.setContentSize(layer.getContentSize());
    lock.setPosition(layer.getContentSize().at(anchor::center));
    lock.setTouchEnabled(true);
    // The layer is also the sign that the effect still runs: once it is removed, this weak
    // reference reads as empty.
    _touchLayer = lock;

    // Beside the picture, so that it does not fade with it.
    Image& picture = _pager->picture();
    // The layer has to go first. While it stands, showResultWhenReady() returns at once, and a
    // reply that came early would stay unshown.
    auto& effect = picture.getParent()->add<Effect>(kJingyanEffect, true, guard([this] {
                                                        unlock();
                                                        showResultWhenReady();
                                                    }));
    effect.setPosition(picture.getPosition());
    effect.play();
    // The picture is away for 1.8 seconds, 1.3 of them fading, and then comes back at once.
    picture.runAction(act::sequence(act::fadeOut(1.3), act::delay(0.5), act::fadeIn(0)));
}

void JingyanPanel::unlock() {
    if (_touchLayer) _touchLayer->removeFromParent();
}

void JingyanPanel::takeResult(const DaofaJingyan& jingyan) {
    // The daofa as the bag holds it now becomes the "before" side of the result, so this must run
    // before the new attributes are written there.
    const Item* daofa = DaofaModel::getDaofaDataByItemId(jingyan.itemId);
    if (daofa) _result = JingyanResultArgs{daofa->goodsId, daofa->daofaData, jingyan.newData};
    showResultWhenReady();
}

void JingyanPanel::showResultWhenReady() {
    if (_touchLayer || !_result) return;
    // The exchange empties _result, so that a later call cannot open the same result again.
    viewMgr().showUI(pop_daofa_rfn_result, *std::exchange(_result, std::nullopt));
    model<DaofaModel>().setRefineBtnTouchable(true);
}

// The effect may still end after this; its callback then finds no result and opens nothing.
void JingyanPanel::abandon() {
    unlock();
    _result.reset();
    model<DaofaModel>().setRefineBtnTouchable(true);
}

}  // namespace cloudstep
