/*
 * Runs the dunwu page of the upgrade screen: choosing materials, previewing their effect, sending
 * the request and playing the result. The chosen materials live in DaofaModel; buttons change them
 * there, and EVENT_UPDATE_MATIRIAL brings the page back to refresh(). The shown daofa is looked up
 * through the pager each time, so it follows page turns. After a reply, playResult() holds the
 * record back until the materials have flown into the picture, then lets the controller write it.
 */
#include "game/inventory/daofa/views/dunwu_panel.h"

#include <utility>

#include "engine/widgets/loading_bar.h"
#include "game/base/res_type.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/cost_line.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "game/inventory/daofa/daofa_tips.h"
#include "game/inventory/daofa/views/daofa_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kBestBook{115003};
constexpr auto kDunwuPanelAtTop = "道法已达到最大等级";

// One id serves both the button's visibility in gate() and the check in oneKey(), so the two ask
// about the same system.
SystemId oneKeySystemDunwuPanel() {
    return systemOf("btn_key", sys_daofa_strong_main);
}

// Each slot starts 0.1 seconds after the one before and then moves for 0.5 seconds, so index 0
// ends at 0.5 and index 4 at 0.9.
act::Action flight(size_t index, Vec2 target) {
    return act::sequence(act::delay(0.1 * static_cast<double>(index)),
                         act::spawn(act::moveBy(0.2, {-10, -35}), act::scaleTo(0.2, 1.2F)),
                         act::spawn(act::moveTo(0.3, target), act::scaleTo(0.3, 0), act::fadeOut(0.3)));
}

}  // namespace

DunwuPanel& DunwuPanel::create(Widget& panel, GearPager& pager, Widget& lock, Callback<DaofaDunwu> onResult) {
    // The panel takes ownership of the page, so the returned reference is good only while the
    // panel keeps that child.
    DunwuPanel& page =
        panel.addChild(std::unique_ptr<DunwuPanel>(new DunwuPanel(panel, pager, lock, std::move(onResult))));
    page.bind();
    return page;
}

DunwuPanel::DunwuPanel(Widget& panel, GearPager& pager, Widget& lock, Callback<DaofaDunwu> onResult)
    : _panel(panel), _pager(pager), _lock(lock), _onResult(std::move(onResult)) {}

void DunwuPanel::bind() {
    for (size_t index = 0; index < DaofaConst::kMaterialSlots; ++index) {
        slot(index).setClickFunc(guard([this] { pick(); }));
        cellAt(index).setTouchHandler(
            guard([index] { model<DaofaModel>().removeDaofaSelItems(static_cast<int>(index) + 1); }));
    }
    _panel->get("btn_auto").setClickFunc(guard([this] {
        if (canTakeMaterials()) model<DaofaModel>().autoDaofaAddExpItem(_pager->current());
    }));
    _panel->get("btn_dunwu").setClickFunc(guard([this] { requestDunwu(); }));
    _panel->get("btn_key").setClickFunc(guard([this] { oneKey(); }));
    model<DaofaModel>().EVENT_UPDATE_MATIRIAL.subscribe(guard([this] { refresh(); }));
}

const Item& DunwuPanel::shownDaofa() const {
    return model<BagModel>().item(_pager->current());
}

Widget& DunwuPanel::slot(size_t index) const {
    return _panel->get(fmt::format("pnl_slot{}", index + 1));
}

ItemCell& DunwuPanel::cellAt(size_t index) const {
    return slot(index).get<ItemCell>("cell");
}

void DunwuPanel::gate() {
    _panel->get("btn_key").setVisible(model<OpenModel>().isVisibleBtn(oneKeySystemDunwuPanel()));
}

void DunwuPanel::refresh() {
    DaofaModel& daofas = model<DaofaModel>();
    const Items materials = daofas.getDaofasStreItems();
    // Drops the materials beyond those that reach the top level. Storing the shorter list fires
    // the event that calls refresh() again, and that inner call draws the page, hence the return.
    // The kept ones are already in order and just sufficient, so the second pass trims nothing.
    if (const size_t worth = materialsWorthEating(shownDaofa(), materials); worth < materials.size()) {
        viewMgr().showTip("顿悟材料已足够用");
        std::vector<ItemId> kept;
        for (size_t index = 0; index < worth; ++index) kept.push_back(materials[index]->itemId);
        return daofas.setDaofasStreItems(kept);
    }
    for (size_t index = 0; index < DaofaConst::kMaterialSlots; ++index) {
        showSlot(index, index < materials.size() ? materials[index] : nullptr);
    }
    showPreview(!materials.empty());
}

void DunwuPanel::showSlot(size_t index, const Item* material) {
    Text& name = text(slot(index), "lbl_name");
    cellAt(index).setVisible(material != nullptr);
    name.setVisible(material != nullptr);
    // An empty slot shows the add sign in place of the cell and name.
    slot(index).get("img_add").setVisible(!material);
    if (!material) return;
    cellAt(index).showGoods(material->goodsId);
    showGoodsName(name, material->goodsId);
}

void DunwuPanel::showPreview(bool hasMaterials) {
    const Item& daofa = shownDaofa();
    const DaofaData& data = daofa.daofaData;
    const DunwuPreview preview = model<DaofaModel>().getDaofaMtrlLvExp(daofa);
    const auto label = [this](std::string_view name) -> Text& { return _panel->get<Text>(name); };
    label("lbl_level").setString(fillText("$1级", *data.level));
    label("lbl_addLv").setString(fillText("+$1", preview.levels));
    label("lbl_addAttr").setString(fillText("+$1", model<DaofaModel>().getStreMaxAttrValue(daofa)));
    for (const char* name : {"img_arrow", "lbl_addLv", "lbl_addAttr"}) {
        // Materials that do not complete a level still move the experience bar, but the arrow and
        // gains stay hidden.
        _panel->get(name).setVisible(hasMaterials && preview.levels > 0);
    }

    const Amount needed = DaofaModel::getDaofaStreExp(config<GoodsRow>().at(daofa.goodsId).quality, data.level);
    const Amount exp = data.streExp + preview.exp;
    label("lbl_exp").setString(fillText("$1/$2", exp, needed));
    auto& bar = _panel->get<LoadingBar>("barExp");
    // A full or overfilled step is drawn as 100 percent. This also catches a needed amount of 0,
    // which would otherwise be the divisor of the progress.
    exp >= needed ? bar.setPercent(100) : bar.setProgress(static_cast<double>(exp), static_cast<double>(needed));
    // Silver is charged one for one with the materials' experience; the daofa's own progress costs
    // nothing.
    _panel->get<CostLine>("lbl_money").setCost({ResType::SILBER, preview.exp});

    const std::vector<AttrPair> attrs = toAttrPairs(data.streAttrs);
    label("lbl_attrTitle").setString(attrs.empty() ? "" : getAttrName(attrs.front().attrType) + "：");
    label("lbl_attr").setString(attrs.empty() ? "" : numberText(attrs.front().attrValue));
}

// Not a silent test: a refusal also shows the reason, either a tip at the top level or the window
// of ways to get a book when nothing can be eaten.
bool DunwuPanel::canTakeMaterials() const {
    if (isDunwuComplete(shownDaofa())) {
        viewMgr().showTip(kDunwuPanelAtTop);
        return false;
    }
    if (!DaofaModel::getDaofaExpsList(_pager->current()).empty()) return true;
    viewMgr().showUI(pop_item_approach, {.goodsId = kBestBook});
    return false;
}

void DunwuPanel::pick() const {
    if (canTakeMaterials()) viewMgr().showUI(sys_daofa_exp, {_pager->current()});
}

void DunwuPanel::requestDunwu() const {
    std::vector<ItemId> deductList;
    for (const Item* material : model<DaofaModel>().getDaofasStreItems()) deductList.push_back(material->itemId);
    // With nothing chosen, the button acts like a click on a slot and opens the choice instead.
    if (deductList.empty()) return pick();
    if (isDunwuComplete(shownDaofa())) return viewMgr().showTip(kDunwuPanelAtTop);
    ctrl<DaofaCtrl>().reqItemsStre(_pager->current(), deductList, _onResult);
}

void DunwuPanel::oneKey() const {
    if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystemDunwuPanel())) return;
    const std::int64_t level = shownDaofa().daofaData.level;
    if (level == DaofaModel::getDaofaDunwuMaxLev()) return viewMgr().showTip(kDunwuPanelAtTop);
    // The reachable level equals the current one when the materials cannot pay for a step. The
    // popup is opened only after this and the checks above.
    if (DaofaModel::getStreMaxLvByMaterials(shownDaofa()).level == level)
        return viewMgr().showTip("剩余道法不足升级所需的经验");
    ctrl<DaofaCtrl>().getStreInfo({.itemId = _pager->current(), .times = 0});
    viewMgr().showUI(pop_daofa_once_stre, {_pager->current()});
}

void DunwuPanel::playResult(const DaofaDunwu& dunwu) {
    // If the player has turned to another daofa there is nothing to animate. Returning before
    // holdDunwu() lets the controller write the record straight after this callback.
    if (dunwu.itemId != _pager->current()) return;
    // Must happen within the callback, because the controller looks at the flag as soon as it
    // returns.
    ctrl<DaofaCtrl>().holdDunwu();
    audio().playSound(kDaofaSound);
    _lock->setVisible(true);
    double seconds = 0;
    for (size_t index = 0; index < DaofaConst::kMaterialSlots; ++index) {
        ItemCell& cell = cellAt(index);
        if (!cell.isVisible()) continue;
        slot(index).get("lbl_name").setVisible(false);
        const act::Action way =
            flight(index, cell.getParent()->convertToNodeSpace(_pager->picture().getWorldPosition()));
        cell.runAction(way);
        // Later slots take longer, so the last visible cell sets the waiting time.
        seconds = way.duration();
    }
    // `before` is a copy, since finishDunwu() changes the record that the tips compare with. If
    // closing the screen has already finished the dunwu, that call does nothing.
    callAfter(seconds, [this, before = *shownDaofa().daofaData, newData = dunwu.newData] {
        stopFlight();
        ctrl<DaofaCtrl>().finishDunwu();
        daofaStreTips(before, newData);
    });
}

// A flight leaves the cells moved, shrunk to nothing and transparent. Scale, opacity and position
// are put back, or the next material shown in the slot could not be seen.
void DunwuPanel::stopFlight() {
    stopAllActions();
    for (size_t index = 0; index < DaofaConst::kMaterialSlots; ++index) {
        ItemCell& cell = cellAt(index);
        cell.stopAllActions();
        cell.setScale(1);
        cell.setOpacity(255);
        cell.resetPosition();
    }
}

}  // namespace cloudstep
