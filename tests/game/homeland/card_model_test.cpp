// The card forge's rules on the sample tables and a card bag filled by hand.
#include <gtest/gtest.h>

#include "game/homeland/card/card_model.h"
#include "game/homeland/card/melt_bench.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSetOrange{129114};    // of the five-card set, quality 6
constexpr GoodsId kSetPurple{129101};    // of the three-card set, quality 4
constexpr GoodsId kLooseWhite{129401};   // quality 1
constexpr GoodsId kLooseWhite2{129402};  // quality 2
constexpr GoodsId kLooseBlue{129122};    // quality 3

class CardRules : public testing::Test {
protected:
    // Gives each loaded bag an info without items, so that a test starts from empty bags and
    // hold() has something to update.
    CardRules() {
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    static CardModel& forge() { return model<CardModel>(); }

    // Each call adds a record with a new itemId, starting at 901, even when the goods are already
    // held.
    void hold(GoodsId goodsId, Amount count) {
        Item item{.itemId = ItemId(++_lastId), .goodsId = goodsId, .count = count};
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
    }

    // Each entry must have its goodsId set, since it is read without a check.
    static std::vector<GoodsId> idsOf(const std::vector<Goods>& goods) {
        std::vector<GoodsId> ids;
        for (const Goods& entry : goods) ids.push_back(*entry.goodsId);
        return ids;
    }

private:
    Services _services;
    int _lastId = 900;
};

TEST_F(CardRules, ADrawShowsSetCardsFirstThenByQualityAndLeavesOutCardsNoRowHas) {
    std::vector<Goods> drawn{{.goodsId = kLooseBlue, .count = 1},   {.goodsId = kSetPurple, .count = 1},
                             {.goodsId = GoodsId{999}, .count = 1}, {.goodsId = kSetOrange, .count = 1},
                             {.goodsId = kLooseWhite2, .count = 1}, {.goodsId = kLooseWhite, .count = 1}};
    // Works on the list in place and also shortens it: six cards go in and five remain, as 999 has
    // no row.
    sortDrawResult(drawn);
    EXPECT_EQ(idsOf(drawn), (std::vector{kSetOrange, kSetPurple, kLooseBlue, kLooseWhite2, kLooseWhite}));
}

TEST_F(CardRules, TheCraftableCountIsTheLeastHeldAndNoneWhenACardIsMissing) {
    EXPECT_TRUE(forge().getCompoundConfByTypr(1).empty()) << "an empty bag works on no set";
    hold(GoodsId{129101}, 4);
    // The count is the least over the set's three cards, and a card not held counts as 0, so four
    // of the first card make nothing.
    EXPECT_EQ(forge().countCanConsumeNum(GoodsId{340002}), 0) << "the second card is missing";
    // One held card is enough to list the set, even at a consumeNum of 0; the list shows sets
    // begun, not sets that can be made.
    const std::vector<CardSetEntry> one = forge().getCompoundConfByTypr(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].set.id, GoodsId{340002});
    EXPECT_EQ(one[0].consumeNum, 0);
    EXPECT_TRUE(forge().getCompoundConfByTypr(2).empty());
    hold(GoodsId{129102}, 2);
    hold(GoodsId{129103}, 7);
    // The three cards are held 4, 2 and 7 times, so the second one sets the limit at 2.
    EXPECT_EQ(forge().countCanConsumeNum(GoodsId{340002}), 2);

    // The price grows with the count: three of this set cost 60, and seven melted cards cost 3500,
    // which is 500 each. A set with no row costs 0 instead of failing.
    EXPECT_EQ(CardModel::countCompoundConsume(GoodsId{340002}, 3), (GoodsAmount{GoodsId{100046}, 60}));
    EXPECT_EQ(CardModel::countCompoundConsume(GoodsId{4242}, 3), (GoodsAmount{GoodsId{100001}, 0}));
    EXPECT_EQ(CardModel::countMeltingConsume(7), (GoodsAmount{GoodsId{100001}, 3500}));
}

TEST_F(CardRules, TheCardBoxListsNewCardsFirstOnceAndTheMarksGoForEveryClass) {
    hold(kSetPurple, 1);
    hold(kLooseWhite, 3);
    hold(GoodsId{129121}, 2);
    hold(GoodsId{129201}, 1);
    forge().addNewCard({{.goodsId = GoodsId{129121}, .count = 1}, {.goodsId = GoodsId{129201}, .count = 1}});
    // Building the list reads the marks and then clears them, so the returned records are the only
    // place where they can still be seen. The loose white card is held too but belongs to another
    // class and is not listed.
    const std::vector<CardRecord> box = forge().getBagGoodsListByType(1, true);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(*box[0].item->goodsId, GoodsId{129121}) << "the new loose card comes before the old set card";
    EXPECT_TRUE(box[0].newCard);
    EXPECT_FALSE(box[1].newCard);
    // 129201 was marked new above, but this list is built second and finds the mark already gone.
    const std::vector<CardRecord> recipes = forge().getBagGoodsListByType(2, true);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_FALSE(recipes[0].newCard) << "building one list cleared the marks of every class";
}

TEST_F(CardRules, TheShopPutsBuyableEntriesFirstAndASoldOutOneMovesBehind) {
    forge().setCardShopData({.sellList = std::vector<CardShopEntry>{
                                 {.goodsId = GoodsId{100045}, .count = 10, .sellType = 1, .canBuyCount = 0},
                                 {.goodsId = GoodsId{129203}, .count = 1, .sellType = 4, .canBuyCount = 1},
                                 {.goodsId = GoodsId{127000}, .count = 5, .sellType = 3, .canBuyCount = 3},
                                 {.goodsId = GoodsId{55555}, .count = 1, .sellType = 1, .canBuyCount = 1}}});
    // Asks the model again on each call, so that the second use sees the order after the purchase.
    const auto order = [] {
        std::vector<GoodsId> ids;
        for (const CardShopEntry* entry : forge().getCardShopData()) ids.push_back(*entry->goodsId);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector{GoodsId{127000}, GoodsId{129203}, GoodsId{100045}})) << "no row, no entry";
    // Positions count from 1 in the reply's own order, so 127000 is third there although it is
    // shown first. An entry left out of the list has no position either.
    EXPECT_EQ(forge().getGoodeIndex(GoodsId{127000}), 3) << "positions are the reply's";
    EXPECT_FALSE(forge().getGoodeIndex(GoodsId{55555}));
    // The entry had one purchase left; the purchase brings it to 0, and it drops behind 100045,
    // which was sold out from the start.
    forge().buySuc(GoodsId{129203});
    EXPECT_EQ(order(), (std::vector{GoodsId{127000}, GoodsId{100045}, GoodsId{129203}}));
    const CardShopEntry stones{.goodsId = GoodsId{127000}, .count = 5, .sellType = 3, .canBuyCount = 3};
    EXPECT_EQ(cardShopPrice(stones), (GoodsAmount{GoodsId{100046}, 100}));
}

TEST_F(CardRules, TheSlotIsWorkingUntilItsEndAndDoneFromThenAndTimesCountWholeHours) {
    EXPECT_EQ(compoundStatus(nullptr, 100), CardConst::STATUS::NOT_COM);
    const CardJob job{.idx = 1, .compoundId = GoodsId{340002}, .count = 1, .endTime = 200};
    EXPECT_EQ(compoundStatus(&job, 199), CardConst::STATUS::COM_ING);
    // The end belongs to the finished side: at 199 the job still runs, at 200 it is done.
    EXPECT_EQ(compoundStatus(&job, 200), CardConst::STATUS::COM_SUC);
    // 90061 = 25 * 3600 + 60 + 1. The hours run past 24 without turning into days, and a negative
    // time shows as zero.
    EXPECT_EQ(countdownText(90061), "25:01:01");
    EXPECT_EQ(countdownText(-3), "00:00:00");
    forge().onCompound(job);
    forge().speedUp();
    // Asked at 100, well before the job's own end of 200, so only the speed-up can make it done.
    EXPECT_EQ(compoundStatus(forge().getJob(), 100), CardConst::STATUS::COM_SUC) << "a speed-up ends the job";
    EXPECT_EQ(forge().compoundSuc(), (GoodsAmount{GoodsId{340002}, 1}));
    EXPECT_FALSE(forge().getJob()) << "a collect empties the slot";
    EXPECT_FALSE(forge().compoundSuc());
}

// A loose card of the list, its record numbered after its place.
MeltCard loose(int record, Amount count) {
    // The loose cards share one goodsId, so the bench has to tell its kinds apart by itemId; five
    // records count as five kinds.
    return {.goodsId = kLooseWhite, .itemId = ItemId(record), .count = count};
}

TEST_F(CardRules, TheMeltSlotsHoldFiveKindsAndNinetyNineCardsAndSayWhichLimitRefuses) {
    using Tap = MeltBench::Tap;
    MeltBench bench;
    for (int record = 1; record <= 4; ++record) {
        const MeltBench::TapResult tap = bench.tapCard(loose(record, 30));
        ASSERT_EQ(tap.what, Tap::choose) << "a card held more than once opens the chooser";
        EXPECT_EQ(tap.pick.index, record - 1) << "for the first empty slot";
        // Record 4 is placed with 0, so its slot stays empty and the total stops at 3 * 25 = 75.
        // The 15 placed after the loop bring it to 90.
        bench.place({kLooseWhite, ItemId(record), record == 4 ? 0 : 25}, tap.pick.index);
    }
    EXPECT_EQ(bench.filled(), 3) << "an amount of 0 is ignored";
    bench.place({kLooseWhite, ItemId(4), 15}, 3);
    EXPECT_EQ(bench.total(), 90);

    const MeltBench::TapResult more = bench.tapCard(loose(5, 20));
    ASSERT_EQ(more.what, Tap::choose);
    EXPECT_EQ(more.pick.index, 4);
    // The room left limits the choice, not the cards held: 99 - 90 = 9, although the record has
    // 20.
    EXPECT_EQ(more.pick.canAdd, 9);
    bench.place({kLooseWhite, ItemId(5), 9}, more.pick.index);
    EXPECT_EQ(bench.total(), 99);
    EXPECT_EQ(bench.tapCard(loose(6, 1)).what, Tap::tooManyKinds) << "the kinds are asked first on a tap";
    EXPECT_EQ(bench.batch({loose(6, 3)}), MeltBench::Batch::full) << "and the count first on a batch";

    // Tapping a card that already lies in a slot takes it out, which leaves four kinds and 90
    // cards. Raising record 1 from 25 to 34 fills the count again with a slot still free, so only
    // the count can refuse the next tap.
    bench.tapCard(loose(5, 20));
    bench.place({kLooseWhite, ItemId(1), 34}, 0);
    EXPECT_EQ(bench.total(), 99);
    EXPECT_EQ(bench.tapCard(loose(6, 1)).what, Tap::full) << "four kinds and 99 cards: the count refuses";
}

TEST_F(CardRules, AFilledSlotReopensWithItsAmountAndTheSlotsStayWhereTheyAre) {
    MeltBench bench;
    bench.place(loose(1, 10), 0);
    bench.place(loose(2, 1), 1);
    bench.place(loose(3, 40), 2);
    bench.place(loose(4, 5), 3);
    bench.place(loose(5, 5), 4);
    // The slots hold 10 + 1 + 40 + 5 + 5 = 61 cards, below 99, so both refusals here can only come
    // from the kinds.
    EXPECT_EQ(bench.tapCard(loose(6, 1)).what, MeltBench::Tap::tooManyKinds);
    EXPECT_EQ(bench.batch({loose(6, 3)}), MeltBench::Batch::tooManyKinds);
    const std::optional<MeltPick> slot = bench.tapSlot(2);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->amount, 40);
    EXPECT_EQ(slot->info.count, 40) << "a slot's amount can only be lowered";
    // The slot's own 40 count as free while it is being changed, which gives 38 + 40 = 78.
    EXPECT_EQ(slot->canAdd, 99 - 61 + 40);
    EXPECT_FALSE(bench.tapSlot(7));

    // The first tap takes the card out and the second, below, puts it back; slot 1 is then the
    // only empty one, so it returns to the same place.
    bench.tapCard(loose(2, 1));
    EXPECT_FALSE(bench.slot(1)) << "the card left its slot";
    EXPECT_TRUE(bench.slot(2)) << "the others keep their places";
    EXPECT_FALSE(bench.tapSlot(1)) << "an empty slot opens nothing";
    EXPECT_EQ(bench.tapCard(loose(2, 1)).what, MeltBench::Tap::placed);
    EXPECT_EQ(bench.slot(1)->count, 1) << "a single card goes into the first empty slot at once";

    // A card chosen again for another slot leaves its first one; the total never passes 99.
    bench.place(loose(3, 60), 0);
    EXPECT_FALSE(bench.slot(2));
    EXPECT_EQ(bench.slot(0)->count, 60);
    // Record 3 has replaced record 1 in slot 0 and left slot 2, so the bench holds 60 + 1 + 5 + 5
    // = 71. Only 28 of these 80 cards fit, and place() cuts the amount instead of refusing it.
    bench.place(loose(9, 80), 2);
    EXPECT_EQ(bench.total(), 99);
    const std::vector<M_Card::MeltEntry> sent = bench.entries();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(*sent[0].itemId, ItemId(3)) << "in slot order";
}

TEST_F(CardRules, ABatchTakesFromTheEndOfTheListAndLeavesTheTopSetCards) {
    MeltBench bench;
    std::vector<MeltCard> seven;
    for (int record = 1; record <= 7; ++record) seven.push_back(loose(record, 30));
    // Records 7, 6 and 5 give 90 cards, record 4 adds the 9 that still fit, and records 1 to 3 are
    // not reached.
    EXPECT_EQ(bench.batch(seven), MeltBench::Batch::taken);
    std::vector<std::pair<ItemId, Amount>> slots;
    for (int index = 0; index < MeltBench::kSlots; ++index) {
        // The count runs out before the slots do, so the last slot is empty and has to be skipped.
        if (bench.slot(index)) slots.emplace_back(bench.slot(index)->itemId, bench.slot(index)->count);
    }
    EXPECT_EQ(slots, (std::vector<std::pair<ItemId, Amount>>{
                         {ItemId(7), 30}, {ItemId(6), 30}, {ItemId(5), 30}, {ItemId(4), 9}}));

    MeltBench sets;
    const std::vector<MeltCard> top{{kSetOrange, ItemId(1), 4}, {kSetOrange, ItemId(2), 1}};
    // Nothing in this list may be taken by a batch, and that has its own answer, distinct from the
    // two limits.
    EXPECT_EQ(sets.batch(top), MeltBench::Batch::nothing);
    EXPECT_EQ(sets.batch({{kSetOrange, ItemId(1), 4}, {kSetPurple, ItemId(2), 2}, {GoodsId{999}, ItemId(3), 2}}),
              MeltBench::Batch::taken);
    EXPECT_EQ(sets.filled(), 1) << "a purple set card is taken, an unknown card never";
}

TEST_F(CardRules, AMeltResultListsByGoodsTypeThenQualityAndLeavesOutUnknownGoods) {
    std::vector<Goods> gained{{.goodsId = kLooseWhite, .count = 1},
                              {.goodsId = GoodsId{100046}, .count = 9},
                              {.goodsId = GoodsId{999}, .count = 1},
                              {.goodsId = GoodsId{127000}, .count = 2},
                              {.goodsId = kSetOrange, .count = 1}};
    // Goods type decides before quality, so the quality 6 card still comes after 100046 and
    // 127000; quality only orders the two cards. The entry without a row is removed from the list
    // itself.
    sortMeltResult(gained);
    EXPECT_EQ(idsOf(gained), (std::vector{GoodsId{100046}, GoodsId{127000}, kSetOrange, kLooseWhite}));
}

}  // namespace
}  // namespace cloudstep
