/*
 * Drives the card forge through the real screens: drawing, compounding, melting, raising the
 * stove, browsing and buying cards. Every test enters a new Game as the same saved player,
 * "veteran", and reaches the forge by openForge, or by openMelting on top of it. Taps and waits
 * address nodes by path, while the results are read from three places: the nodes on screen, the
 * client's models, and the server's count of requests. Amounts are read before an action and
 * compared after it, so the order of those reads matters. Server delays, refusals and replaced
 * handlers must be set up before the tap whose request they are meant for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/base/quality.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/card.h"
#include "pb/errors/game.h"
#include "pb/errors/shop.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "ui/components/spine.h"

namespace cloudstep {
namespace {

// The currency a draw costs: five cards cost 45 against 10 for one, and the first test checks that
// the bag falls by exactly that 45.
constexpr GoodsId kXuanjing{100045};

// Needs a game that has already been entered. It ends by waiting for the draw-five button, so a
// caller can tap the forge's buttons straight away.
void openForge(Game& game) {
    showPillPavilion(game);
    game.tap("sys_xuanjing/btnLianDan");
    game.tap("sys_alchemy/imgBtn2");
    game.waitFor("sys_card_main/btnMakeCard5");
}

// What the forge's fire plays: it burns high while a draw is shown.
std::string forgeFire(Game& game) {
    // Only the first child of the effect node is looked at. With no child, or a first child that
    // is not a Spine, the result is an empty string, so a comparison with an animation name fails
    // plainly instead of following a null pointer.
    const Node& node = game.waitFor("sys_card_main/nodeEffect");
    const Spine* fire = node.getChildren().empty() ? nullptr : dynamic_cast<const Spine*>(node.getChildren().front());
    return fire ? std::string(fire->getAnimation()) : std::string();
}

// Zero comes back both when the cards lie backs up and when there are none to count, so callers
// wait for a card first. The static_cast is unchecked: it relies on that path matching nothing but
// UnitCardCell nodes.
int faceUp(Game& game) {
    int up = 0;
    for (Node* card : game.findAll("pop_card_draw/card")) up += static_cast<UnitCardCell*>(card)->isFaceUp() ? 1 : 0;
    return up;
}

// Reads the client's bag model, not the server's state, so a difference between two calls shows
// what the client has taken in.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Counts entries in the card bag, not pieces: an entry that holds twenty of one card adds one.
int cardRecords() {
    return static_cast<int>(model<BagModel>().getBagDataByBagType(BagType::CARD).size());
}

// Follows one draw along its timeline: cards out with their backs up, still so 1.5 seconds later,
// all turned by 3.5 seconds. The fire's animation is compared before, during and after, so a popup
// that closes without putting the forge back to rest is noticed.
TEST(CardJourney, DrawFiveTheCardsFlyOutAndTurnTogetherThenCloseAtTheSecondTap) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.expectText("sys_card_main/txtCost1", "10");
    game.expectText("sys_card_main/txtCost5", "45");
    // Taken before the draw, as the later check needs the amount from before the cost of 45 is
    // paid.
    const Amount xuanjing = model<BagModel>().getGoodsCountById(kXuanjing);

    EXPECT_EQ(forgeFire(game), "effect_1");
    game.tap("sys_card_main/btnMakeCard5", 2);
    game.waitFor("pop_card_draw/card");
    EXPECT_EQ(game.server().count(M_Card::searchCard), 1u) << "a double tap draws once";
    EXPECT_EQ(forgeFire(game), "effect_2");
    EXPECT_EQ(game.findAll("pop_card_draw/card").size(), 5u);
    EXPECT_EQ(faceUp(game), 0) << "the cards come out backs up";
    // A fixed wait, because there is no event to wait for when the point is that nothing has
    // turned yet. Together with the next wait it brackets the turn between 1.5 and 3.5 seconds.
    game.wait(1.5);
    EXPECT_EQ(faceUp(game), 0) << "none turns before the last has landed";
    game.wait(2);
    EXPECT_EQ(faceUp(game), 5) << "all five turn together";
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kXuanjing), xuanjing - 45);

    // The cards lie left to right in the draw's order: set cards first, then by quality.
    std::vector<GoodsId> shown;
    for (Node* card : game.findAll("pop_card_draw/card")) shown.push_back(static_cast<UnitCardCell*>(card)->goodsId());
    std::vector<GoodsId> sorted = shown;
    // If sorting a copy changes nothing, the cards were already in order. The sort has to be
    // stable: cards that cardBefore ranks equal then keep their places on screen, and a tie cannot
    // fail the comparison.
    std::ranges::stable_sort(sorted, cardBefore);
    EXPECT_EQ(shown, sorted);
    std::vector<float> xs;
    // The check above is about the order in which findAll returns the cards. This one ties the
    // same order to the screen by requiring that the x positions never decrease.
    for (Node* card : game.findAll("pop_card_draw/card")) xs.push_back(card->getPositionX());
    EXPECT_TRUE(std::ranges::is_sorted(xs));

    game.tap("pop_card_draw/btnClose");
    game.waitForGone("pop_card_draw");
    EXPECT_TRUE(game.isShown("sys_card_main/btnMakeCard"));
    EXPECT_EQ(forgeFire(game), "effect_1");
}

TEST(CardJourney, ATapDuringTheShowLaysTheCardsFaceUpAndTheNextCloses) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnMakeCard5");
    game.waitFor("pop_card_draw/card");
    // Early enough to fall inside the show, since in the test above no card has turned even after
    // 1.5 seconds.
    game.wait(0.8);
    game.tap("pop_card_draw/pnlMask");
    EXPECT_EQ(faceUp(game), 5) << "the show ends at once";
    EXPECT_TRUE(game.isShown("pop_card_draw")) << "the first tap only ends the show";
    // Runs past the moment of the normal turn: 0.8 and 3 seconds make 3.8, and an undisturbed show
    // has turned its cards by 3.5. A turn left scheduled after the tap would show up here.
    game.wait(3);
    EXPECT_EQ(faceUp(game), 5) << "no card turns back over";
    game.tap("pop_card_draw/pnlMask");
    game.waitForGone("pop_card_draw");

    // One card waits at the centre, turns after half a second and is face up a second later.
    game.tap("sys_card_main/btnMakeCard");
    game.waitFor("pop_card_draw/card");
    EXPECT_EQ(game.findAll("pop_card_draw/card").size(), 1u);
    // Half a second of waiting and one of turning end at 1.5 seconds, which leaves 0.2 to spare.
    game.wait(1.7);
    EXPECT_EQ(faceUp(game), 1);
}

// Takes the draw through a slow answer, a refusal and replies with unknown cards, on one running
// forge. The steps build on each other: each must leave the forge ready for the next press, which
// the request count at the end confirms.
TEST(CardJourney, AStalledDrawIsSentOnceAndARefusalOrAHostileReplyShowsNoWrongCard) {
    Game game;
    game.enter("veteran");
    openForge(game);
    const int before = cardRecords();

    // A stalled draw: the forge waits behind the request spinner, and nothing more is asked.
    game.server().delay(M_Card::searchCard, 4);
    game.tap("sys_card_main/btnMakeCard");
    game.wait(1.5);
    EXPECT_FALSE(game.isShown("pop_card_draw"));
    game.waitFor("pop_card_draw/card");
    EXPECT_EQ(game.server().count(M_Card::searchCard), 1u) << "nothing more is asked while the answer is awaited";
    game.wait(0.5);
    // Closing takes two taps here: the first ends the show, which for one card runs for about 1.5
    // seconds, and the second closes the popup.
    game.tap("pop_card_draw/pnlMask");
    game.wait(0.5);
    game.tap("pop_card_draw/pnlMask");
    game.waitForGone("pop_card_draw");
    ASSERT_TRUE(game.waitUntil([&] { return cardRecords() >= before; }));

    // Too little xuanjing: the ways to get it, and no draw.
    game.server().refuse(M_Card::searchCard, GameError::goodsNotEnough);
    game.tap("sys_card_main/btnMakeCard5");
    game.waitFor("pop_qyvalue_get");
    EXPECT_FALSE(game.isShown("pop_card_draw"));
    game.expectText("pop_qyvalue_get/txtName", "玄晶");
    // The target names the row by its text, so the three ways may stand in whatever order, but
    // each needs its own go button.
    for (const char* way : {"集市", "探索", "卡片商店"})
        game.waitFor(fmt::format("pop_qyvalue_get/pnlCell@{}/btnGo", way));
    game.tap("pop_qyvalue_get/btnClose");
    game.waitForGone("pop_qyvalue_get");

    // A reply that names cards no row has shows only the cards there are, and one that names none of them nothing.
    game.serve([] {
        // The counter sits behind a shared_ptr because the lambda is not mutable: the captured
        // pointer is const but the number it points to can still be raised, and copies of the
        // handler share one count.
        standin::on(M_Card::searchCard, [calls = std::make_shared<int>(0)](standin::Player&, std::int64_t) {
            M_Card::DrawResult reply;
            if (++*calls == 1) {
                // The one known card stands between two unknown ones, so skipping an unknown entry
                // must neither stop the reading nor drop what follows. Three entries in, one card
                // on screen.
                reply.goodsList = std::vector<Goods>{{.goodsId = GoodsId{999999}, .count = 1},
                                                     {.goodsId = GoodsId{129401}, .count = 1},
                                                     {.goodsId = GoodsId{888888}, .count = 1}};
            } else {
                // From the second call on the reply holds an unknown card alone, which leaves
                // nothing to show.
                reply.goodsList = std::vector<Goods>{{.goodsId = GoodsId{999999}, .count = 1}};
            }
            return reply;
        });
    });
    game.tap("sys_card_main/btnMakeCard5");
    game.waitFor("pop_card_draw/card");
    EXPECT_EQ(game.findAll("pop_card_draw/card").size(), 1u);
    game.wait(0.5);
    game.tap("pop_card_draw/pnlMask");
    game.wait(0.5);
    game.tap("pop_card_draw/pnlMask");
    game.waitForGone("pop_card_draw");

    game.tap("sys_card_main/btnMakeCard");
    // Nothing appears that could be waited for, so a popup is given a full second in which it
    // would have come up.
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_card_draw")) << "nothing to show, and no empty popup: " << game.describeScreen();
    game.tap("sys_card_main/btnMakeCard");
    // The five requests are the stalled draw, the refused one, the mixed reply, the reply with
    // nothing to show, and this last press. A forge still locked after the empty reply would stop
    // at four.
    EXPECT_EQ(game.server().count(M_Card::searchCard), 5u) << "the forge takes presses again after each answer";
}

// Runs one job from choice to collection. The stages depend on each other: choosing sets amount
// and time, compounding uses up the cards and starts the countdown, hurrying ends it for yuanbao,
// and collecting brings the disciples and frees the slot.
TEST(CardJourney, CompoundASetWatchItsTimeFromTheClockSpeedItUpAndCollect) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnComposite");
    game.waitFor("sys_card_composite/btnComposite");
    // The question marks stand for no set chosen; they come back at the end, once the slot is free
    // again.
    game.expectText("sys_card_composite/txtAmount", "???");
    const std::string set = "sys_card_composite/pnlSet1@陆惊鸿";
    game.tap(set + "/pnlCell");
    game.waitFor("pop_card_upamount_2/btnAdd10");
    // The chooser starts at one, so ten more would make 11, but the cards held allow only two sets
    // and the number stops at 2. The cost of 40 is then 20 for each piece, and the two hours are
    // one hour for each.
    game.tap("pop_card_upamount_2/btnAdd10");
    game.expectText("pop_card_upamount_2/txtNum", "2");
    game.expectText("pop_card_upamount_2/txtConsume", "40");
    game.tap("pop_card_upamount_2/btnDefinite");
    game.waitForGone("pop_card_upamount_2");
    game.expectText("sys_card_composite/txtAmount", "2");
    game.expectText("sys_card_composite/txtTime", "02:00:00");
    game.tap("sys_card_composite/btnComposite", 2);
    game.waitFor("sys_card_composite/btnSpeedUp");
    EXPECT_EQ(game.server().count(M_Card::compound), 1u) << "a double tap compounds once";
    // Asks for the card bag by type. Two sets use up the last of this card, so the count must be
    // nought as soon as the job runs.
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId{129101}, BagType::CARD), 0);

    // The time left is read from the job's end each second: a clock that jumps an hour shows an hour less at once.
    game.wait(1.2);
    // The text is cut off after the tens of seconds on purpose: anything from 01:59:50 to 01:59:59
    // matches, so a slightly slow run does not fail.
    EXPECT_TRUE(game.shows("sys_card_composite/txtCountdown", "01:59:5"));
    // Moves the clock without letting the hour pass. A countdown that took one second off at each
    // tick would still show more than an hour and fail the next check.
    game.clock().advance(3600);
    game.wait(1.2);
    EXPECT_TRUE(game.shows("sys_card_composite/txtCountdown", "00:59:5"))
        << game.textOf("sys_card_composite/txtCountdown");

    // With a job under way a tap on its set opens the set, and its mark says why.
    game.tap(set + "/imgSelect");
    game.expectToast("上仙，所选择的卡片正在合成中哦！");

    const Amount yuanbao = model<BagModel>().getGoodsCountById(GoodsId{100002});
    game.tap("sys_card_composite/btnSpeedUp");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight", 2);
    game.waitFor("sys_card_composite/btnGetCard");
    EXPECT_EQ(game.server().count(M_Card::compoundSpeed), 1u);
    EXPECT_TRUE(game.isShown("sys_card_composite/imgCompositeSuc"));
    EXPECT_FALSE(game.isShown("sys_card_composite/btnSpeedUp"));
    // Slightly less than an hour is left after the clock's jump, yet six yuanbao are taken: five
    // full stretches of ten minutes, and the unfinished sixth paid as a whole one.
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId{100002}), yuanbao - 6)
        << "an hour at one yuanbao a ten minutes";

    const Amount disciples = model<BagModel>().getGoodsCountById(GoodsId{340002});
    game.tap("sys_card_composite/btnGetCard", 2);
    game.waitFor("pop_card_shou_get/card");
    EXPECT_EQ(game.server().count(M_Card::getCard), 1u);
    game.expectText("pop_card_shou_get/txtAmount", "x2");
    // Waits for the model to rise instead of reading it once, so the test does not depend on the
    // goods arriving before the popup. ASSERT ends the test here, as the disciple's own popup is
    // expected next.
    ASSERT_TRUE(game.waitUntil([&] { return model<BagModel>().getGoodsCountById(GoodsId{340002}) > disciples; }));
    // A disciple of purple and above is shown in full as it joins.
    game.waitFor("pop_sougod_person/pnlClose");
    game.wait(0.5);
    game.tap("pop_sougod_person/pnlClose");
    game.waitForGone("pop_sougod_person");
    game.tap("pop_card_shou_get/btnClose");
    game.waitForGone("pop_card_shou_get");
    // The compound button in place of the collect button shows that the slot has been freed.
    game.waitFor("sys_card_composite/btnComposite");
    game.expectText("sys_card_composite/txtAmount", "???");
}

// The chooser tags its product by quality, as the melt chooser does, and writes the time of the pieces chosen alone,
// hours past a day and all.
TEST(CardJourney, TheAmountChooserShowsTheProductsQualityAndTheTimeOfThePiecesChosen) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Two of each of the four cards make two sets possible, which the step from one to two further
    // down needs. They are granted before the forge opens.
    game.serve([&] {
        for (const int card : {129111, 129112, 129113, 129114}) standin::grant(player, {{GoodsId(card), 2}});
    });
    openForge(game);
    game.tap("sys_card_main/btnComposite");
    // The number in the path is a place in the list and the name must match what stands there.
    // With the granted cards this set comes first; in the next test, without them, it is second.
    game.tap("sys_card_composite/pnlSet1@裴无咎/pnlCell");
    game.waitFor("pop_card_upamount_2/btnAdd");
    const GoodsId product{350001};
    // The cast is to a reference, so a node that is not an Image throws instead of giving null.
    // The expected texture is worked out from the product's quality, which keeps the test true if
    // that quality changes in the data.
    EXPECT_EQ(dynamic_cast<Image&>(game.waitFor("pop_card_upamount_2/imgQuality")).getTexturePath(),
              getQualityTag(model<BagModel>().getGoodsQuality(product)));
    game.expectText("pop_card_upamount_2/txtName", "裴无咎");
    // One piece takes 25 hours, 1 minute and 1 second, and two take exactly double, 50:02:02. The
    // hours must run on past 24 instead of rolling over into a day.
    EXPECT_EQ(game.textOf("pop_card_upamount_2/txtTime"), "25:01:01");
    game.tap("pop_card_upamount_2/btnAdd");
    game.expectText("pop_card_upamount_2/txtNum", "2");
    EXPECT_EQ(game.textOf("pop_card_upamount_2/txtTime"), "50:02:02");
}

// Covers the two ways a compound does not start: the cards for the set are missing, so a tap opens
// the list of its cards, or the server refuses and the choice stays open.
TEST(CardJourney, ASetThatCannotBeMadeOpensItsCardsAndARefusedCompoundKeepsTheSlotFree) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnComposite");
    game.waitFor("sys_card_composite/btnComposite");
    game.tap("sys_card_composite/pnlSet2@裴无咎/pnlCell");
    game.waitFor("pop_card_group/card");
    // The four cards of the set are listed although the player cannot make it.
    EXPECT_EQ(game.findAll("pop_card_group/card").size(), 4u);
    // The disciple the set makes tells about itself.
    game.tap("pop_card_group/product");
    game.waitFor("pop_soul_details");
    EXPECT_TRUE(game.shows("pop_soul_details", "裴无咎")) << game.describeScreen();
    game.tap("pop_soul_details/btnClose");
    game.waitForGone("pop_soul_details");
    game.tap("pop_card_group/btnClose2");
    game.waitForGone("pop_card_group");

    // The recipe set is held once: one tap selects it.
    game.tap("sys_card_composite/imgBtn2");
    game.tap("sys_card_composite/pnlSet1@聚灵丹方/pnlCell");
    game.expectText("sys_card_composite/txtAmount", "1");
    game.server().refuse(M_Card::compound, GameError::goodsNotEnough);
    game.tap("sys_card_composite/btnComposite");
    game.expectToast("道具数量不足");
    EXPECT_TRUE(game.isShown("sys_card_composite/btnComposite"));
    // The model must agree with the button: after a refusal no job may be stored, or the slot
    // would count as taken.
    EXPECT_FALSE(model<CardModel>().getJob());
    // A tap on the mark clears the choice.
    game.tap("sys_card_composite/pnlSet1@聚灵丹方/imgSelect");
    game.expectText("sys_card_composite/txtAmount", "???");
}

TEST(CardJourney, TheCardBoxListsTheNewCardsFirstAndTheShopSellsUntilSoldOut) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnMakeCard5");
    game.waitFor("pop_card_draw/card");
    // Longer than the whole show, so the cards are already turned and a single tap on the close
    // button is enough.
    game.wait(3.5);
    game.tap("pop_card_draw/btnClose");
    game.waitForGone("pop_card_draw");

    game.tap("sys_card_main/btnCardBox");
    game.waitFor("pop_card_warehouse/pnlCard1");
    game.tap("pop_card_warehouse/imgBtn4");
    EXPECT_FALSE(game.isShown("pop_card_warehouse/imgNew")) << "one list after a draw clears every mark";
    std::string slip;
    // The slot of this card depends on what was drawn before, so the first four are tried and the
    // search stops at the first match.
    for (int slot = 1; slot <= 4 && slip.empty(); ++slot) {
        const std::string name = fmt::format("pop_card_warehouse/pnlCard{}@竹简/cell", slot);
        if (game.isShown(name)) slip = name;
    }
    // An assertion, not an expectation: with an empty path the next tap would have no target.
    ASSERT_FALSE(slip.empty()) << game.describeScreen();
    game.tap(slip);
    game.waitFor("pop_item_des_tip");
    game.tapOutside();
    game.waitForGone("pop_item_des_tip");
    game.tap("pop_card_warehouse/btnClose");
    game.waitForGone("pop_card_warehouse");

    game.tap("sys_card_main/btnCardShop", 2);
    game.waitFor("pop_card_shop/btnBuy");
    EXPECT_EQ(game.server().count(M_Card::getSellGoodsList), 1u);
    // The last purchase of the recipe card: the stamp, no button, and the entry moves behind the buyable ones.
    const std::string row = "pop_card_shop/pnlRow@聚灵·下篇";
    game.expectText(row + "/txtPrice", "80");
    game.tap(row + "/btnBuy");
    game.waitFor("pop_common_good_buy");
    game.tap("pop_common_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    game.tapOutside();
    game.waitForGone("pop_tips_goods");
    EXPECT_TRUE(game.shows(row + "/txtTimes", "可买1次"));

    // Too little yuanhuo for the orange card: the way to melting, and nothing bought.
    game.tap("pop_card_shop/pnlRow@无咎·四/btnBuy");
    game.waitFor("pop_two_btn");
    EXPECT_TRUE(game.shows("pop_two_btn", "当前原火不足"));
    game.tap("pop_two_btn/btnLeft");
    // The one purchase counted is the recipe card's. Being short of yuanhuo is noticed before
    // anything is sent, so the number must not rise.
    EXPECT_EQ(game.server().count(M_Card::buyGoods), 1u);

    // The bag on the card packs alone: one opened gives its cards.
    game.tap("pop_card_shop/btnBag");
    game.waitFor("sys_bag_view/pnlCell@杂卡包");
    EXPECT_FALSE(game.isShown("pop_card_shop"));
    EXPECT_TRUE(game.isShown("sys_bag_view/pnlCell@道友卡包"));
    EXPECT_FALSE(game.isShown("sys_bag_view/pnlCell@修行宝箱")) << "no other goods";
    // The two cards are added together because the pack may give either; the check only asks that
    // the sum grows.
    const Amount slips = held(GoodsId{129401}) + held(GoodsId{129402});
    game.tap("sys_bag_view/pnlCell@杂卡包/btnCell");
    game.waitFor("pop_bag_item_use/btnSure");
    game.tap("pop_bag_item_use/btnSure");
    ASSERT_TRUE(game.waitUntil([&] { return held(GoodsId{129401}) + held(GoodsId{129402}) > slips; }));
    game.expectText("sys_bag_view/pnlCell@杂卡包", "2");
}

constexpr GoodsId kYuanhuo{100046};
constexpr GoodsId kSilver{100001};

// The list card of the melting screen that shows this name.
std::string meltCard(Game& game, std::string_view name) {
    // A target needs both slot and name, so the six slots are tried in turn. Only cards on the
    // page now shown can be found, and callers choose the tab first.
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string target = fmt::format("sys_card_melting/pnlItem{}@{}/pnlCell", slot, name);
        if (game.isShown(target)) return target;
    }
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // string. The failure is recorded with the screen's contents, and a path is still returned so
    // that the caller can go on.
    ADD_FAILURE() << name << " is not listed: " << game.describeScreen();
    return std::string("sys_card_melting/") + std::string(name);
}

void openMelting(Game& game) {
    openForge(game);
    game.tap("sys_card_main/btnMelting");
    game.waitFor("sys_card_melting/btnBatchSele");
}

// Fills two slots, lowers one, melts, and then checks the whole account: cards gone, yuanhuo
// gained, silver paid. The counter on screen is followed at each step, so a wrong sum is found
// where it arises.
TEST(CardJourney, MeltCardsChosenByAmountAndTheRewardShowsWhatTheyMade) {
    Game game;
    game.enter("veteran");
    openMelting(game);
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (0/99)");
    game.tap("sys_card_melting/imgBtn4");
    game.tap(meltCard(game, "竹简"));
    game.waitFor("pop_card_upamount_1/btnAdd10");
    game.tap("pop_card_upamount_1/btnAdd10");
    game.tap("pop_card_upamount_1/btnAdd10");
    // Starting at one, two steps of ten give 21. At 500 silver a card that makes the 10500 shown
    // below.
    game.expectText("pop_card_upamount_1/txtNum", "21");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (21/99)");
    game.expectText("sys_card_melting/txtConsume", "10500");

    // No more than are held.
    game.tap(meltCard(game, "灵墨"));
    game.waitFor("pop_card_upamount_1/btnAdd10");
    game.tap("pop_card_upamount_1/btnAdd10");
    // One and ten would be 11, but seven are held, so the number stops at 7 and the total becomes
    // 21 + 7 = 28.
    game.expectText("pop_card_upamount_1/txtNum", "7");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (28/99)");

    // A slot reopens with its amount, which can be lowered.
    game.tap("sys_card_melting/pnlCard1/card");
    game.waitFor("pop_card_upamount_1/btnMinus10");
    game.expectText("pop_card_upamount_1/txtNum", "21");
    game.tap("pop_card_upamount_1/btnAdd");
    // One more is not accepted, so 21 is the most this card allows here. Ten fewer leaves 11, and
    // with the seven of the other card the total falls to 18.
    game.expectText("pop_card_upamount_1/txtNum", "21");
    game.tap("pop_card_upamount_1/btnMinus10");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (18/99)");

    // All three amounts are read after choosing and before melting, since the checks below compare
    // against them.
    const Amount slips = held(GoodsId{129401});
    const Amount yuanhuo = held(kYuanhuo);
    const Amount silver = held(kSilver);
    game.tap("sys_card_melting/btnMelting", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Card::refine), 1u) << "a double tap melts once";
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "元火")) << game.describeScreen();
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "炉鼎石")) << "ten cards and more bring a stone besides";
    EXPECT_EQ(held(GoodsId{129401}), slips - 11);
    EXPECT_EQ(held(GoodsId{129402}), 0);
    // The first card gives one yuanhuo a piece and the second two: 11 + 14 = 25. The silver is 500
    // for each of the 18 cards, 9000 in all.
    EXPECT_EQ(held(kYuanhuo), yuanhuo + 11 + 2 * 7);
    EXPECT_EQ(held(kSilver), silver - 500 * 18);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (0/99)");
    EXPECT_FALSE(game.isShown("sys_card_melting/pnlItem1@灵墨")) << "the list is read again";
    game.tap("sys_card_melting/btnMelting");
    // The count staying at one shows that a press with empty slots is stopped before it reaches
    // the server.
    EXPECT_EQ(game.server().count(M_Card::refine), 1u) << "empty slots melt nothing";
}

// Keeps one full set of slots through a refusal and then a slow answer, to show that they are
// emptied by a successful melt and not by the press itself.
TEST(CardJourney, ABatchFillsTheSlotsAndARefusedStalledOrHostileMeltLeavesThingsTrue) {
    Game game;
    game.enter("veteran");
    openMelting(game);
    // From the end of the list up: the two loose cards, then the disciple set's cards; five kinds, 23 cards.
    game.tap("sys_card_melting/btnBatchSele");
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (23/99)");
    game.tap(meltCard(game, "无咎·一"));
    game.expectToast("一次最多熔炼五种碎片");
    game.tap("sys_card_melting/btnBatchSele");
    // With five kinds in place neither a single card nor another batch fits, and both say so with
    // the same words.
    game.expectToast("一次最多熔炼五种碎片");

    // The refusal is used up by one request: the next press below goes through without it being
    // lifted.
    game.server().refuse(M_Card::refine, GameError::goodsNotEnough);
    game.tap("sys_card_melting/btnMelting");
    game.expectToast("道具数量不足");

    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (23/99)");

    // While the server is slow the slots stay as they were sent, behind the request spinner.
    game.server().delay(M_Card::refine, 3);
    game.tap("sys_card_melting/btnMelting", 2);
    game.wait(1);
    EXPECT_TRUE(game.shows("sys_card_melting/txtLimit", "熔炼上限 (23/99)"));
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    game.waitFor("pop_tips_goods_list");
    // Two in all: the refused melt and the slow one. The second tap, made while the answer is
    // still out, adds none.
    EXPECT_EQ(game.server().count(M_Card::refine), 2u);
    EXPECT_EQ(held(GoodsId{129101}), 0) << "the set's cards are melted";
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");

    // A reply of goods that no row has opens nothing, and the slots are free again.
    game.serve([] {
        // Both lists of the reply hold only unknown goods, so neither the main reward nor the
        // extra one gives the popup anything to show.
        standin::on(M_Card::refine, [](standin::Player&, const M_Card::Refine&) {
            M_Card::RefineResult reply;
            reply.goodsList = std::vector<Goods>{{.goodsId = GoodsId{999999}, .count = 5}};
            reply.extraList = std::vector<Goods>{{.goodsId = GoodsId{888888}, .count = 1}};
            return reply;
        });
    });
    game.tap("sys_card_melting/imgBtn4");
    game.tap(meltCard(game, "灵墨"));
    game.waitFor("pop_card_upamount_1/btnDefinite");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    game.tap("sys_card_melting/btnMelting");
    // The counter back at nought shows that the answer was handled; only then does the wait for a
    // popup that must not come mean anything.
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (0/99)");
    game.wait(1.5);
    EXPECT_FALSE(game.isShown("pop_tips_goods")) << game.describeScreen();
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
}

// Climbs from level 0 to 3. The first rise is paid from what the player holds, the second fails
// for lack of stones and leads through the rows that tell where to get them, and granted goods pay
// for the rest.
TEST(CardJourney, RaiseTheStoveUntilItsTopAndAShortCostLeadsToWhereItComesFrom) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnComposite");
    game.waitFor("sys_card_composite/btnUpgrade");
    game.expectText("sys_card_composite/txtStove", "熔炉 Lv:0");
    game.tap("sys_card_composite/btnUpgrade");
    game.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    game.expectText("pop_card_furnace_upgrade/txtCurLv", "当前等级: Lv0");
    game.expectText("pop_card_furnace_upgrade/txtNextLv", "下一等级: Lv1");
    game.expectText("pop_card_furnace_upgrade/txtNextEffect", "合成时间缩短10%");
    game.expectText("pop_card_furnace_upgrade/txtNeed1", "5");
    game.expectText("pop_card_furnace_upgrade/txtNeed2", "50");
    const Amount stones = held(GoodsId{127000});
    game.tap("pop_card_furnace_upgrade/btnUpgrade", 2);
    game.waitFor("pop_card_stoveup_tip/txtLvAfter");
    EXPECT_EQ(game.server().count(M_Card::stoveLvUp), 1u) << "a double tap rises once";
    game.expectText("pop_card_stoveup_tip/txtLvBefore", "炼炉 Lv0");
    game.expectText("pop_card_stoveup_tip/txtLvAfter", "炼炉 Lv1");
    EXPECT_TRUE(game.shows("pop_card_stoveup_tip/txtEffect", "合成时间缩短10%"));
    // Five stones are spent. With the three left over that the next step relies on, the player
    // must have started with eight.
    EXPECT_EQ(held(GoodsId{127000}), stones - 5);
    game.wait(0.5);
    game.tap("pop_card_stoveup_tip/pnlMask");
    game.waitForGone("pop_card_stoveup_tip");
    game.expectText("sys_card_composite/txtStove", "熔炉 Lv:1");
    game.expectText("sys_card_composite/txtEffect", "合成时间缩短10%");

    // Ten stones for the next level and three held: the ways to get them, and nothing sent.
    game.tap("sys_card_composite/btnUpgrade");
    game.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    game.tap("pop_card_furnace_upgrade/btnUpgrade");
    game.waitFor("pop_qyvalue_get");
    EXPECT_FALSE(game.isShown("pop_card_furnace_upgrade"));
    // Still the one request from the first rise: the shortage is found on the client.
    EXPECT_EQ(game.server().count(M_Card::stoveLvUp), 1u);
    game.expectText("pop_qyvalue_get/txtName", "炉鼎石");
    EXPECT_FALSE(game.isShown("pop_qyvalue_get/txtNoPath"));
    game.expectText("pop_qyvalue_get/pnlCell@熔炼/lbl_pathDes", "熔炼多余的卡片，可得元火与炉鼎石");
    // The card shop's row leads back to the forge and opens its shop.
    game.tap("pop_qyvalue_get/pnlCell@卡片商店/btnGo", 2);
    game.waitFor("pop_card_shop/btnBuy");
    EXPECT_FALSE(game.isShown("pop_qyvalue_get"));
    EXPECT_EQ(game.server().count(M_Card::getSellGoodsList), 1u) << "a double tap asks for the shop once";
    game.tap("pop_card_shop/btnClose");
    game.waitForGone("pop_card_shop");
    // Melting's row leads there.
    game.tap("sys_card_main/btnComposite");
    game.tap("sys_card_composite/btnUpgrade");
    game.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    game.tap("pop_card_furnace_upgrade/btnUpgrade");
    game.tap("pop_qyvalue_get/pnlCell@熔炼/btnGo");
    game.waitFor("sys_card_melting/btnMelting");
    game.tap("sys_card_melting/btnClose");
    game.waitForGone("sys_card_melting");

    // Grants enough for both remaining rises at once, so the loop needs no topping up between
    // levels.
    game.serve([&game] { standin::grant(game.server().player("veteran"), {{GoodsId{127000}, 30}, {kXuanjing, 300}}); });
    for (int level = 2; level <= 3; ++level) {
        game.tap("sys_card_composite/btnUpgrade");
        game.waitFor("pop_card_furnace_upgrade/btnUpgrade");
        game.tap("pop_card_furnace_upgrade/btnUpgrade");
        // Waiting for the result popup in each round keeps the next press from being made before
        // the last rise has been answered.
        game.waitFor("pop_card_stoveup_tip/txtLvAfter");
        game.wait(0.5);
        game.tap("pop_card_stoveup_tip/pnlMask");
        game.waitForGone("pop_card_stoveup_tip");
    }
    game.expectText("sys_card_composite/txtStove", "熔炉 Lv:3");
    // At the top there is no next level and no cost; the server says why a press does nothing.
    game.tap("sys_card_composite/btnUpgrade");
    game.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    game.expectText("pop_card_furnace_upgrade/txtNextLv", "当前炼炉已达到最高级别");
    EXPECT_FALSE(game.isShown("pop_card_furnace_upgrade/lblText2"));
    game.expectText("pop_card_furnace_upgrade/txtNeed1", "0");
    game.tap("pop_card_furnace_upgrade/btnUpgrade");
    game.expectToast("炉鼎已达最高等级");
    EXPECT_FALSE(game.isShown("pop_card_stoveup_tip"));
    game.expectText("sys_card_composite/txtStove", "熔炉 Lv:3");
}

// Reads the catalogue tab by tab. Its contents do not depend on the bag, so the counts hold
// whatever the player owns.
TEST(CardJourney, TheCatalogueListsEveryCardOfAClassSetCardsFirstAndTellsWhatOneIs) {
    Game game;
    game.enter("veteran");
    openForge(game);
    game.tap("sys_card_main/btnPreview");
    game.waitFor("pop_card_preview/pnlCard1");
    // The top-quality set card first, the loose cards last, whether held or not.
    EXPECT_TRUE(game.shows("pop_card_preview/pnlCard1", "无咎·四"));
    std::vector<std::string> names;
    // Names are gathered in the order findAll gives, so the last one stands for the end of the
    // list. The cast to Text is unchecked and rests on nodes of that name being text.
    for (Node* name : game.findAll("pop_card_preview/txtName")) names.push_back(static_cast<Text*>(name)->getString());
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(names.back(), "山野散修");
    game.tap("pop_card_preview/imgBtn4");
    // The second tap falls on a tab that is already open. The two names must not turn into four,
    // as they would if the list were added again.
    game.tap("pop_card_preview/imgBtn4");
    EXPECT_EQ(game.findAll("pop_card_preview/txtName").size(), 2u);
    game.tap("pop_card_preview/pnlCard1/cell");
    game.waitFor("pop_item_des_tip");
    EXPECT_TRUE(game.shows("pop_item_des_tip", "灵墨"));
}

// The forge as a player goes through it, tapping twice where people do: five cards drawn, the new ones first in the
// box, a set compounded, hurried and collected while the server is slow, cards melted, a purchase refused and made.
TEST(CardJourney, DrawFiveSeeThemFirstInTheBoxCompoundHurryCollectMeltAndBuy) {
    Game game;
    game.enter("veteran");
    // The draw is set by hand because later steps name its cards: two of them must lead the box,
    // and 129221 must be gone after the melt.
    const std::vector<GoodsId> five{GoodsId{129402}, GoodsId{129122}, GoodsId{129321}, GoodsId{129112},
                                    GoodsId{129221}};
    game.serve([five] {
        // The list is captured by value, so the handler has its own copy and does not point into
        // the test's local variables.
        standin::on(M_Card::searchCard, [five](standin::Player& player, std::int64_t) {
            M_Card::DrawResult reply;
            std::vector<Goods> drawn;
            for (const GoodsId card : five) {
                // Each card goes to the player as well as into the reply. The reply feeds the
                // show, while the box and the melting screen need cards that are really held.
                standin::grant(player, {{card, 1}});
                drawn.push_back({.goodsId = card, .count = 1});
            }
            reply.goodsList = drawn;
            return reply;
        });
    });
    openForge(game);
    game.tap("sys_card_main/btnMakeCard5", 2);
    game.waitFor("pop_card_draw/card");
    EXPECT_FALSE(game.isShown("pop_card_draw/btnClose")) << "no way out before the show has ended";
    game.wait(2);
    EXPECT_EQ(faceUp(game), 0);
    game.wait(1.5);
    EXPECT_EQ(faceUp(game), 5) << "they turn together";
    EXPECT_EQ(game.server().count(M_Card::searchCard), 1u);
    game.tap("pop_card_draw/btnClose", 2);
    game.waitForGone("pop_card_draw");
    // The popup is gone after the first tap, so the second could hit whatever lies beneath it and
    // leave the forge.
    EXPECT_TRUE(game.isShown("sys_card_main")) << "the second tap of the close does not go through to the screen";

    // The two disciple cards just drawn come first in the box, with their mark.
    game.tap("sys_card_main/btnCardBox");
    game.waitFor("pop_card_warehouse/pnlCard1");
    EXPECT_TRUE(game.shows("pop_card_warehouse/pnlCard1", "无咎·二"));
    EXPECT_TRUE(game.shows("pop_card_warehouse/pnlCard2", "云游道人"));
    // Five cards were drawn but only two marks are expected, as the box opens on one class and two
    // of the five belong to it.
    EXPECT_EQ(game.findAll("pop_card_warehouse/imgNew").size(), 2u);
    game.tap("pop_card_warehouse/btnComposite");
    game.waitFor("sys_card_composite/btnComposite");
    EXPECT_FALSE(game.isShown("pop_card_warehouse"));

    // Compound two pieces, hurry them with yuanbao and collect while the server is slow.
    game.tap("sys_card_composite/pnlSet1@陆惊鸿/pnlCell");
    game.waitFor("pop_card_upamount_2/btnAdd");
    game.tap("pop_card_upamount_2/btnAdd");
    game.tap("pop_card_upamount_2/btnDefinite");
    game.waitForGone("pop_card_upamount_2");
    // The second tap comes while the answer is two seconds away, when a button that only locks on
    // the answer would send again.
    game.server().delay(M_Card::compound, 2);
    game.tap("sys_card_composite/btnComposite", 2);
    game.waitFor("sys_card_composite/btnSpeedUp");
    EXPECT_EQ(game.server().count(M_Card::compound), 1u);
    game.tap("sys_card_composite/btnSpeedUp");
    game.waitFor("pop_two_btn/btnRight");
    game.tap("pop_two_btn/btnRight", 2);
    game.waitFor("sys_card_composite/btnGetCard");
    // The same for collecting, where a second request would ask for a product already handed over.
    game.server().delay(M_Card::getCard, 3);
    game.tap("sys_card_composite/btnGetCard", 2);
    game.waitFor("pop_card_shou_get/card", 8);
    EXPECT_EQ(game.server().count(M_Card::getCard), 1u);
    game.waitFor("pop_sougod_person/pnlClose");
    game.wait(0.5);
    game.tap("pop_sougod_person/pnlClose");
    game.waitForGone("pop_sougod_person");
    game.tap("pop_card_shou_get/btnClose");
    game.waitForGone("pop_card_shou_get");
    game.tap("sys_card_composite/btnClose");
    game.waitForGone("sys_card_composite");

    // Melt the drawn recipe page and the star sand.
    game.tap("sys_card_main/btnMelting");
    game.waitFor("sys_card_melting/btnBatchSele");
    game.tap("sys_card_melting/imgBtn2");
    game.tap(meltCard(game, "残缺丹经"));
    game.waitFor("pop_card_upamount_1/btnAdd10");
    game.tap("pop_card_upamount_1/btnAdd10");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    game.tap("sys_card_melting/imgBtn3");
    game.tap(meltCard(game, "星砂"));
    game.waitFor("pop_card_upamount_1/btnDefinite");
    game.tap("pop_card_upamount_1/btnDefinite");
    game.waitForGone("pop_card_upamount_1");
    // Seven pages, where one and ten is cut to the number held, and one star sand make 8.
    game.expectText("sys_card_melting/txtLimit", "熔炼上限 (8/99)");
    const Amount yuanhuo = held(kYuanhuo);
    game.tap("sys_card_melting/btnMelting", 2);
    // A different popup from the one in the melting test: eight cards are fewer than the ten that
    // bring a stone besides, so the reward is yuanhuo alone.
    game.waitFor("pop_tips_goods");
    // Seven pages at two yuanhuo and one star sand at three: 14 + 3 = 17.
    EXPECT_EQ(held(kYuanhuo), yuanhuo + 7 * 2 + 3);
    EXPECT_EQ(held(GoodsId{129221}), 0);
    game.tapOutside();
    game.waitForGone("pop_tips_goods");
    game.tap("sys_card_melting/btnClose");
    game.waitForGone("sys_card_melting");

    // A purchase the server refuses changes nothing; the next one goes through.
    game.tap("sys_card_main/btnCardShop");
    const std::string stones = "pop_card_shop/pnlRow@炉鼎石";
    game.waitFor(stones + "/btnBuy");
    game.server().refuse(M_Card::buyGoods, ShopError::todayCantBuy);
    game.tap(stones + "/btnBuy");
    game.waitFor("pop_common_good_buy/btnSure");
    game.tap("pop_common_good_buy/btnSure");
    game.expectToast("今日不能再购买");
    // Three purchases are still open, as a refused one must not use up the day's limit. After the
    // next, which succeeds, it is two.
    EXPECT_TRUE(game.shows(stones + "/txtTimes", "可买3次"));
    const Amount before = held(GoodsId{127000});
    game.tap(stones + "/btnBuy");
    game.waitFor("pop_common_good_buy/btnSure");
    game.tap("pop_common_good_buy/btnSure", 2);
    game.waitFor("pop_tips_goods");
    EXPECT_EQ(held(GoodsId{127000}), before + 5);
    // The refused purchase and the accepted one make two; the double tap on the confirm button
    // adds no third.
    EXPECT_EQ(game.server().count(M_Card::buyGoods), 2u);
    game.tapOutside();
    game.waitForGone("pop_tips_goods");
    EXPECT_TRUE(game.shows(stones + "/txtTimes", "可买2次"));
}

}  // namespace
}  // namespace cloudstep
