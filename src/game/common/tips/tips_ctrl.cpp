#include "game/common/tips/tips_ctrl.h"

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/brewery_windows.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/meridian_windows.h"
#include "game/common/tips/tip_change.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace TipLine;

constexpr int kMostIds = 50;
constexpr int kPracticeSound = 6017;
constexpr std::string_view kProgressLayout = "progress";

void addAttrLine(TipChange& floater, std::int64_t attrType, std::int64_t change) {
    const auto type = static_cast<int>(attrType);
    floater.addString(change > 0 ? attrUp : attrDown, getAttrName(type), attrValueText(type, change));
}

void addAttrLines(TipChange& floater, const std::vector<AttrPair>& changes) {
    for (const AttrPair& change : changes) addAttrLine(floater, change.attrType, change.attrValue);
}

template <class Attrs>
std::int64_t gainOf(const Attr& now, const Attrs& before) {
    const auto old = before.find(now.attrType);
    return now.attrValue - (old == before.end() ? 0 : *old->second.attrValue);
}

template <class Attrs>
void addGainLines(TipChange& floater, const Attrs& before, const Attrs& now) {
    for (const auto& [type, attr] : now) addAttrLine(floater, type, gainOf(attr, before));
}

// A rise of attack, defence or life also comes as one of its base, which would only repeat it.
std::vector<Attr> withoutBaseRepeats(const std::vector<Attr>& changes) {
    std::vector<Attr> kept = changes;
    for (const char* name : {"attack", "defence", "hpmax"}) {
        const int total = getAttrIdByEnumName(name);
        const int base = getAttrIdByEnumName(std::string(name) + "Base");
        for (const Attr& change : changes) {
            if (change.attrType != total) continue;
            const auto repeat = std::ranges::find_if(kept, [base](const Attr& attr) { return attr.attrType == base; });
            if (repeat != kept.end()) kept.erase(repeat);
        }
    }
    return kept;
}

bool hasEquipMaster(const M_Tips::Changes& changes) {
    return changes.wxds_streLevel.has() || changes.wxds_refineLv.has();
}

bool hasDaofaMaster(const M_Tips::Changes& changes) {
    return changes.wxds_daofaStreLv.has() || changes.wxds_daofaRefineLv.has();
}

// Over the figure of a growth screen, above the panel that compares before and after, so that it hides neither.
void showAboveComparison(TipChange& floater) {
    constexpr float kFigureHeight = 0.7F;
    floater.showText(kProgressLayout, 50, display().gameWindow().size().height * kFigureHeight);
}

void show(TipChange& floater, std::string_view layout, std::string_view windowTag = {}) {
    floater.showText(layout);
    floater.setWindowTag(windowTag);
}

void showDrink(TipChange& floater, float spacing, Vec2 point, const Callback<>& next) {
    floater.showText(sys_niangjiu_drink, spacing, point.y);
    floater.setCallBack(next);
    floater.setActiveCallBack(next);
}

// The texts for something fed with experience: three for when it has gained a level, two for when it has not.
struct FeedTexts {
    int up, level, attr;
    int fed, exp;
};

void showFeeding(TipChange& floater, const FeedResult& result, const FeedTexts& texts) {
    floater.addString(result.levelled ? texts.up : texts.fed);
    if (result.levelled) {
        floater.addString(texts.level, result.level);
        floater.addString(texts.attr, result.attrName, result.value);
    } else {
        floater.addString(texts.exp, result.value);
    }
    floater.showText();
}

}  // namespace

void TipsCtrl::init() {
    addEvent(M_Tips::onSynLineup, [this](const M_Tips::Changes& changes) { getModel().setLst(changes); });
    viewMgr().EVENT_SWITCH_VIEW.subscribe(guard([this](std::string_view name) { switchView(name); }));

    auto& lineup = model<LineupModel>();
    lineup.EVENT_WILL_PLACE_DISCIPLE.subscribe(guard(
        [this](const Replacement& change) { embattleTips(change.oldItemId, change.newItemId, change.inFateLineup); }));
    lineup.EVENT_WILL_FIT_GEAR.subscribe(
        guard([this](const Replacement& change) { fitTips(change.oldItemId, change.newItemId); }));
    auto& equip = model<EquipModel>();
    equip.EVENT_WILL_REFINE.subscribe(
        guard([this](const EquipPatch& patch) { equipRfnTips(patch.itemId, patch.fields); }));
    equip.EVENT_WILL_STAR_UP.subscribe(
        guard([this](const EquipPatch& patch) { equipWakeTips(patch.itemId, patch.fields); }));
    model<DaofaModel>().EVENT_WILL_STRENGTHEN.subscribe(
        guard([this](const DaofaChange& change) { daofaStreTips(change.oldData, change.newData); }));
    model<DiscipleModel>().EVENT_QUENCH_LEVELS_GAINED.subscribe(guard([this](int levels) { exclusiveClTips(levels); }));
}

TipChange& TipsCtrl::getTips() {
    _idCount = _floaters.empty() || _idCount >= kMostIds ? 1 : _idCount + 1;
    const int id = _idCount;
    cleanTipsView(id);
    auto& floater = viewMgr().getNotifyLayer().add<TipChange>(guard([this, id] { cleanTipsView(id); }));
    _floaters[id] = floater;
    return floater;
}

TipChange& TipsCtrl::onlyTips() {
    cleanTipsView();
    return getTips();
}

void TipsCtrl::cleanTipsView(int id) {
    const auto held = _floaters.extract(id);
    if (held && held.mapped()) held.mapped()->removeFromParent();
}

void TipsCtrl::cleanTipsView() {
    while (!_floaters.empty()) cleanTipsView(_floaters.begin()->first);
}

void TipsCtrl::addString(TipChange& floater) {
    const M_Tips::Changes changes = std::exchange(getModel().getLst(), {});
    if (changes.active_suit.size() >= 2) {
        const EquipSuitRow* row = EquipModel::getEquipSuitCfgById(static_cast<int>(changes.active_suit[0]));
        if (row) floater.addString(suit, row->name, changes.active_suit[1]);
    }
    if (changes.wxds_streLevel.has()) floater.addString(masterStrengthen, *changes.wxds_streLevel);
    if (changes.wxds_refineLv.has()) floater.addString(masterRefine, *changes.wxds_refineLv);
    if (changes.wxds_daofaStreLv.has()) floater.addString(masterDunwu, *changes.wxds_daofaStreLv);
    if (changes.wxds_daofaRefineLv.has()) floater.addString(masterJingyan, *changes.wxds_daofaRefineLv);
    for (const auto& active : changes.fateList) {
        // The leader's name is the player's own writing.
        const std::string name = HTMLLabel::encode(DiscipleModel::getDiscipleName(active.discConfId));
        floater.addString(fate, name, YuanFenModel::getYuanFenName(static_cast<int>(active.fateId)));
    }
    if (changes.fightPoint > 0) floater.addString(power, *changes.fightPoint);
    for (const Attr& change : withoutBaseRepeats(changes.changeAttrs)) {
        addAttrLine(floater, change.attrType, change.attrValue);
    }
}

void TipsCtrl::embattleTips(ItemId oldId, ItemId newId, bool inFateLineup) {
    TipChange& floater = onlyTips();
    floater.addString(!oldId ? placed : !newId ? takenOut : replaced);
    addString(floater);
    show(floater, sys_lineup, sys_lineup);
    if (!newId || inFateLineup) return;
    floater.setCallBack(guard([this, newId] {
        const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(newId);
        if (disciple && !model<LineupModel>().getCombines(disciple).empty()) {
            viewMgr().showUI(pop_lineup_combine, {.goodsId = disciple});
        }
    }));
}

void TipsCtrl::fitTips(ItemId oldId, ItemId newId) {
    TipChange& floater = onlyTips();
    const Item* item = model<BagModel>().getGoodsInfoByItemId(newId ? newId : oldId);
    const GoodsRow* row = item ? getGoodsCfgById(item->goodsId) : nullptr;
    if (!row || row->name.empty()) return;
    const std::string color(getQuality16Color(item->equipData.quality.orElse(row->quality)));
    floater.addString(!oldId ? worn : !newId ? takenOff : swapped, color, row->name);
    addString(floater);
    show(floater, sys_lineup, sys_lineup);
}

void TipsCtrl::xinfaTips(Amount oldPower, Amount newPower, int xinfaType, bool putOn) {
    TipChange& floater = getTips();
    const XinFaRow* xinfa = XinFaModel::getXinfaCfg(model<XinFaModel>().getHaveXinFaId(xinfaType));
    if (!xinfa) return;
    floater.addString(putOn ? xinfaRunning : xinfaTakenOff, "#FE863E", xinfa->name);
    if (oldPower < newPower) floater.addString(power, newPower - oldPower);
    show(floater, {}, sys_main);
}

void TipsCtrl::powerTips(Amount oldPower, Amount newPower) {
    TipChange& floater = getTips();
    floater.showPower(oldPower, newPower);
    floater.setWindowTag(sys_main);
}

void TipsCtrl::equipStreTips(const EquipData& oldData, const EquipData& newData, bool critOnly) {
    cleanTipsView();
    const std::int64_t doubled = newData.critCount;
    const std::int64_t tripled = newData.critCount2;
    if (critOnly) {
        if (doubled <= 0 && tripled <= 0) return;
        TipChange& banner = getTips();
        banner.showCrit();
        banner.setPosition(banner.getParent()->getContentSize().at({0.5F, 0.6F}));
        return;
    }
    TipChange& floater = getTips();
    const std::int64_t times = newData.trueTimes;
    const std::int64_t rise = newData.level - oldData.level;
    floater.addString(strengthenHead);
    if (doubled > 0 && tripled > 0) {
        floater.addString(strengthenBoth, times, doubled, tripled, rise);
    } else if (doubled > 0 || tripled > 0) {
        floater.addString(doubled > 0 ? strengthenDoubled : strengthenTripled, times, doubled + tripled, rise);
    } else {
        floater.addString(strengthenPlain, times, rise);
    }
    hasEquipMaster(getModel().getLst()) ? addString(floater)
                                        : addGainLines(floater, oldData.streAttrs, newData.streAttrs);
    show(floater, {}, sys_equip_strong_main);
}

void TipsCtrl::equipRfnTips(ItemId itemId, const EquipData& newData) {
    TipChange& floater = onlyTips();
    floater.addString(refineHead);
    floater.addString(refineLevel, *newData.refineLv);
    if (hasEquipMaster(getModel().getLst())) addString(floater);
    addGainLines(floater, model<BagModel>().item(itemId).equipData.refineAttrs, newData.refineAttrs);
    show(floater, {}, sys_equip_strong_main);
}

void TipsCtrl::equipWakeTips(ItemId itemId, const EquipData& newData) {
    TipChange& floater = onlyTips();
    const Item& item = model<BagModel>().item(itemId);
    const auto* star = EquipModel::getEquipStarConf(newData.starLv, config<GoodsRow>().at(item.goodsId).upstarId);
    if (!star || star->stage == 0) return;
    floater.addString(starUp, star->star, star->stage);
    for (const auto& [type, attr] : newData.starAttrs) {
        const std::int64_t gain = gainOf(attr, item.equipData.starAttrs);
        if (gain <= 0) continue;
        const AttrDefineRow& define = config<AttrDefineRow>().at(static_cast<int>(type));
        floater.addString(attrUp, (define.isRatio ? "道友" : "") + define.name, attrValueText(define.id, gain));
    }
    show(floater, {}, sys_equip_strong_main);
}

void TipsCtrl::daofaStreTips(const DaofaData& oldData, const DaofaData& newData) {
    TipChange& floater = onlyTips();
    const bool master = hasDaofaMaster(getModel().getLst());
    if (newData.streAttrs.empty()) {
        floater.addString(daofaExp, newData.streExp - oldData.streExp);
    } else {
        floater.addString(daofaUp);
        floater.addString(daofaLevel, *newData.level);
        if (!master) addGainLines(floater, oldData.streAttrs, newData.streAttrs);
    }
    if (master) addString(floater);
    show(floater, {}, sys_daofa_strong_main);
}

void TipsCtrl::daofaRfnTips(const DaofaData& oldData, const DaofaData& newData) {
    TipChange& floater = onlyTips();
    floater.addString(daofaRefined);
    hasDaofaMaster(getModel().getLst()) ? addString(floater)
                                        : addGainLines(floater, oldData.refineAttrs, newData.refineAttrs);
    show(floater, {}, sys_daofa_strong_main);
}

void TipsCtrl::runesUpgradeTips(const FeedResult& result) {
    showFeeding(getTips(), result, {runeUp, runeLevel, runeAttr, runeFed, runeExp});
}

void TipsCtrl::discipleProgressTips(const BreakRow& next) {
    if (next.unLockGiftedDesc.empty()) return;
    TipChange& floater = getTips();
    floater.addString(talent, next.unLockGiftedDesc);
    floater.addString(breakLevel, 1);
    addAttrLines(floater, next.addAttrs);
    showAboveComparison(floater);
}

void TipsCtrl::discipleUpTips(ItemId itemId, const std::vector<AttrPair>& changes) {
    TipChange& floater = onlyTips();
    floater.addString(discipleUp);
    floater.addString(discipleLevel, *model<BagModel>().item(itemId).discipleData.level);
    if (M_Tips::Changes& pending = getModel().getLst(); pending.fightPoint > 0) pending.fightPoint = 0;
    addAttrLines(floater, changes);
    showAboveComparison(floater);
}

void TipsCtrl::practiceTips(std::int64_t value) {
    TipChange& floater = onlyTips();
    floater.addString(practice, value);
    floater.showText();
    audio().playSound(kPracticeSound);
}

void TipsCtrl::exclusiveClTips(std::int64_t levels) {
    TipChange& floater = onlyTips();
    floater.addString(quench, levels);
    addString(floater);
    floater.showText();
}

void TipsCtrl::godGridTupoTips() {
    TipChange& floater = onlyTips();
    addString(floater);
    floater.showText(kProgressLayout);
}

void TipsCtrl::godgridBreakUpTips(const GodGridBreak& now, const GodGridBreak& next) {
    TipChange& floater = onlyTips();
    for (size_t index = 0; index < std::min<size_t>(next.unlockAddAttrs.size(), 3); ++index) {
        const AttrPair& attr = next.unlockAddAttrs[index];
        const std::int64_t before = index < now.unlockAddAttrs.size() ? now.unlockAddAttrs[index].attrValue : 0;
        floater.addString(gridFirstAttr + static_cast<int>(index), getAttrName(attr.attrType), attr.attrValue - before);
    }
    const double percent = static_cast<double>(next.addLvAttrs - now.addLvAttrs) / 100;
    floater.addString(gridLevelAttr, "升级属性", numberText(percent) + "%");
    floater.showText();
}

void TipsCtrl::godgridTunshiTips(const FeedResult& result) {
    showFeeding(getTips(), result, {gridUp, gridLevel, gridAttr, gridFed, gridExp});
}

void TipsCtrl::meridianUpgradeTip(const std::vector<AttrPair>& added) {
    TipChange& floater = onlyTips();
    for (const AttrPair& attr : added) floater.addString(meridian, getAttrName(attr.attrType), attr.attrValue);
    floater.showText(sys_meridian_main);
}

void TipsCtrl::drinkTips1(GoodsId liquor, bool doubled, const Callback<>& next, Vec2 point) {
    TipChange& floater = onlyTips();
    const GoodsRow& row = config<GoodsRow>().at(liquor);
    floater.addString(drink, std::string(getQuality16Color(row.quality)), row.name);
    floater.addString(doubled ? affinityDoubled : affinity, row.param1);
    floater.addString(doubled ? capacityDoubled : capacity, row.param2);
    showDrink(floater, 35, point, next);
}

void TipsCtrl::drinkTips2(int level, const Callback<>& next, Vec2 point) {
    TipChange& floater = onlyTips();
    floater.addString(affinityUp);
    floater.addString(affinityLevel, level);
    addString(floater);
    showDrink(floater, 40, point, next);
}

void TipsCtrl::tanSuoTips(const std::vector<std::string>& gains) {
    TipChange& floater = onlyTips();
    for (const std::string& gain : gains) floater.addString(explored, gain);
    floater.showText({}, 50, 800);
}

}  // namespace cloudstep
