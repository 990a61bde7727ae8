// The goods that the player has just gained, shown together, with or without a title.
#include <array>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_taps.h"
#include "game/common/item/rune_cell.h"
#include "game/common/painting/painting_windows.h"
#include "game/common/reward/views/reward_popup.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr size_t kTipsGoodsListPerRow = 4;
// Two full rows of four: until more slots than this have started, the list stays where it is.
constexpr size_t kFollowAfter = 8;
constexpr double kDelay = 0.3;
constexpr double kQuickDelay = 0.1;
constexpr double kTipsGoodsListFadeSeconds = 0.1;
constexpr int kTipsGoodsListTickSound = 6003;
constexpr GoodsId kPresentedDisciple{340001};

// Keeps the order in which goods first appear and adds later amounts to that first entry, whose
// other fields, such as isExtra, stand for the merged one: A 2, B 1, A 3 gives A 5, B 1.
RewardList mergedTipsGoodsList(const RewardList& entries) {
    RewardList result;
    for (const RewardEntry& entry : entries) {
        const auto same = std::ranges::find(result, entry.goodsId, &RewardEntry::goodsId);
        same == result.end() ? result.push_back(entry) : void(same->amount += entry.amount);
    }
    return result;
}

bool isCard(const RewardEntry& entry) {
    const GoodsRow* row = getGoodsCfgById(entry.goodsId);
    return row && row->storePlace == BagType::CARD;
}

// One list whose slots appear one after another.
struct Chain {
    Weak<ListView> list;
    // Only slots that hold goods, in the order they appear.
    std::vector<Weak<Widget>> slots;
    // Slots whose reveal has begun, and thus the index of the next.
    size_t started = 0;
    bool running = false;
};

class PopTipsGoodList : public RewardPopup<TipsGoodsListArgs> {
    void initWidget() override {
        celebrate();
        // With the presented disciple in front, the callback is left to destroy, which hands it on
        // to the painting; hooking it here too would pass it to both popups.
        if (!presentsDisciple()) addCloseHook(args().cb);
        addCloseHook([] { guide().checkHasGuide(); });
        if (!args().imgPath.empty()) log4ui.info("奖励弹窗 使用指定图片 {}", args().imgPath);
        if (args().goodsList.empty()) return log4ui.error("goodsList为空");

        RewardList goods;
        RewardList cards;
        for (const RewardEntry& entry :
             args().isMergeSameGoods ? mergedTipsGoodsList(args().goodsList) : args().goodsList) {
            (isCard(entry) ? cards : goods).push_back(entry);
        }
        // With several lists each is kept lower, so that all fit the screen.
        const bool crowded = !cards.empty() && !args().extraGoods.empty();
        // Stored before the first reveal, because each reveal's callback keeps a reference to its
        // chain in here. The last argument limits the rows in view, not the rows made.
        _chains = {fill("vwContent", "pnlTiao", "imgGoods", goods,
                        crowded         ? 1
                        : cards.empty() ? 3
                                        : 2),
                   fill("vwCardContent", "pnlCardList", "pnlCard", cards, crowded ? 1 : 2),
                   fill("vwContent2", "pnlTiao", "imgGoods", args().extraGoods, 2)};
        widget("pnlCardReward").setVisible(!cards.empty());
        widget("pnl_pass").setVisible(!goods.empty());
        widget("pnlReward").setVisible(!args().extraGoods.empty());

        widget("pnlTouch").setVisible(true);
        widget("pnlTouch")
            .onTouch(guard([this](const TouchEvent& event) {
                         if (event.ended()) hurry();
                     }),
                     false, false);
        // All are marked first: an empty chain ends at once, and would otherwise find no chain
        // running and call finish while others have yet to begin.
        for (Chain& chain : _chains) chain.running = true;
        for (Chain& chain : _chains) revealNext(chain);
    }

    void destroy() override {
        if (presentsDisciple()) viewMgr().showUI(pop_join_single_painting, {kPresentedDisciple, args().cb});
    }

    bool presentsDisciple() const {
        return !args().goodsList.empty() && args().goodsList.front().goodsId == kPresentedDisciple;
    }

    // Rows are rounded up: 6 entries make (6 + 3) / 4 = 2 rows with 8 slots, and index 5 is the
    // second slot of the second row. Slots are filled here but brought up later by revealNext.
    Chain fill(std::string_view listName, std::string_view rowName, std::string_view slotName,
               const RewardList& entries, size_t mostRows) {
        Chain chain{.list = child<ListView>(listName)};
        const Widget& rowTemplate = widget(widget("pnlTemplates"), rowName);
        const size_t rows = (entries.size() + kTipsGoodsListPerRow - 1) / kTipsGoodsListPerRow;
        for (size_t index = 0; index < rows * kTipsGoodsListPerRow; ++index) {
            if (index % kTipsGoodsListPerRow == 0) chain.list->pushBackClone(rowTemplate);
            Widget& slot =
                chain.list->getItems().back()->get(fmt::format("{}{}", slotName, index % kTipsGoodsListPerRow + 1));
            if (index < entries.size()) {
                fillSlot(slot, entries[index]);
                chain.slots.push_back(&slot);
            } else if (rows == 1) {
                // A single short row loses its spare slots; with more rows they stay in place, but
                // outside chain.slots, so revealNext passes them by.
                slot.removeFromParent();
            }
        }
        // Five rows with mostRows 3 give a list three rows high; two rows give two.
        chain.list->setHeight(rowTemplate.getContentSize().height * static_cast<float>(std::min(rows, mostRows)));
        chain.list->setVisible(rows > 0);
        // Off during the reveal; finish turns both on where the content overflows.
        chain.list->setTouchEnabled(false);
        chain.list->setScrollEnabled(false);
        return chain;
    }

    void fillSlot(Widget& slot, const RewardEntry& entry) {
        const GoodsRow* row = getGoodsCfgById(entry.goodsId);
        std::unique_ptr<Widget> made = makeCell(entry, row);
        made->setName("cell");
        Widget& cell = slot.get("pnlHolder").addChild(std::move(made));
        cell.pinTo(anchor::center);
        // The mark of a dispatched disciple's goods takes the top-right corner where the 额外 tag holds the left.
        if (entry.mercenary)
            cell.add<Image>("res/csbimages/card/lk_0043.png").setPosition(entry.isExtra ? Vec2{82, 96} : Vec2{30, 85});
        Text& name = slot.get<Text>("txtName");
        name.setString(getGoodsName(entry.goodsId));
        if (row) name.setTextColor(getColorByQuality(row->quality));
    }

    // The first look that fits wins: card, rune, then the ordinary cell, which also serves goods
    // without a row. Without an installed card maker, cards go on to the later looks.
    std::unique_ptr<Widget> makeCell(const RewardEntry& entry, const GoodsRow* row) const {
        if (const auto& makeCard = service<CardLooks>().makeCell; makeCard && isCard(entry)) {
            return makeCard({entry.goodsId, entry.amount});
        }
        if (row && row->goodsType == GoodsType::RUNES) {
            return std::make_unique<RuneCell>(RuneCellData{.goodsId = entry.goodsId, .isFullBg = true});
        }
        auto cell = std::make_unique<ItemCell>(ItemCellData{entry.goodsId, entry.amount, 0, entry.isExtra});
        // An amount of zero or less leaves the number blank.
        if (entry.amount <= 0) {
            cell->setNumberString("", kCountFontSize);
        } else if (row && row->goodsType == GoodsType::RES) {
            cell->setNumberString(fmt::format("x{}", entry.amount), kCountFontSize);
        } else {
            cell->setNumberString(entry.amount, kCountFontSize);
        }
        allowDetails(*cell);
        return cell;
    }

    // Reveals one slot and lets the end of its action call the next, so each chain runs on its
    // own. A slot takes 0.3 + 0.1 = 0.4 seconds, or 0.2 once hurried; the last chain to run out
    // calls finish.
    void revealNext(Chain& chain) {
        if (chain.started == chain.slots.size()) {
            chain.running = false;
            if (std::ranges::none_of(_chains, &Chain::running)) finish();
            return;
        }
        Widget& slot = *chain.slots[chain.started++];
        slot.setVisible(true);
        slot.setOpacity(0);
        slot.setScale(1.3F);
        const auto next = [this, &chain] {
            // A lone slot appears without the tick unless hurried.
            if (_hurried || chain.slots.size() > 1) audio().playSound(kTipsGoodsListTickSound);
            revealNext(chain);
        };
        // _hurried is read as the sequence is built, so a tap quickens the slots after the ones
        // now waiting.
        slot.runAction(act::sequence(
            act::delay(_hurried ? kQuickDelay : kDelay),
            act::spawn(act::fadeIn(kTipsGoodsListFadeSeconds), act::scaleTo(kTipsGoodsListFadeSeconds, 1)),
            act::call(guard(next))));
        follow(chain);
    }

    // Scrolls along with the reveal. With 20 slots, the ninth gives (9 - 8 + 1) * 100 / 20 = 10
    // percent; from the twelfth on, at most 8 remain and the list jumps to the bottom.
    static void follow(const Chain& chain) {
        if (chain.started <= kFollowAfter) return;
        if (chain.slots.size() - chain.started <= kFollowAfter) return chain.list->jumpToBottom();
        const auto percent = static_cast<float>((chain.started - kFollowAfter + 1) * 100) / chain.slots.size();
        chain.list->scrollToPercentVertical(percent, 0.5);
    }

    // The first tap only shortens the delays; the second shows everything at once.
    void hurry() {
        if (!std::exchange(_hurried, true)) return;
        for (const Chain& chain : _chains) {
            for (const Weak<Widget>& slot : chain.slots) {
                // Stopping the actions also drops the pending call to revealNext, which would
                // otherwise go on to hide and fade in later slots.
                slot->stopAllActions();
                slot->setVisible(true);
                slot->setOpacity(255);
                slot->setScale(1);
            }
        }
        finish();
    }

    // A list that shows all it has lets taps through to the mask, which closes the popup.
    void finish() {
        widget("pnlTouch").setVisible(false);
        for (const Chain& chain : _chains) {
            // A difference of up to 1 does not count as overflow.
            const bool overflows = chain.list->getInnerContainerSize().height > chain.list->getContentSize().height + 1;
            chain.list->setTouchEnabled(overflows);
            chain.list->setScrollEnabled(overflows);
        }
    }

    std::array<Chain, 3> _chains;
    bool _hurried = false;
};

// The title image changes only when a path was given; otherwise the layout's own stays.
class PopTipsGoodsListSingleTitle : public View<TitledRewardsArgs> {
    void initWidget() override {
        if (!args().imgPath.empty()) image("imgTitle").loadTexture(args().imgPath);
    }
};

}  // namespace

VIEW_CLASS(pop_tips_goods_list, PopTipsGoodList,
           {.desc = "获得物品列表", .file = "tips/pop_tips_goods_list", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_tips_goods_list_sigle_title, PopTipsGoodsListSingleTitle,
           {.desc = "获得物品（标题）",
            .file = "tips/pop_tips_goods_list_sigle_title",
            .wtype = VC::POPUP,
            .close = true,
            .maskText = 0.3F})

}  // namespace cloudstep
