// The card melting: up to five kinds of cards of the box, 99 cards in all, laid in the furnace's slots and melted
// into goods for a cost in silver.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using Tap = MeltBench::Tap;

constexpr int kCardMeltingPerRow = 6;
constexpr int kCardMeltingFurnaceEffect = 5356;
constexpr int kMeltEffect = 5357;
constexpr SystemId kMeltHelp{1059};
constexpr std::string_view kTooManyKinds = "一次最多熔炼五种碎片";
constexpr std::string_view kCardMeltingFull = "碎片添加数量已达上限！";

// `_bench` holds what is laid in the furnace and decides whether a card fits; the list shows the
// box's cards of one class. A tap on a card or slot, a batch or the chooser's MeltChoice changes
// the bench, and refresh() then redraws slots, totals, cost and the list's marks from it. melt()
// sends the bench's entries and sets `_melting`, which blocks changes to the bench; melted() plays
// the flashes, shows the goods and empties the bench.
class SysCardMelting : public View<> {
    void initWidget() override {
        // All the slot cells have to exist before the refresh() below, which indexes `_slots` up
        // to kSlots.
        for (int index = 0; index < MeltBench::kSlots; ++index) {
            auto& cell = widget(fmt::format("pnlCard{}", index + 1)).add<UnitCardCell>();
            cell.setName("card");
            cell.setAnchorPoint(anchor::center);
            // With a centred anchor, half the size puts the cell's lower left corner on the
            // panel's origin: a width of 100 at x = 50 covers 0 to 100.
            cell.setPosition({UnitCardCell::width / 2, UnitCardCell::height / 2});
            cell.setCardTouchHandler(guard([this, index] { tapSlot(index); }));
            _slots.emplace_back(cell);
        }
        playEffect(kCardMeltingFurnaceEffect, {.parent = &widget("nodeEffect"), .loop = true});
        _cards.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 10}, "pnlItem",
                          kCardMeltingPerRow,
                          [this](Widget& slot, const MeltCard& card, int) { fillCard(slot, card); });
        std::vector<std::string> captions(CardConst::BtnList.begin(), CardConst::BtnList.end());
        child<TabBar>("nodeTopBar").setTabs(captions, guard([this](int tab) { chooseClass(tab); }), 1);
        refresh();
        guide().checkAppointUiGuide(sys_card_melting.name);
    }

    void initEventFunc() override {
        onClick("btnBatchSele", [this] { batch(); });
        onClick("btnAllCancel", [this] {
            // The bench must keep its cards during a melt, as melted() looks at the filled slots
            // to place the flashes.
            if (_melting) return;
            _bench.clear();
            refresh();
        });
        onClick("btnMelting", [this] { melt(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kMeltHelp}); });
        // The chooser's card and amount for a slot.
        onUpdate<MeltChoice>([this](const MeltChoice& choice) {
            // The chooser may still be open when a melt starts; its answer is dropped then.
            if (_melting) return;
            _bench.place(choice.card, choice.index);
            refresh();
        });
        // What the box holds changes under the list: a melt, a draw elsewhere, a push.
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this] { readList(); });
    }

    // The bench is not touched, so cards laid from one class stay in the furnace while another is
    // shown.
    void chooseClass(int cardClass) {
        _class = cardClass;
        readList();
    }

    // The list is kept as copies: the records of the store may go while it shows them.
    void readList() {
        std::vector<MeltCard> cards;
        for (const CardRecord& record : model<CardModel>().getBagGoodsListByType(_class, false)) {
            cards.push_back({*record.item->goodsId, *record.item->itemId, record.item->count.orElse(0)});
        }
        // Checked before the cards are moved into the list.
        widget("txtEmpty").setVisible(cards.empty());
        _cards.set(std::move(cards), true);
    }

    void fillCard(Widget& slot, const MeltCard& card) {
        ItemCell& cell = slot.get<ItemCell>("cell");
        cell.updateData({.goodsId = card.goodsId, .amount = card.count});
        cell.setTouchEnabled(false);
        auto& name = slot.get<Text>("txtName");
        name.setString(getGoodsName(card.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(card.goodsId)));
        // Matched by the item's own id, not by its goods id, so two stacks of the same goods are
        // marked separately.
        slot.get("imgSelect").setVisible(_bench.holds(card.itemId));
        // The card is captured by value, since the tap outlives the reference passed in.
        onClick(slot.get("pnlCell"), [this, card] { tapCard(card); });
    }

    void tapCard(const MeltCard& card) {
        if (_melting) return;
        const MeltBench::TapResult result = _bench.tapCard(card);
        // `removed` and `placed` have already changed the bench and need a redraw. `choose` has
        // yet to: the popup asks for the amount, and the redraw follows with its MeltChoice. The
        // two refusals only show a tip.
        switch (result.what) {
            case Tap::tooManyKinds: return viewMgr().showTip(kTooManyKinds);
            case Tap::full: return viewMgr().showTip(kCardMeltingFull);
            case Tap::choose: viewMgr().showUI(pop_card_upamount_1, result.pick); return;
            case Tap::removed:
            case Tap::placed: return refresh();
        }
    }

    void tapSlot(int index) {
        if (_melting) return;
        // The bench returns no pick when the slot has nothing to choose an amount for, and the tap
        // then does nothing.
        if (const std::optional<MeltPick> pick = _bench.tapSlot(index)) viewMgr().showUI(pop_card_upamount_1, *pick);
    }

    void batch() {
        if (_melting) return;
        // Works on the list's current items, so a batch takes cards of the shown class only.
        switch (_bench.batch(_cards.items())) {
            case MeltBench::Batch::full: return viewMgr().showTip(kCardMeltingFull);
            case MeltBench::Batch::tooManyKinds: return viewMgr().showTip(kTooManyKinds);
            case MeltBench::Batch::nothing: return viewMgr().showTip("当前页无可批量选择的卡片");
            case MeltBench::Batch::taken: break;
        }
        refresh();
        // The batch takes from the end of the list: show it.
        if (_cards.size() > static_cast<size_t>(kCardMeltingPerRow)) _cards->scrollToBottom(true, 0.1);
    }

    void melt() {
        if (_melting || _bench.filled() == 0) return;
        // The slots stay as they are until the server has answered.
        _melting = true;
        // melted() does not reset `_melting` itself; the second callback does, and without it the
        // screen would go on refusing taps.
        ctrl<CardCtrl>().refine(_bench.entries(), guard([this](const M_Card::RefineResult& result) { melted(result); }),
                                guard([this] { _melting = false; }));
    }

    // The order matters: the flashes are placed by the slots still filled, so the bench is emptied
    // only after the loop.
    void melted(const M_Card::RefineResult& result) {
        readList();
        const std::vector<Goods> gained = result.goodsList.orElse({});
        const std::vector<Goods> extra = result.extraList.orElse({});
        // The first flash to end opens the reward popup, once. The single popup shows no extras, so a melt that
        // brought some shows the list.
        auto shown = std::make_shared<bool>(false);
        Callback<> reward = guard([gained, extra, shown] {
            if (std::exchange(*shown, true)) return;
            if (gained.size() == 1 && extra.empty()) {
                viewMgr().showUI(pop_tips_goods, {.goodsId = gained.front().goodsId.orElse(GoodsId{}),
                                                  .amount = gained.front().count.orElse(0)});
            } else if (!gained.empty()) {
                viewMgr().showUI(pop_tips_goods_list, {.goodsList = gained, .extraGoods = extra});
            } else if (!extra.empty()) {
                viewMgr().showUI(pop_tips_goods_list, {.goodsList = extra});
            }
        });
        bool flashed = false;
        for (int index = 0; index < MeltBench::kSlots; ++index) {
            UnitCardCell* cell = _slots[static_cast<size_t>(index)].get();
            // Skips empty slots and cells whose widget is already gone.
            if (!cell || !_bench.slot(index)) continue;
            playEffect(kMeltEffect, {.parent = &cell->cardPanel(), .onEnd = reward});
            flashed = true;
        }
        // Without a flash there is no end to wait for, so the reward is shown directly.
        if (!flashed) reward();
        _bench.clear();
        refresh();
    }

    // Redraws everything that depends on the bench and is called after each change to it. Emptied
    // slots are cleared explicitly, since the cells are reused and would keep the last card.
    void refresh() {
        for (int index = 0; index < MeltBench::kSlots; ++index) {
            UnitCardCell* cell = _slots[static_cast<size_t>(index)].get();
            if (!cell) continue;
            if (const std::optional<MeltCard>& held = _bench.slot(index)) {
                cell->updateGoods(held->goodsId);
                cell->setAmount(held->count);
            } else {
                cell->goodsRemove();
                cell->setAmount("");
            }
        }
        // One total feeds the limit line, the amount and the silver cost, so the three agree.
        const Amount total = _bench.total();
        text("txtLimit").setString(fillText("熔炼上限 ($1/$2)", total, MeltBench::kMost));
        text("txtAmount").setString(std::to_string(total));
        const GoodsAmount cost = CardModel::countMeltingConsume(total);
        image("imgConsume").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text("txtConsume").setString(std::to_string(cost.amount));
        // Grey under the same condition on which melt() refuses to send.
        widget("btnMelting").setGray(_bench.filled() == 0, true);
        // The marks of the rows are read from the bench, so the list has to follow it.
        _cards.refresh(true);
    }

    // Weak, as the cells belong to their slot panels; users check for null before drawing.
    std::vector<Weak<UnitCardCell>> _slots;
    ListOf<MeltCard> _cards;
    MeltBench _bench;
    int _class = 1;
    // True from the request until the second callback of refine(). Switching class and reading the
    // list stay possible meanwhile, as neither touches the bench.
    bool _melting = false;
};

}  // namespace

VIEW_CLASS(sys_card_melting, SysCardMelting, {.desc = "卡片熔炼", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
