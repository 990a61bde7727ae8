// The pages of the recycling screen that resolve several disciples, pieces of equipment or daofa, or rebirth one.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using RecycleConst::ItemType;

// Runs one page class for three kinds of goods, each described by a PageKind constant, with a
// resolve tab of five pedestals and a rebirth tab that uses a sixth. takeLists() stores candidate
// ids in _base, the tab's filter narrows them, and the choose window or autoAdd() fills _chosen,
// from which the pedestals are drawn. resolve() and rebirth() turn _chosen into a request, and the
// preview that comes back opens the rewards window. The UPDATE_UI event then empties the choice
// and reads the lists again. Ids are stored instead of records, so whatever has left the bag drops
// out at the next lookup.
constexpr int kPedestals = 5;
constexpr int kResolveTab = 1;
constexpr int kRebirthTab = 2;
// For disciples this caps how many are added; for equipment and daofa it caps how many are looked
// at.
constexpr int kAutoAdded = 5;
// Held in the bag as goods, so drawResource() counts it there, while the other two pages ask
// RoleModel for a resource.
constexpr GoodsId kDaofaExpNotes{101011};

// What differs between the three pages.
struct PageKind {
    ItemType type;
    // Resolve first, rebirth second; helpIds keeps the same order.
    std::array<const char*, 2> captions;
    ChooseCellType resolve;
    ChooseCellType rebirth;
    const char* chooseTitle;
    const char* nothingToResolve;
    const char* nothingToRebirth;
    const char* nothingToAdd;
    // Tells isShowChargeTip() which page asks; the same name registers the page at the end.
    const char* fromUI;
    std::array<int, 2> helpIds;
};

constexpr PageKind kDisciples{ItemType::disciple,
                              {"道友分解", "道友重生"},
                              ChooseCellType::DiscipleResolve,
                              ChooseCellType::DiscipleRebirth,
                              "选择道友",
                              "没有可分解的道友",
                              "没有可重生的道友",
                              "没有可以自动添加的道友",
                              "unit_recycle_disciple",
                              {1028, 1029}};
constexpr PageKind kEquips{ItemType::equip,
                           {"装备分解", "装备重生"},
                           ChooseCellType::EquipResolve,
                           ChooseCellType::EquipRebirth,
                           "选择装备",
                           "没有可分解的装备",
                           "没有可重生的装备",
                           "没有可以自动添加的装备",
                           "unit_recycle_equip",
                           {1030, 1031}};
constexpr PageKind kDaofas{ItemType::daofa,
                           {"道法分解", "道法重生"},
                           ChooseCellType::DaofaResolve,
                           ChooseCellType::DaofaRebirth,
                           "选择道法",
                           "没有可分解的道法",
                           "没有可重生的道法",
                           "没有可以自动添加的道法",
                           "unit_recycle_kungfu",
                           {1032, 1033}};

// Keeps the order and expects no null entries.
std::vector<ItemId> idsOfRecyclePage(const Items& items) {
    std::vector<ItemId> ids;
    for (const Item* item : items) ids.push_back(item->itemId);
    return ids;
}

int goodsQuality(const Item& item) {
    return model<BagModel>().getGoodsQuality(item.goodsId);
}

// The record's own quality for disciples and equipment, the goods' for daofa.
int qualityOfRecyclePage(ItemType type, const Item& item) {
    if (type == ItemType::disciple) return static_cast<int>(item.discipleData.quality);
    if (type == ItemType::equip) return static_cast<int>(item.equipData.quality);
    return goodsQuality(item);
}

// Any one of the three is enough: the leading disciple, one placed in the lineup, or one that
// counts as yuanfen. Both resolveCandidates() and autoAdd() use this test, so the two ways of
// filling the resolve tab agree on whom to spare.
bool standsInLineup(const Item& disciple) {
    const LineupModel& lineup = model<LineupModel>();
    return disciple.discipleData.isLeading || lineup.getDiscipleDataFormItemId(disciple.itemId) ||
           lineup.isYuanFenDisciple(disciple.itemId);
}

// Uses the first entry of the setting. Without one the cost is 0 yuanbao, so the panel still has
// an icon and a number to draw and rebirth() skips the charge check.
GoodsAmount rebirthCost() {
    const auto cost = commonConfig<GoodsAmounts>("rebirthCost", {});
    return cost.empty() ? GoodsAmount{ResType::YUANBAO, 0} : cost.front();
}

std::string attrTextRecyclePage(const Attr& attr, std::string_view separator) {
    return getAttrName(static_cast<int>(attr.attrType)) + std::string(separator) +
           attrValueText(static_cast<int>(attr.attrType), attr.attrValue);
}

// The strengthening attribute that the row shows: the last one.
template <class Attrs>
std::string lastAttrText(const Attrs& attrs, std::string_view separator) {
    return attrs.empty() ? std::string() : attrTextRecyclePage(attrs.rbegin()->second, separator);
}

class UnitRecyclePage : public View<RecyclePageArgs> {
public:
    explicit UnitRecyclePage(const PageKind& kind) : _kind(kind) {}

private:
    void initWidget() override {
        // Kept for the option events, which set the box when the flags change in another window.
        _chkDebris = child<CheckBox>("chkDebris");
        TabBar& tabs = child<TabBar>("nodeTopBar");
        tabs.setBtnStr({_kind.captions[0], _kind.captions[1]});
        tabs.setHideBackBtn(false);
        tabs.setHideBackground(false);
        tabs.setBtnCB(guard([this](int tab) { chooseTab(tab); }));
        // Runs to kPedestals + 1 = 6, as the rebirth tab's pedestal is numbered after the five of
        // the resolve tab.
        for (int pedestal = 1; pedestal <= kPedestals + 1; ++pedestal) pulse(pedestalAt(pedestal).get("imgPlus"));
        // The guide points at the first add button.
        pedestalAt(1).get("btnAdd").setName("btnAdd1");
        // Shows the resolve tab by hand, matching the initial value of _tab.
        widget("pnlResolve").setVisible(true);
        widget("pnlRebirth").setVisible(false);
        const bool disciples = _kind.type == ItemType::disciple;
        widget("chkDebris").setVisible(_kind.type != ItemType::daofa);
        widget("btnOptions").setVisible(_kind.type != ItemType::equip);
        widget("imgOptions").setVisible(_kind.type != ItemType::equip);
        widget("txtCount").setVisible(false);
        widget("btnSoulSale").setVisible(disciples);
        widget("btnSoulShop").setVisible(disciples);
        widget("btnEquipExchange").setVisible(_kind.type == ItemType::equip);
        widget("btnChipSale").setVisible(_kind.type == ItemType::equip);
        takeLists();
        drawResource();
        drawPedestals();
    }

    void initEventFunc() override {
        // Relies on initWidget() having renamed the first add button: pedestal 1 answers to
        // "btnAdd1", the others to "btnAdd".
        for (int pedestal = 1; pedestal <= kPedestals + 1; ++pedestal) {
            Widget& place = pedestalAt(pedestal);
            onClick(place, pedestal == 1 ? "btnAdd1" : "btnAdd", [this] { add(); });
            onClick(place, "btnRemove", [this, pedestal] { remove(pedestal); });
        }
        onClick("btnAutoAdd", [this] { autoAdd(); });
        onClick("btnResolve", [this] { resolve(); });
        onClick("btnRebirth", [this] { rebirth(); });
        onClick("btnOptions", [this] { openOptions(); });
        onClick("btnHelp", [this] {
            // The help follows the tab: on the disciple page it is 1028 for resolving and 1029 for
            // rebirth.
            viewMgr().showUI(pop_game_tips, {.systemId = SystemId(_kind.helpIds.at(_tab == kRebirthTab ? 1 : 0))});
        });
        // The box writes the same flag that the option events set, so rebirth() finds the latest
        // value in _flags[0] whichever way it came.
        child<CheckBox>("chkDebris").onEvent(guard([this](bool ticked) { _flags[0] = ticked; }));
        onClick("btnSoulSale", [this] { sellSouls(); });
        onClick("btnSoulShop", [] {
            // Asked at the click as well, because initWidget() shows this button by the kind of
            // page alone, before drawSideButtons() has looked at what is open.
            if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnXiaHun", "sys_shop_hall")))
                viewMgr().showUI(sys_shop_hall, {.index = HallTab::soulHall});
        });
        onClick("btnEquipExchange", [] {
            if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnEquip", "sys_bloody_equip")))
                viewMgr().showUI("sys_bloody_equip");
        });
        onClick("btnChipSale", [this] { sellChips(); });

        RecycleModel& recycling = model<RecycleModel>();
        addModelEvent(recycling.UPDATE_SELECT, [this](const RecycleSelection& chosen) { takeChoice(chosen); });
        addModelEvent(recycling.UPDATE_SELECTDISCIPLESOPTION, [this](const DiscipleOptions& flags) {
            // The three pages listen to one shared model, so each must ignore the options of
            // another kind; otherwise its own flags would be overwritten.
            if (_kind.type != ItemType::disciple) return;
            _flags = flags;
            _chkDebris->setSelected(_flags[0]);
        });
        addModelEvent(recycling.UPDATE_SELECTOPTION, [this](bool debris) {
            if (_kind.type != ItemType::equip) return;
            _flags[0] = debris;
            _chkDebris->setSelected(debris);
        });
        addModelEvent(model<RecycleNews>().UPDATE_UI, [this] { afterExchange(); });
        // A function may open while the page is up, so the side buttons are judged again without
        // waiting for a change of tab.
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { drawSideButtons(); });
    }

    void onEnter() override {
        if (args().firstShow) playAnimation("show");
    }

    // The amount can change while the page is hidden, so it is read again on each return.
    void active(bool show) override {
        ViewBase::active(show);
        if (show) drawResource();
    }

    // Pedestals count from 1: 1 to 5 resolve, 6 is for rebirth.
    Widget& pedestalAt(int pedestal) { return widget(fmt::format("pnlPedestal{}", pedestal)); }

    static void pulse(Widget& plus) {
        plus.runAction(act::repeatForever(act::sequence(act::delay(1), act::fadeOut(1.5), act::fadeIn(1.5))));
    }

    // The lists of candidates are taken when the page is made and after each exchange.
    void takeLists() {
        switch (_kind.type) {
            case ItemType::disciple: _base = idsOfRecyclePage(model<DiscipleModel>().getDiscipleSortList().list); break;
            case ItemType::equip: {
                Items equips = RecycleModel::reverseSort(model<BagModel>().getEquipsByType(EquipSelection::SEL_EQUIP));
                // Equipment for which getDiscipleEquipDress() finds an entry is dropped here
                // already. Both tabs and autoAdd() start from this list, so none of them has to
                // test for it again.
                std::erase_if(equips, [](const Item* piece) {
                    return static_cast<bool>(EquipModel::getDiscipleEquipDress(piece->itemId));
                });
                _base = idsOfRecyclePage(equips);
                break;
            }
            // Serves daofa, the one kind left.
            default: _base = idsOfRecyclePage(RecycleModel::reverseSort(DaofaModel::getDaofasBeDressed(true)));
        }
    }

    // The records of the lists as they are now: one that has left the bag since is left out.
    Items base() const {
        Items records;
        for (const ItemId itemId : _base) {
            if (const Item* record = model<BagModel>().getGoodsInfoByItemId(itemId)) records.push_back(record);
        }
        return records;
    }

    Items resolveCandidates() const {
        Items candidates = base();
        if (_kind.type == ItemType::disciple) {
            // Applies to resolving alone; rebirthCandidates() leaves the lineup in and passes the
            // disciples to rebirthSort().
            std::erase_if(candidates, [](const Item* disciple) { return standsInLineup(*disciple); });
            return RecycleModel::reverseSort(candidates);
        }
        if (_kind.type == ItemType::daofa) {
            // Quality 4 and above may be resolved, so a daofa of quality 3 is dropped and one of 4
            // stays.
            std::erase_if(candidates, [](const Item* daofa) { return goodsQuality(*daofa) < 4; });
        }
        // Equipment comes through as it is, since takeLists() has already filtered and ordered it.
        return candidates;
    }

    Items rebirthCandidates() const {
        const RecycleModel& recycling = model<RecycleModel>();
        if (_kind.type == ItemType::disciple) return recycling.rebirthSort(base(), _flags);
        if (_kind.type == ItemType::equip) return RecycleModel::rebirthEquipSort(base(), _flags[0]);
        Items raised = base();
        std::erase_if(raised, [](const Item* daofa) {
            const DaofaData& data = daofa->daofaData;
            // All three conditions must hold for a daofa to be dropped. One of quality 3 with
            // streExp 0 and refineLv 1 goes; the same one at refineLv 2 stays, and so does one of
            // quality 4 that was never raised.
            return goodsQuality(*daofa) < 4 && data.streExp <= 0 && data.refineLv <= 1;
        });
        return RecycleModel::rebirthDaofaSort(raised);
    }

    void chooseTab(int tab) {
        _tab = tab;
        const bool resolving = tab == kResolveTab;
        widget("pnlResolve").setVisible(resolving);
        widget("pnlRebirth").setVisible(!resolving);
        widget("pnlResource").setVisible(resolving);
        // A choice belongs to its tab: resolving takes several items and rebirth one, so nothing
        // is carried over. It is cleared before the pedestals are drawn, and _tab is set first
        // because both draw calls read it.
        _chosen.clear();
        drawSideButtons();
        drawPedestals();
    }

    void add() {
        const bool resolving = _tab == kResolveTab;
        // Remembered beyond this call: openPreview() passes it on when the answer to the request
        // arrives.
        _current = resolving ? _kind.resolve : _kind.rebirth;
        const Items candidates = resolving ? resolveCandidates() : rebirthCandidates();
        if (candidates.empty()) {
            viewMgr().showTip(resolving ? _kind.nothingToResolve : _kind.nothingToRebirth);
            // No choose window opens on this path, so a running guide is ended here and not left
            // waiting for one.
            if (_kind.type == ItemType::disciple && guide().isInGuideInterval()) guide().endGuide();
            return;
        }
        RecycleChooseArgs choose{
            .titleStr = _kind.chooseTitle, .dataList = idsOfRecyclePage(candidates), .cellType = _current};
        // Resolving reopens the list with the present choice ticked; a rebirth picks its item
        // afresh.
        if (resolving) choose.selectedList = {_chosen.begin(), _chosen.end()};
        viewMgr().showUI(sys_recycle_choose, choose);
    }

    // The event carries the whole new choice, which replaces the old one and is not added to it.
    void takeChoice(const RecycleSelection& chosen) {
        _chosen = chosen.data;
        drawPedestals();
    }

    void remove(int pedestal) {
        if (pedestal > std::ssize(_chosen)) return;
        _chosen.erase(_chosen.begin() + (pedestal == kPedestals + 1 ? 0 : pedestal - 1));
        drawPedestals();
    }

    // The disciples that the choose list would refuse are left out here too.
    void autoAdd() {
        // This path skips add(), so the kind for the preview has to be set here.
        _current = _kind.resolve;
        Items kept;
        if (_kind.type == ItemType::disciple) {
            for (const Item* disciple : base()) {
                const auto quality = disciple->discipleData.quality;
                // Keeps qualities 2 and 3 outside the lineup; a disciple of quality 1 or 4 is
                // passed over.
                if (standsInLineup(*disciple) || quality < 2 || quality > 3) continue;
                if (recycleBusyOf(disciple->itemId)) continue;
                kept.push_back(disciple);
            }
        } else {
            // Equipment can use base() directly because resolveCandidates() would return the same
            // records.
            const Items looked = _kind.type == ItemType::equip ? base() : resolveCandidates();
            // The limit counts what is looked at, not what is kept. Equipment of qualities 3, 4,
            // 3, 5, 3, 3 yields the three of quality 3 among the first five, and the sixth is not
            // reached.
            for (size_t index = 0; index < looked.size() && index < kAutoAdded; ++index) {
                const Item& item = *looked[index];
                // Daofa below 4 are already gone from resolveCandidates(), so the test leaves
                // exactly quality 4. Equipment passes up to 3.
                const bool keep = _kind.type == ItemType::equip ? item.equipData.quality <= 3 : goodsQuality(item) <= 4;
                if (keep) kept.push_back(&item);
            }
        }
        // Returns before _chosen is written, so an earlier choice stays on the pedestals.
        if (kept.empty()) return viewMgr().showTip(_kind.nothingToAdd);
        // Matters for disciples, whose loop has no limit: of eight that pass, the first five are
        // taken.
        if (kept.size() > kAutoAdded) kept.resize(kAutoAdded);
        _chosen = idsOfRecyclePage(kept);
        drawPedestals();
    }

    // What is still in the bag, in the order chosen.
    Items chosenItems() {
        // Shortens _chosen itself, so the ids and the returned records match one to one. resolve()
        // depends on this when it sends _chosen.
        std::erase_if(_chosen, [](ItemId itemId) { return !model<BagModel>().getGoodsInfoByItemId(itemId); });
        Items items;
        for (const ItemId itemId : _chosen) items.push_back(model<BagModel>().getGoodsInfoByItemId(itemId));
        return items;
    }

    void resolve() {
        const Items chosen = chosenItems();
        if (chosen.empty()) return viewMgr().showTip("没有添加物品");
        // Taken after the check for an empty choice, so a press that sends nothing does not hold
        // up the next one.
        if (!_sendLock.take()) return;
        RecycleRequest asked{.order = {.flag = true, .type = _kind.type, .itemIdList = _chosen}};
        // Daofa ask for a second confirmation whatever their quality. For the other kinds a single
        // item at or above kSecondConfirmQuality is enough to ask for the whole batch.
        asked.secondConfirm =
            _kind.type == ItemType::daofa || std::any_of(chosen.begin(), chosen.end(), [this](const Item* item) {
                return qualityOfRecyclePage(_kind.type, *item) >= RecycleConst::kSecondConfirmQuality;
            });
        ctrl<RecycleCtrl>().recycle(asked, guard([this](const RecyclePreview& preview) { openPreview(preview); }));
    }

    void rebirth() {
        const Items chosen = chosenItems();
        if (chosen.empty()) return viewMgr().showTip("没有添加物品");
        // A rebirth that costs nothing asks nobody about yuanbao.
        const Amount cost = rebirthCost().amount;
        // Comes before the lock for the same reason as the empty check: a press stopped by the
        // charge tip leaves the lock free.
        if (cost > 0 && ctrl<RechargeCtrl>().isShowChargeTip(cost, _kind.fromUI)) return;
        if (!_sendLock.take()) return;
        // A rebirth takes one item, so the request carries itemId where resolve() sends
        // itemIdList.
        const Item& item = *chosen.front();
        RecycleRequest asked{.order = {.flag = true, .type = _kind.type, .itemId = item.itemId}};
        // Disciples send all four flags, equipment the debris flag alone, and daofa none.
        if (_kind.type == ItemType::disciple) {
            asked.order.debrisFlag = _flags[0];
            asked.order.excluFlag = _flags[1];
            asked.order.drugsFlag = _flags[2];
            asked.order.acupointFlag = _flags[3];
        } else if (_kind.type == ItemType::equip) {
            asked.order.debrisFlag = _flags[0];
        }
        // Unlike in resolve(), quality decides for daofa too.
        asked.secondConfirm = qualityOfRecyclePage(_kind.type, item) >= RecycleConst::kSecondConfirmQuality;
        ctrl<RecycleCtrl>().rebirth(asked, guard([this](const RecyclePreview& preview) { openPreview(preview); }));
    }

    // The type comes from _current, not from the tab: add() and autoAdd() set it when the choice
    // is made, and chooseTab() leaves it alone.
    void openPreview(const RecyclePreview& preview) {
        viewMgr().showUI(pop_recycle_tip_rewards,
                         {.goodsList = preview.goodsList, .requestData = preview.requestData, .type = _current});
    }

    void openOptions() {
        if (_kind.type == ItemType::disciple) {
            // The window starts from the flags in force here, and the UPDATE_SELECTDISCIPLESOPTION
            // listener takes the new ones.
            viewMgr().showUI(pop_recycle_option_disciple, {.flagArr = _flags});
        } else {
            viewMgr().showUI(pop_recycle_option_equip, {});
        }
    }

    // The stored ids may name items that the exchange used up, so the choice is dropped and the
    // candidates are taken again before anything is drawn.
    void afterExchange() {
        _chosen.clear();
        takeLists();
        drawPedestals();
        drawResource();
    }

    void sellSouls() {
        if (model<DiscipleModel>().getSoulSortList().empty()) return viewMgr().showTip("上仙，您当前没有可出售的魂魄");
        // Index 1 makes the sale window list souls; sellChips() passes 2 for equipment chips.
        viewMgr().showUI(sys_recycle_sale, {.index = 1, .titleStr = "选择魂魄"});
    }

    void sellChips() {
        // The function is checked before the stock, so the tip about having no chips is not shown
        // while selling is closed.
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btnDebrisSale", "sys_recycle_sale"))) return;
        if (model<BagModel>().getEquipsByType(EquipSelection::SEL_CHIP).empty())
            return viewMgr().showTip("上仙，您当前没有可出售的碎片");
        viewMgr().showUI(sys_recycle_sale, {.index = 2, .titleStr = "选择碎片"});
    }

    // Side buttons belong to the resolve tab and vanish on the other one. All but the soul sale
    // also depend on what is open; daofa have none.
    void drawSideButtons() {
        const OpenModel& open = model<OpenModel>();
        const bool resolving = _tab == kResolveTab;
        if (_kind.type == ItemType::disciple) {
            widget("btnSoulSale").setVisible(resolving);
            widget("btnSoulShop").setVisible(resolving && open.isVisibleBtn(systemOf("btnXiaHun", "sys_shop_hall")));
        } else if (_kind.type == ItemType::equip) {
            widget("btnEquipExchange")
                .setVisible(resolving && open.isVisibleBtn(systemOf("btnEquip", "sys_bloody_equip")));
            widget("btnChipSale")
                .setVisible(resolving && open.isVisibleBtn(systemOf("btnDebrisSale", "sys_recycle_sale")));
        }
    }

    void drawResource() {
        GoodsId goods = ResType::XIAHUN;
        Amount amount = 0;
        if (_kind.type == ItemType::daofa) {
            goods = kDaofaExpNotes;
            amount = model<BagModel>().getGoodsCountById(goods);
        } else {
            goods = _kind.type == ItemType::disciple ? ResType::XIAHUN : ResType::JINGJIN;
            amount = model<RoleModel>().getResNum(goods);
        }
        text("txtResName").setString(getGoodsName(goods) + ":");
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(goods));
        text("txtResNum").setString(numberText(amount));
    }

    void drawPedestals() {
        // One lookup serves the whole drawing and also prunes _chosen, so an item that has left
        // the bag frees its pedestal and the later ones move up.
        const Items chosen = chosenItems();
        if (_tab == kResolveTab) {
            for (int pedestal = 1; pedestal <= kPedestals; ++pedestal) {
                // Pedestals count from 1 and the choice from 0: with two items chosen, pedestal 2
                // draws chosen[1] and pedestals 3 to 5 get null, which draws them empty.
                drawPedestal(pedestalAt(pedestal), pedestal <= std::ssize(chosen) ? chosen[pedestal - 1] : nullptr);
            }
            Text& count = text("txtCount");
            count.setVisible(_kind.type == ItemType::disciple && !chosen.empty());
            count.setString(fillText("已经选择$1个道友", chosen.size()));
        } else {
            drawPedestal(pedestalAt(kPedestals + 1), chosen.empty() ? nullptr : chosen.front());
            drawRebirthPanel(chosen.empty() ? nullptr : chosen.front());
        }
    }

    // A null item means an empty pedestal: the add button and its plus show, and the rest is
    // hidden.
    void drawPedestal(Widget& place, const Item* item) {
        // The first pedestal's button was renamed for the guide, so it is recognised by its
        // address and looked up as "btnAdd1".
        widget(place, "btnAdd" + std::string(&place == &pedestalAt(1) ? "1" : "")).setVisible(!item);
        widget(place, "imgPlus").setVisible(!item);
        widget(place, "btnRemove").setVisible(item);
        auto& figure = child<DiscipleFigure>(place, "figure");
        auto& cell = child<ItemCell>(place, "itemView");
        Text& name = text(place, "txtName");
        name.setVisible(item);
        // Each pedestal holds both a figure and an item cell; disciples use the figure, the other
        // kinds the cell.
        figure.setVisible(item && _kind.type == ItemType::disciple);
        cell.setVisible(item && _kind.type != ItemType::disciple);
        if (!item) return;
        if (_kind.type == ItemType::disciple) {
            figure.showGoods(item->goodsId, static_cast<int>(item->discipleData.quality));
            // The leading disciple stands for the player, so the name and the colour come from the
            // role and not from the goods.
            const bool leads = RoleModel::isLeadDiscipleByGoodsId(item->goodsId);
            name.setString(leads ? model<RoleModel>().getName() : getGoodsName(item->goodsId));
            name.setTextColor(getColorByQuality(leads ? model<RoleModel>().getRoleQuality() : goodsQuality(*item)));
        } else {
            cell.showGoods(item->goodsId);
            name.setString(getGoodsName(item->goodsId));
            name.setTextColor(getColorByQuality(goodsQuality(*item)));
        }
    }

    // With no item the panel offers the hint and, except for equipment, the options; with one it
    // swaps them for the details. Options therefore have to be set before an item is put up.
    void drawRebirthPanel(const Item* item) {
        widget("pnlDetails").setVisible(item);
        widget("btnOptions").setVisible(!item && _kind.type != ItemType::equip);
        widget("imgOptions").setVisible(!item && _kind.type != ItemType::equip);
        widget("txtHint").setVisible(!item);
        // Brings the box back in line with the flag, which the disciple and equipment pages can
        // also receive by event.
        child<CheckBox>("chkDebris").setSelected(_flags[0]);
        if (!item) return;
        std::vector<std::string> lines;
        if (_kind.type == ItemType::disciple) {
            lines = {fillText("等级: $1", item->discipleData.level),
                     fillText("突破: $1", item->discipleData.breakLv),
                     DiscipleModel::isXiulian(*item),
                     DiscipleModel::isChongZhu(*item),
                     DiscipleModel::isPeiYan(*item),
                     DiscipleModel::isDanYao(*item),
                     "淬炼: " + DiscipleModel::isCuiLian(*item)};
        } else if (_kind.type == ItemType::equip) {
            lines = {fillText("等级: $1", item->equipData.level), EquipModel::isJinLian(*item),
                     lastAttrText(*item->equipData.streAttrs, " "), EquipModel::isJueXin(*item)};
        } else {
            const DaofaData& data = item->daofaData;
            lines = {fillText("$1级", data.level), fillText("$1阶", data.refineLv), lastAttrText(*data.streAttrs, ":")};
            // Three fixed lines come first, so up to five refine attributes fit into the eight
            // labels; further ones are not shown.
            for (const auto& [type, attr] : *data.refineAttrs) lines.push_back(attrTextRecyclePage(attr, ":"));
        }
        constexpr int kLines = 8;
        for (int line = 1; line <= kLines; ++line) {
            Text& label = text(fmt::format("txtInfo{}", line));
            // The bounds test must stay in front, as it guards the access to lines. Equipment
            // fills four lines, so labels 5 to 8 are hidden; a label whose text is empty, such as
            // a missing strengthening attribute, is hidden too.
            label.setVisible(line <= std::ssize(lines) && !lines[line - 1].empty());
            if (line <= std::ssize(lines)) label.setString(lines[line - 1]);
        }
        const GoodsAmount cost = rebirthCost();
        image("imgCost").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text("txtCost").setString(numberText(cost.amount));
    }

    // Refers to one of the constants above, which live as long as the program.
    const PageKind& _kind;
    // Candidates of both tabs, before the tab's own filter.
    std::vector<ItemId> _base;
    // Chosen ids in pedestal order; on the rebirth tab the first one is used.
    std::vector<ItemId> _chosen;
    // In order: debris, exclu, drugs and acupoint, as rebirth() copies them. Equipment uses the
    // first alone.
    DiscipleOptions _flags{};
    // Its initial value reads _kind, so _kind must stay declared above it: members are initialised
    // in the order of declaration.
    ChooseCellType _current = _kind.resolve;
    int _tab = kResolveTab;
    // Shared by resolve() and rebirth(), so a request from one also holds back the other.
    PressLock _sendLock{*this, "sendLock", 0.5};

    Weak<CheckBox> _chkDebris;
};

// This class and the two below add no behaviour and merely bind a PageKind to a constructor
// without arguments. A further kind needs its constant, its class and its registration, and a look
// at each branch on _kind.type, since several treat daofa as the remaining case.
class UnitRecycleDisciple : public UnitRecyclePage {
public:
    UnitRecycleDisciple() : UnitRecyclePage(kDisciples) {}
};
class UnitRecycleEquip : public UnitRecyclePage {
public:
    UnitRecycleEquip() : UnitRecyclePage(kEquips) {}
};
class UnitRecycleKunfu : public UnitRecyclePage {
public:
    UnitRecycleKunfu() : UnitRecyclePage(kDaofas) {}
};

}  // namespace

// All three pages load the same layout, which is why initWidget() has to hide the widgets that a
// kind does not use.
VIEW_CLASS(unit_recycle_disciple, UnitRecycleDisciple, {.desc = "道友回收", .file = "recycle/unit_recycle_page"})
VIEW_CLASS(unit_recycle_equip, UnitRecycleEquip, {.desc = "装备回收", .file = "recycle/unit_recycle_page"})
VIEW_CLASS(unit_recycle_kungfu, UnitRecycleKunfu, {.desc = "道法回收", .file = "recycle/unit_recycle_page"})

}  // namespace cloudstep
