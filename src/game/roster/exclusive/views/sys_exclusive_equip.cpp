// The bag of exclusive equipment: the lineup's pieces and the loose ones, their chips, and what may be recycled.
#include "game/activities/recharge/recharge_model.h"
#include "game/base/windows/bag_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_taps.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"
#include "ui/components/table_view_more.h"
#include "ui/dimmed_effect.h"

namespace cloudstep {
namespace {

// The values are the tab numbers that TabBar reports, counted from 1. The tab callback casts the
// number straight to this type, so the order here must match that of the captions in initWidget().
enum class ExclusiveEquipMode { SEL_EQUIP = 1, SEL_CHIP, SEL_RECYCLE };

constexpr float kExclusiveEquipRowGap = 16;
constexpr int kCapacityPrivilege = 16;
constexpr int kExclusiveEquipComposeSound = 6049;
constexpr int kComposeEffect = 5001;
constexpr int kComposeMaskOpacity = 155;
constexpr FunctionId kRecycling{208};

// The part that worn and loose pieces share. It sets the visibility of both groups of widgets each
// time, so a row that held the other kind before keeps nothing of it.
void fillPiece(TableViewCell& row, GoodsId equipId, bool isWorn) {
    row.get<ItemCell>("itemView").show({equipId, 1});
    showGoodsName(row.text("lbl_name"), equipId);
    for (const char* name : {"lbl_user", "pnlLabels", "img_jinglian"}) row.widget(name).setVisible(isWorn);
    row.text("txtDesc").setVisible(!isWorn);
}

void fillWorn(TableViewCell& row, const ForgeEntry& entry) {
    const DiscipleData& data = entry.data();
    fillPiece(row, entry.equipId, true);
    row.text("lbl_level").setString(*data.quenchLv);
    row.text("fnt_num").setString(*data.recastLv);
    // Has to follow fillPiece(), which shows this badge for every worn piece. A piece that was
    // never recast has level 0 and loses it again here.
    row.widget("img_jinglian").setVisible(data.recastLv > 0);
    row.text("lbl_user").setString(fillText("$1使用中", entry.ownerName()));
    // What the piece gives its wearer, quench and recast together, as the forge shows it.
    showExclusiveAttrs(row, "lbl_", DiscipleModel::getExclusiveAllAttr(data.quenchLv, data.recastLv, entry.equipId));
    // Captures the id by value, because entry refers into _worn, which the next refresh replaces.
    row.onClick("itemView", [itemId = entry.itemId] { viewMgr().showUI(pop_exclusive_details, {.itemId = itemId}); });
}

// A loose piece has no disciple record and so no levels. It shows its bag description, and a tap
// opens the plain goods details.
void fillLoose(TableViewCell& row, GoodsId equipId) {
    fillPiece(row, equipId, false);
    row.text("txtDesc").setString(config<GoodsRow>().at(equipId).bagDesc);
    row.onClick("itemView", [equipId] { showGoodsDetails(equipId); });
}

void fillChip(TableViewCell& row, const Item& chip) {
    const GoodsRow& goods = config<GoodsRow>().at(chip.goodsId);
    // If 30 chips are needed, 29 leave the count red and offer btn_get, while 30 turn it black and
    // offer btn_merge. A surplus counts as full too.
    const bool isFull = chip.count >= goods.compdNeed;
    row.get<ItemCell>("itemView").showGoods(goods.id);
    showGoodsName(row.text("lbl_name"), goods.id);
    row.text("lbl_cur").setString(*chip.count);
    row.text("lbl_cur").setTextColor(Color::hex(isFull ? 0x000000 : 0xF90000));
    row.text("lbl_max").setString(fillText("/$1", goods.compdNeed));
    row.text("txtDesc").setString(goods.desc);
    row.widget("label_info").setVisible(!isFull);
    row.widget("btn_get").setVisible(!isFull);
    row.widget("btn_merge").setVisible(isFull);
    row.onClick("btn_get", [goodsId = goods.id] { viewMgr().showUI(pop_item_approach, {.goodsId = goodsId}); });
    row.onClick("btn_merge", [itemId = *chip.itemId, goodsId = goods.id] {
        service<BagHooks>().compound({.itemId = itemId, .bagType = BagType::EXCLUSIVE_EQUIP_CHIP}, goodsId);
        // The sound plays with the request. The effect waits for EVENT_CHIPS_COMPOUNDED, which
        // initEventFunc() listens to.
        audio().playSound(kExclusiveEquipComposeSound);
    });
}

// Empty while the work is open.
std::string closedCaption(std::string_view buttonName) {
    // The system is looked up by the button's name, so renaming a button in the layout also
    // changes which opening condition is asked for.
    const SystemId system = systemOf(buttonName, sys_exclusive_forge);
    if (model<OpenModel>().systemIsOpen(system)) return {};
    // Without a known opening level the caption falls back to a general "soon".
    const std::optional<int> level = OpenModel::getSystemOpenLv(system);
    return level ? fillText("$1级开启", *level) : "即将开启";
}

// The caption doubles as the state: an empty one enables the button and hides txtOpen, any other
// text disables it and says why.
void showWorkButton(Button& button, const std::string& closed) {
    button.setEnabled(closed.empty());
    button.get<Text>("txtStr").setTextColor(Color::hex(closed.empty() ? 0xFFF9E8 : 0x959595));
    button.get<Text>("txtOpen").setString(closed);
    button.get<Text>("txtOpen").setVisible(!closed.empty());
}

class SysExclusiveEquip : public View<> {
    void initWidget() override {
        _pieceList = TableViewMore::create({
            .parent = &widget("pnlEquips"),
            .cell = &widget("pnl_cell1"),
            .interval = kExclusiveEquipRowGap,
            .dataCB = guard([this](TableViewCell& row, int index) { fillPieceRow(row, index); }),
            .more = &widget("pnlMore"),
            .moreCB = guard([this](Widget& panel, int index, int) { fillMore(panel, index); }),
        });
        // The list keeps item ids and looks the chip up whenever a row is filled, so it holds no
        // reference into the bag's records.
        _chips.create(*this,
                      {.parent = &widget("pnlChips"), .cell = &widget("pnl_cell2"), .interval = kExclusiveEquipRowGap},
                      [this](TableViewCell& row, ItemId chip, int) { fillChip(row, model<BagModel>().item(chip)); });
        _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::exclusive);

        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setBtnStr({"专属装备", "专属碎片", "回  收"});
        tabs.setBtnCB(guard([this](int tab) {
            // The mode is set before refresh(), which picks both the panel and the list by it. The
            // recycle tab also clears its red dot on being chosen.
            _mode = static_cast<ExclusiveEquipMode>(tab);
            if (_mode == ExclusiveEquipMode::SEL_RECYCLE) _recycle->cleanRedDot();
            refresh();
        }));
    }

    void initEventFunc() override {
        onClick("btnRecycle", [] { ctrl<JumpCtrl>().jumpToFunction(kRecycling); });
        onClick("btnGo", [] { viewMgr().showUI("sys_ziwei_shop"); });
        refreshOn(model<EquipModel>().EVENT_UPDATE_COMPOUND, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(model<BagModel>().EVENT_CHIPS_COMPOUNDED, [this](const ChipsCompounded& done) {
            // Compounding in other bags raises the same event, and so may a request that was sent
            // before this window was covered; neither plays an effect here.
            if (done.bag != BagType::EXCLUSIVE_EQUIP_CHIP || !isShown()) return;
            const int quality = config<GoodsRow>().at(done.made.goodsId).quality;
            // The animation follows the quality of the piece made: quality 5 plays effect_4.
            // std::exchange passes showGains on and leaves an empty one behind, so the gains are
            // not left there to be shown a second time.
            playDimmed(viewMgr().getEffectLayer(), kComposeMaskOpacity, kComposeEffect,
                       fillText("effect_$1", quality - 1), std::exchange(*done.showGains, {}));
        });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        refresh();
        // Only the first showing goes on to the capacity check, so returning from another screen
        // does not repeat the popup. The check relies on the refresh() above: _mode starts as
        // SEL_EQUIP, the mode in which refreshList() fills _worn and _loose.
        if (std::exchange(_hasEntered, true)) return;
        if (BagModel::isListNearlyFull(_worn.size() + _loose.size())) viewMgr().showUI(pop_bag_full_tip);
    }

    void redraw() override { refresh(); }

    void refresh() {
        widget("pnlEquips").setVisible(_mode == ExclusiveEquipMode::SEL_EQUIP);
        widget("pnlChips").setVisible(_mode == ExclusiveEquipMode::SEL_CHIP);
        widget("pnlRecycle").setVisible(_mode == ExclusiveEquipMode::SEL_RECYCLE);
        // Rebuilds the list before the lines below use its size, for the empty panel and for the
        // "count/capacity" text.
        const size_t count = refreshList();
        // The piece list gets no empty panel, even with a count of 0.
        widget("pnlNull").setVisible(count == 0 && _mode != ExclusiveEquipMode::SEL_EQUIP);
        widget("pnl_txt").setVisible(_mode != ExclusiveEquipMode::SEL_CHIP);
        text("txtNumber")
            .setString(fillText("$1/$2", count, model<RechargeModel>().getVipBagItemNum(kCapacityPrivilege)));
        button("btnRecycle").setVisible(_mode != ExclusiveEquipMode::SEL_RECYCLE);
        button("btnRecycle")
            .loadTextureNormal(_mode == ExclusiveEquipMode::SEL_CHIP ? "res/csbimages/recycle/6571.png"
                                                                     : "res/csbimages/common/6568.png");
    }

    // Rebuilds the list of the current mode and returns its length. The other lists keep their
    // former content until their tab is chosen, which refreshes them.
    size_t refreshList() {
        const BagModel& bag = model<BagModel>();
        if (_mode == ExclusiveEquipMode::SEL_RECYCLE) return _recycle->refresh();
        if (_mode == ExclusiveEquipMode::SEL_CHIP) {
            std::vector<ItemId> chips;
            for (const Item* chip : sortExclusiveChips(bag.getEquipsByType(EquipSelection::EXT_SEL_CHIP))) {
                chips.push_back(chip->itemId);
            }
            _chips.set(std::move(chips));
            return _chips.size();
        }
        _worn = getForgeEntries();
        _loose.clear();
        for (const Item* piece : bag.getEquipsByType(EquipSelection::EXT_SEL_EQUIP)) _loose.push_back(piece->goodsId);
        // Comes after both vectors are filled, since fillPieceRow() and fillMore() index into them
        // for the rows counted here.
        _pieceList->setMax(_worn.size() + _loose.size());
        return _worn.size() + _loose.size();
    }

    void fillPieceRow(TableViewCell& row, size_t index) {
        // Worn pieces come first. With 4 of them, row 3 is _worn[3], row 4 is _loose[0] and row 6
        // is _loose[2].
        index < _worn.size() ? fillWorn(row, _worn[index]) : fillLoose(row, _loose[index - _worn.size()]);
    }

    void fillMore(Widget& panel, size_t index) {
        // A loose piece can be neither quenched nor recast. Both buttons are disabled by their
        // captions, so no click handler is bound for them.
        if (index >= _worn.size()) {
            showWorkButton(panel.get<Button>("btnCZ1"), "不可淬炼");
            showWorkButton(panel.get<Button>("btnCZ2"), "不可重铸");
            return;
        }
        // The number serves twice: as the ending of the button's name and as the opIndex for the
        // forge, where 1 is quenching and 2 recasting.
        for (const int work : {1, 2}) {
            const std::string name = fillText("btnCZ$1", work);
            showWorkButton(panel.get<Button>(name), closedCaption(name));
            onClick(panel, name, [work, itemId = _worn[index].itemId] {
                viewMgr().showUI(sys_exclusive_forge, {.opIndex = work, .itemId = itemId});
            });
        }
    }

    ExclusiveEquipMode _mode = ExclusiveEquipMode::SEL_EQUIP;
    bool _hasEntered = false;
    // Copies taken at the last refresh in SEL_EQUIP mode. Together they form one row index, so
    // they must be replaced together.
    std::vector<ForgeEntry> _worn;
    std::vector<GoodsId> _loose;
    ListOf<ItemId> _chips;
    Weak<TableViewMore> _pieceList;
    Weak<RecyclePanel> _recycle;
};

}  // namespace

VIEW_CLASS(sys_exclusive_equip, SysExclusiveEquip,
           {.desc = "专属装备背包", .file = "equip/sys_exclusive_equip", .wtype = VC::SYSTEM})

}  // namespace cloudstep
