/*
 * Plays the hall of buildings, its stationed disciples, their skills and its tasks from end to
 * end. The tests tap through the screens or call the controllers directly, then compare what the
 * screen shows with the client's models and with the requests the server counted. Replies arrive
 * later than the taps, so a changed state is mostly awaited with waitUntil before the checks that
 * rest on it. Most tests enter as the veteran, whose farmland starts with a tired disciple in it.
 * A first visit to the hall brings up a greeting that has to be dismissed before going on.
 */
#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_model.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/juxian.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr GoodsId kFarmer{350014};

// A free function, so the lambdas given to waitUntil can call it without a capture and read the
// present state on each try.
JuXianModel& hall() {
    return model<JuXianModel>();
}

// Gives the empty ItemId, which tests false, both for a building the model has no data on and for
// one with nobody in it. In these tests 1 is the farmland, 2 the brewery and 3 the pill pavilion.
ItemId stationed(int speciality) {
    const JuXianBuilding* building = hall().getDispatchData(speciality);
    return building ? building->discItemId.orElse(ItemId{}) : ItemId{};
}

// Callers pass ResType values as well as goods ids, so brews and refining stones are counted in
// the bag too. Yuanbao is read from RoleModel instead.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

void openFarmland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/pnlDispatch");
}

// Takes the bare view name and adds the slot's path itself. The texture tells the slot's state:
// jxg_0054 with a disciple in it, jxg_0053 when empty. The cast is to a reference, so a widget
// that is no Image throws std::bad_cast and fails the test.
std::string slotPicture(Game& game, std::string_view screen) {
    return dynamic_cast<Image&>(game.waitFor(std::string(screen) + "/imgDispatchBg")).getTexturePath();
}

// One slot, tapped in three states, opens three things: the fatigue question while tired, the
// dispatch popup once rested, and the same popup with its empty panel when nobody is there. Each
// step leaves the state that the next one needs.
TEST(JuXianJourney, TheFarmlandsSlotClearsFatigueAndChangesItsDisciple) {
    Game game;
    game.enter("veteran");
    const ItemId farmer = stationed(1);
    ASSERT_TRUE(farmer);
    openFarmland(game);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland/imgTired"));

    // A tired disciple: the slot asks to clear the fatigue for one brew.
    const Amount brews = held(ResType::XIANNIANG);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.expectText("pop_two_btn", "清除灵田建筑的疲劳度");
    game.tap("pop_two_btn/btnRight", 2);
    // The flag is 0 while a building is tired and 1 once it is rested. It changes with the
    // server's answer, so it is awaited before the request and the brew are counted.
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(1) == 1; }));
    EXPECT_EQ(game.server().count(M_Mercenary::clearTired), 1U);
    EXPECT_EQ(held(ResType::XIANNIANG), brews - 1);
    game.waitForGone("sys_xuanjing_farmland/imgTired");
    EXPECT_EQ(hall().getFlag(2), 0) << "the brewery is still tired";

    // Rested, the slot opens the building's dispatch, with the disciple's adopted skill.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.expectText("pop_juxian_dispatch/txtHeader", "催生诀");
    game.expectText("pop_juxian_dispatch/txtEffect", "缩短7.5%");
    game.tap("pop_juxian_dispatch/btnRemove", 2);
    game.waitForGone("pop_juxian_dispatch");
    // The popup closes before the answer has to be in, so the model is awaited separately from the
    // popup.
    ASSERT_TRUE(game.waitUntil([] { return !stationed(1); }));
    EXPECT_EQ(game.server().count(M_Mercenary::changeDisc), 1U);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0053.png");

    // The empty building: the picker offers the copy that just left, first among those owned.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.waitFor("pop_juxian_dispatch/pnlEmpty");
    game.tap("pop_juxian_dispatch/btnChange");
    game.expectText("pop_juxian_disciple/pnlList", "雷千霆");
    EXPECT_TRUE(game.isShown("pop_juxian_disciple/pnlRow@小满/imgNotHave")) << "a farmer the player lacks";
    EXPECT_FALSE(game.isShown("pop_juxian_disciple/pnlRow@小满/btnAdd"));
    game.tap("pop_juxian_disciple/pnlRow@雷千霆/btnAdd", 2);
    game.waitForGone("pop_juxian_disciple");
    // Compares the item id and not the goods id: the very copy that was removed has to come back,
    // not another copy of the same disciple.
    ASSERT_TRUE(game.waitUntil([farmer] { return stationed(1) == farmer; }));
    EXPECT_EQ(game.server().count(M_Mercenary::dispath), 1U) << "a double tap dispatches once";
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
}

// Every failure here must leave the model and the slot as they were: a declined question, a
// refusal, pushes that fit no task, and a reply that is late.
TEST(JuXianJourney, ARefusalAStalledReplyAndHostilePushesLeaveTheBuildingTrue) {
    Game game;
    game.enter("veteran");
    openFarmland(game);
    const ItemId farmer = stationed(1);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_EQ(game.server().count(M_Mercenary::clearTired), 0U) << "thought better of";
    // The refusal meets one request only: the same clearing goes through later in this test.
    game.server().refuse(M_Mercenary::clearTired, HomelandError::hasDispath);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("道友已派遣");
    // The flag must not be set ahead of the answer, or a refused clearing would show the building
    // as rested.
    EXPECT_EQ(hall().getFlag(1), 0);
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland/imgTired"));

    // A push without a task, and one of a task the list lacks, change nothing.
    game.serve([] {
        for (standin::Player* player : standin::players()) {
            // The first push carries no field at all; the second names a task id that the list
            // does not hold.
            player->push(M_Mercenary::onTaskStep, {});
            player->push(M_Mercenary::onTaskStep, {.taskId = 999, .status = 2, .awardStatus = 2});
        }
    });
    EXPECT_EQ(stationed(1), farmer);

    // A stalled removal: the popup has gone, the slot shows the disciple until the answer comes.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnRight");
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(1) == 1; }));
    // The reply is held back for 4. The checks after wait(1) fall inside that time, and those
    // after the further wait(5), 6 in all, fall past it.
    game.server().delay(M_Mercenary::changeDisc, 4);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_juxian_dispatch/btnRemove");
    game.waitForGone("pop_juxian_dispatch");
    game.wait(1);
    // The model keeps the disciple until the server has agreed, even though the popup is already
    // closed.
    EXPECT_EQ(stationed(1), farmer);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
    game.wait(5);
    EXPECT_FALSE(stationed(1));
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0053.png");
    EXPECT_EQ(game.server().count(M_Mercenary::changeDisc), 1U);
}

TEST(JuXianJourney, ADispatchedDiscipleIsRefusedByTheRecyclingHubAndByTheServer) {
    Game game;
    game.enter("veteran");
    const ItemId farmer = stationed(1);
    ASSERT_TRUE(farmer);
    // The model's own answer, which should agree with both refusals below.
    EXPECT_FALSE(hall().isCanResycle(farmer));
    game.tap("sys_main/btnShenJiang");
    game.tap("sys_disciple/imgBtn3");
    game.tap("sys_disciple/btnHuiShou");
    game.waitFor("sys_recycle");
    game.tap("sys_recycle/btnAdd1");
    // The part after @ picks the row that shows this text, here the mark of a disciple stationed
    // in the hall.
    const std::string row = "sys_recycle_choose/pnlDiscipleResolveCell@聚仙阁";
    game.scrollUntilShown("sys_recycle_choose/pnlList", row);
    game.tap(row + "/pnlChk");
    game.expectToast("派遣中的聚仙阁道友不能回收");

    // Asked all the same, the server refuses it.
    RecycleRequest asked;
    asked.order.type = RecycleConst::disciple;
    asked.order.itemIdList = std::vector{farmer};
    // Calling the controller goes past the check in the chooser, so the request reaches the
    // server. The two toasts differ in wording, which tells the client's refusal from the
    // server's.
    ctrl<RecycleCtrl>().recycle(asked);
    game.expectToast("道友在聚仙阁派遣中，不可以进行回收");
    EXPECT_TRUE(model<BagModel>().ifExist(farmer));
}

// A breakthrough that asks for copies of the disciple takes none that stands in a building: with no other, it is
// refused; with another, it takes that one.
TEST(JuXianJourney, ABreakthroughSpendsNoCopyThatStandsInABuilding) {
    constexpr GoodsId kSeeker{310001};
    Game game;
    standin::Player& player = game.enter("veteran");
    ItemId raised;
    ItemId farmer;
    game.serve([&] {
        // Goods and silver are granted in plenty, so that the missing copy is the one thing the
        // breakthrough can fail on.
        standin::grant(player, {{GoodsId(101001), 1000}, {ResType::SILBER, 1'000'000}});
        // The copies the veteran already owns lose their isNew mark so that none of them serves as
        // material. A spare one left over would let the first breakthrough succeed.
        for (Item* copy : standin::itemsIn(player, BagType::DISCIPLE)) {
            if (copy->goodsId == kSeeker) copy->discipleData.isNew = false;
        }
        // Starts at breakLv 2, so 2 afterwards means refused and 3 means done. The farmer and the
        // later spare are granted as they come, without this change.
        raised = standin::grantItem(player, kSeeker, [](Item& copy) {
                     copy.discipleData.merge({.level = 20, .breakLv = 2, .isNew = false});
                 }).itemId;
        farmer = standin::grantItem(player, kSeeker).itemId;
    });
    // Sent through the controller, which does not stop at the fatigue question that the slot on
    // the screen asks.
    ctrl<JuXiaCtrl>().dispath({{.speciality = 1, .discItemId = farmer}});
    ASSERT_TRUE(game.waitUntil([&] { return stationed(1) == farmer; }));

    ctrl<DiscipleCtrl>().breakThrough(raised);
    game.expectToast("道具数量不足");
    EXPECT_TRUE(model<BagModel>().ifExist(farmer));
    EXPECT_EQ(model<BagModel>().item(raised).discipleData.breakLv, 2);

    // Granted only after the refusal, so the same call with the same disciple now differs in this
    // one copy alone.
    ItemId spare;
    game.serve([&] { spare = standin::grantItem(player, kSeeker).itemId; });
    ctrl<DiscipleCtrl>().breakThrough(raised);
    ASSERT_TRUE(game.waitUntil([&] { return model<BagModel>().item(raised).discipleData.breakLv == 3; }));
    EXPECT_FALSE(model<BagModel>().ifExist(spare));
    EXPECT_TRUE(model<BagModel>().ifExist(farmer));
    // Fetches the hall's data again, so the last check rests on what the server holds and not on
    // what the client remembered.
    ctrl<JuXiaCtrl>().getMercenaryData();
    game.awaitReplies();
    EXPECT_EQ(stationed(1), farmer);
}

// The scene is dragged and given time to settle before the hall's button is tapped. It returns
// with the hall open, and on a first visit with the greeting on top, which callers dismiss
// themselves.
void openHall(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.drag("sys_xuanjing/vwScene", {200, -200});
    game.wait(1);
    game.tap("sys_xuanjing/btnDamen");
    game.waitFor("sys_juxian_main/btnJuXian1");
}

TEST(JuXianJourney, TheHallGreetsOnceStationsADiscipleAndClearsFatigue) {
    Game game;
    game.enter("veteran");
    openHall(game);
    game.expectText("pop_tips_goods_list", "燕归迟");
    game.expectText("pop_tips_goods_list", "陆惊鸿");
    tapAway(game, "pop_tips_goods_list");
    game.tap("sys_juxian_main/btnClose");
    game.waitForGone("sys_juxian_main");
    // The map names the building as its screen does.
    EXPECT_TRUE(game.shows("sys_xuanjing/btnDamenContainer", "聚仙阁"));
    game.tap("sys_xuanjing/btnDamen");
    game.waitFor("sys_juxian_main/btnJuXian1");
    EXPECT_TRUE(game.shows("sys_juxian_main", "聚仙阁"));
    // Gives a second greeting time to appear; checked at once, its absence would prove nothing.
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list")) << "the greeting comes once";

    // The empty pill pavilion opens the picker at once; the disciple stationed there shows its skill in the list.
    game.tap("sys_juxian_main/btnJuXian2");
    game.tap("pop_juxian_disciple/pnlRow@殷红绡/btnAdd", 2);
    // The hall's button numbers are not the speciality numbers: button 2 is the pill pavilion,
    // speciality 3, and button 5 is the brewery, speciality 2.
    ASSERT_TRUE(game.waitUntil([] { return static_cast<bool>(stationed(3)); }));
    EXPECT_EQ(game.server().count(M_Mercenary::dispath), 1U);
    game.expectText("sys_juxian_main/pnlList", "炼丹获得的丹药提升10%");
    EXPECT_TRUE(game.isShown("sys_juxian_main/btnJuXian2/imgRole"));

    // A tired building asks first; the hall's button clears the rest, and then has nothing to clear.
    const Amount brews = held(ResType::XIANNIANG);
    game.tap("sys_juxian_main/btnJuXian1");
    game.expectText("pop_two_btn", "清除灵田的疲劳度");
    game.tap("pop_two_btn/btnRight", 2);
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(1) == 1; }));
    game.waitForGone("sys_juxian_main/btnJuXian1/imgTired");
    game.tap("sys_juxian_main/btnElimanate");
    game.expectText("pop_two_btn", "清除所有建筑的疲劳度");
    game.tap("pop_two_btn/btnRight");
    // Turns false once no building is left to clear.
    ASSERT_TRUE(game.waitUntil([] { return !hall().isPnlIConFlag(); }));
    // Two brews in all: one for the farmland by its own button, one for what the hall's button
    // cleared after it.
    EXPECT_EQ(held(ResType::XIANNIANG), brews - 2);
    game.wait(1);
    game.tap("sys_juxian_main/btnElimanate");
    game.expectToast("当前无需要清除疲劳的建筑");
    // Still two: the last tap was answered with a toast and sent nothing.
    EXPECT_EQ(game.server().count(M_Mercenary::clearTired), 2U);

    // The server's own word: a disciple of another speciality does not go in.
    ctrl<JuXiaCtrl>().dispath({{.speciality = 5, .discItemId = stationed(1)}});
    // The farmland's disciple, asked for in building 5 through the controller, so that the request
    // is not held back by a picker.
    game.expectToast("道友专长不匹配");
    EXPECT_FALSE(stationed(5));
}

// The breakthrough page and the lineup's badge count no copy that stands in a building, since the breakthrough
// would not spend it; once the copy has left the hall, both count it and the breakthrough takes it.
TEST(JuXianJourney, TheBreakthroughPageAndItsBadgeCountNoCopyThatStandsInABuilding) {
    constexpr GoodsId kZhuYan{350026};
    constexpr int kBrewery = 2;
    Game game;
    standin::Player& player = game.enter("veteran");
    // Runs the lambda on the server and hands back its result: the disciple standing in the
    // lineup's third grid, the one whose badge is watched below.
    const ItemId raised = game.server().run([&] { return standin::gridOf(player, GridId(3)).discItemId; });
    ASSERT_EQ(model<BagModel>().item(raised).goodsId, kZhuYan);
    const Items copies = model<BagModel>().getGoodsById(kZhuYan, BagType::DISCIPLE);
    ASSERT_EQ(copies.size(), 2U);
    // Picks the copy that is not being raised: if copies[0] is the raised one it takes index 1,
    // otherwise index 0. This needs exactly two copies, which the assertion above ensures.
    const ItemId spare = copies[copies[0]->itemId == raised ? 1 : 0]->itemId;
    ctrl<JuXiaCtrl>().dispath({{.speciality = kBrewery, .discItemId = spare}});
    ASSERT_TRUE(game.waitUntil([&] { return stationed(kBrewery) == spare; }));

    // Leaves the lineup open, with a pause before the badge is read so that it has time to settle.
    const auto badgeLit = [&game] {
        game.tap("win_botton/btnZhenRong");
        game.waitFor("sys_lineup/imgRW3/imgHead");
        game.wait(1);
        return game.isShown("sys_lineup/imgRW3/imgUp");
    };
    // Goes by the home button first, since the lineup may be the open screen. The row is picked by
    // its name with +2, so this works only until the breakthrough has raised the disciple to 3.
    const auto openPage = [&game] {
        game.tap("win_botton/btnShouYe");
        game.tap("sys_main/btnShenJiang");
        game.wait(1.1);
        game.tap("sys_disciple/pnlTiao1@祝炎+2/btnMore");
        game.wait(0.5);
        game.tap("sys_disciple/btnCZ2");
        game.waitFor("sys_disciple_detailed/btnTupo");
        game.wait(0.6);
    };
    EXPECT_FALSE(badgeLit());
    openPage();
    // None to spend out of one needed: the copy in the brewery is left out although the bag holds
    // it.
    game.expectText("sys_disciple_detailed/pnlGoods2/pnlNumber", "0/1");
    game.tap("sys_disciple_detailed/btnTupo");
    game.expectToast("道具数量不足");
    EXPECT_EQ(model<BagModel>().item(raised).discipleData.breakLv, 2);
    game.tap("sys_disciple_detailed/btnClose");

    // The brewer is let go: first its fatigue is cleared, then it leaves the building.
    openHall(game);
    tapAway(game, "pop_tips_goods_list");
    // The same button is tapped twice in this part: while the brewery is tired it asks the
    // question, and only once rested does it open the popup with the removal.
    game.tap("sys_juxian_main/btnJuXian5");
    game.tap("pop_two_btn/btnRight");
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(kBrewery) == 1; }));
    game.tap("sys_juxian_main/btnJuXian5");
    game.tap("pop_juxian_dispatch/btnRemove");
    ASSERT_TRUE(game.waitUntil([] { return !stationed(kBrewery); }));
    game.tap("sys_juxian_main/btnClose");
    game.waitForGone("sys_juxian_main");

    EXPECT_TRUE(badgeLit());
    openPage();
    game.expectText("sys_disciple_detailed/pnlGoods2/pnlNumber", "1/1");
    game.tap("sys_disciple_detailed/btnTupo", 2);
    game.expectText("pop_topo_view_success/lblBeforeTitle", "进阶+2");
    EXPECT_EQ(model<BagModel>().item(raised).discipleData.breakLv, 3);
    // The copy that was in the brewery is the one spent, so leaving the hall is what made it
    // count.
    EXPECT_FALSE(model<BagModel>().ifExist(spare));
}

// The greeting names two disciples: a role that has come up to the hall holds them once the hall has answered, and
// only once.
TEST(JuXianJourney, ARoleThatReachesTheHallIsGivenTheDisciplesOfItsGreeting) {
    Game game;
    standin::Player& player = game.enter("hallnovice");
    // Hides the held above on purpose of counting elsewhere: this one adds up both disciples on
    // the server, so a gift is seen there even before the client's bag has it.
    const auto held = [&] {
        return game.server().run(
            [&] { return standin::countOf(player, GoodsId(340013)) + standin::countOf(player, GoodsId(340002)); });
    };
    const Amount before = held();
    ctrl<JuXiaCtrl>().getMercenaryData();
    // Time for a gift that should not come, since this role is still below the hall.
    game.wait(1);
    EXPECT_EQ(held(), before) << "not before the hall opens";

    // Level 40 is enough for the hall. The gift is then looked for after the next request for its
    // data.
    game.serve([&player] { standin::raiseLevelTo(player, 40); });
    game.wait(1);
    ctrl<JuXiaCtrl>().getMercenaryData();
    ASSERT_TRUE(game.waitUntil([&] { return held() == before + 2; }));
    // The server's count comes first; the client's bag follows on its own and is awaited for each
    // of the two disciples.
    ASSERT_TRUE(game.waitUntil([] {
        return model<BagModel>().getGoodsCountById(GoodsId(340013)) > 0 &&
               model<BagModel>().getGoodsCountById(GoodsId(340002)) > 0;
    }));
    // The same request once more must add nothing: the total stays at two above the start.
    ctrl<JuXiaCtrl>().getMercenaryData();
    game.wait(1);
    EXPECT_EQ(held(), before + 2);
}

TEST(JuXianJourney, TheCatalogueRefinesASkillAndTheOfferIsAdopted) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const ItemId farmer = stationed(1);
    // The next refining offers the strongest skill of the kind.
    game.serve([&] { standin::offerNextRefine(player, 10024); });
    openHall(game);
    tapAway(game, "pop_tips_goods_list");
    game.tap("sys_juxian_main/btnSkill");
    game.expectText("pop_juxian_illustarted/pnlSkill", "催生诀");
    game.expectText("pop_juxian_illustarted/pnlCard", "雷千霆");
    game.tap("pop_juxian_illustarted/btnSkill");
    game.waitFor("pop_juxian_skill/pnlSkill1");
    // Without an offer there is nothing to compare with, so the second panel and the arrow are
    // hidden and replacing is turned down with a toast.
    EXPECT_FALSE(game.isShown("pop_juxian_skill/pnlSkill2"));
    EXPECT_FALSE(game.isShown("pop_juxian_skill/imgArrow"));
    game.tap("pop_juxian_skill/btnReplace");
    game.expectToast("请先洗练技能");

    const Amount stones = held(ResType::XILIAN);
    game.tap("pop_juxian_skill/btnRefine", 2);
    game.waitFor("pop_juxian_skill/pnlSkill2");
    game.expectText("pop_juxian_skill/pnlSkill2", "Lv.4");
    EXPECT_EQ(game.server().count(M_Mercenary::succinct), 1U) << "a double tap refines once";
    // One refining costs two stones; had both taps counted, four would be gone.
    EXPECT_EQ(held(ResType::XILIAN), stones - 2);

    // A stronger offer is not thrown away without a question.
    game.tap("pop_juxian_skill/btnRefine");
    // The Lv.4 offer is still waiting and better than the present skill, so refining again would
    // lose it. Declining sends no request, and the count stays at one.
    game.expectText("pop_two_btn", "新技能高于当前技能等级");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_EQ(game.server().count(M_Mercenary::succinct), 1U);

    game.tap("pop_juxian_skill/btnReplace");
    game.expectText("pop_juxian_replace/txtName", "Lv.4");
    game.tap("pop_juxian_replace/btnSure", 2);
    game.waitForGone("pop_juxian_replace");
    // An adopted offer is used up: its panel goes away and the first panel takes over its level.
    game.waitForGone("pop_juxian_skill/pnlSkill2");
    game.expectText("pop_juxian_skill/pnlSkill1", "Lv.4");
    EXPECT_EQ(game.server().count(M_Mercenary::changeSkillId), 1U);
    EXPECT_EQ(*hall().getDispatchData(1)->skillId, 10024) << "the farmland's disciple carries it at once";
    game.tap("pop_juxian_skill/btnClose");
    game.expectText("pop_juxian_illustarted/pnlSkill", "Lv.4");

    // Without stones the refining leads to where they come from.
    game.serve([&] { standin::spend(player, {{ResType::XILIAN, standin::countOf(player, ResType::XILIAN)}}); });
    game.tap("pop_juxian_illustarted/btnSkill");
    // The offer has been adopted by now, so no question about losing it stands in the way, and the
    // lack of stones is what the tap meets.
    game.tap("pop_juxian_skill/btnRefine");
    game.waitFor("pop_item_approach");
    EXPECT_EQ(game.server().count(M_Mercenary::succinct), 1U);
    EXPECT_FALSE(hall().isCanResycle(farmer));
}

// The confirm button is pressed three times: with nothing chosen, with a choice not yet saved, and
// after saving. Only the last one dispatches.
TEST(JuXianJourney, APlanIsSavedBeforeItDispatchesEveryBuildingAtOnce) {
    Game game;
    game.enter("veteran");
    openHall(game);
    tapAway(game, "pop_tips_goods_list");
    // Shown directly by the view manager, with the hall already open beneath it.
    viewMgr().showUI(pop_juxian_onekey_dispatch);
    game.waitFor("pop_juxian_onekey_dispatch/btnSure");
    game.wait(1);
    game.tap("pop_juxian_onekey_dispatch/btnSure");
    game.expectToast("请先保存方案");

    // The pill pavilion's row takes a disciple from the picker, which then leaves it out of the next row's choice.
    game.tap("pop_juxian_onekey_dispatch/pnlPlan2/pnlSelect");
    game.tap("pop_juxian_disciple/pnlRow@殷红绡/btnAdd");
    game.waitForGone("pop_juxian_disciple");
    game.expectText("pop_juxian_onekey_dispatch/pnlPlan2", "丹心诀");
    game.tap("pop_juxian_onekey_dispatch/pnlPlan2/pnlSelect");
    EXPECT_FALSE(game.isShown("pop_juxian_disciple/pnlRow@殷红绡/btnAdd"));
    game.tap("pop_juxian_disciple/btnClose");
    game.waitForGone("pop_juxian_disciple");
    game.tap("pop_juxian_onekey_dispatch/btnSure");
    // Choosing a disciple changes the row on the screen but does not count as saving.
    game.expectToast("请先保存方案");
    game.tap("pop_juxian_onekey_dispatch/btnSave");
    game.expectToast("保存成功");
    game.tap("pop_juxian_onekey_dispatch/btnSure", 2);
    game.waitForGone("pop_juxian_onekey_dispatch");
    ASSERT_TRUE(game.waitUntil([] { return static_cast<bool>(stationed(3)); }));
    // The saved plan must station the disciple picked in the row, not just fill the building.
    EXPECT_EQ(model<BagModel>().getDiscipleGoodsIdByItemId(stationed(3)), GoodsId(350013));
    EXPECT_EQ(game.server().count(M_Mercenary::dispath), 1U);
}

// The accepted task moves with the hall's own deeds; this does one of them.
void doDeed(const std::string& counter, ItemId farmer) {
    // A refining needs no change in the building, so the farmer stays where it is.
    if (counter == "juxianSuccinct") {
        ctrl<JuXiaCtrl>().succinct(farmer);
    } else if (counter == "juxianChange") {
        // An empty ItemId takes the disciple out of building 1, and the dispatch puts the farmer
        // back. The building is then as it was, so the deed can be repeated.
        ctrl<JuXiaCtrl>().changeDisc(ItemId{}, 1);
        ctrl<JuXiaCtrl>().dispath({{.speciality = 1, .discItemId = farmer}});
    } else {
        ctrl<JuXiaCtrl>().changeDisc(ItemId{}, 1);
        ctrl<JuXiaCtrl>().dispath({{.speciality = 1, .discItemId = farmer}});
    }
}

TEST(JuXianJourney, TasksAreAcceptedGivenUpClaimedAndRefreshed) {
    Game game;
    game.enter("veteran");
    const ItemId farmer = stationed(1);
    openHall(game);
    tapAway(game, "pop_tips_goods_list");
    game.tap("sys_juxian_main/btnClose");
    game.waitForGone("sys_juxian_main");
    // The jump option opens the hall straight on its task panel.
    viewMgr().showUI(sys_juxian_main, {.jump = "task"});
    game.waitFor("pop_juxian_task/pnlList");
    game.expectText("pop_juxian_task/txtCount", "剩余接受任务次数5/5");
    const auto descOf = [](std::int64_t taskId) {
        return config<TaskConditionRow>().at(static_cast<int>(taskId)).desc;
    };
    // A copy of the list, so the iterator found in it stays valid while the model's own list
    // changes.
    std::vector<JuXianTask> tasks = hall().getTaskList();
    ASSERT_EQ(tasks.size(), 4U);
    // Tasks that count cleared fatigue are passed over, because doDeed has no deed that clears
    // any.
    const auto workable = std::ranges::find_if(tasks, [](const JuXianTask& task) {
        return config<TaskConditionRow>().at(static_cast<int>(*task.taskId)).counter != "juxianClearTired";
    });
    ASSERT_NE(workable, tasks.end());
    const std::int64_t kept = *workable->taskId;
    const std::int64_t dropped =
        *std::ranges::find_if(tasks, [kept](const auto& t) { return *t.taskId != kept; })->taskId;

    game.tap("pop_juxian_task/pnlRow@" + descOf(dropped) + "/btnAccept", 2);
    // From 5 to 4 after a double tap: accepting twice would have shown 3.
    game.expectText("pop_juxian_task/txtCount", "剩余接受任务次数4/5");
    EXPECT_EQ(game.server().count(M_Mercenary::acceptTask), 1U);
    game.tap("pop_juxian_task/pnlRow@" + descOf(dropped) + "/btnGiveUp");
    game.expectText("pop_two_btn", "放弃该任务后将清空此任务进度");
    game.tap("pop_two_btn/btnRight");
    game.expectText("pop_juxian_task/pnlRow@" + descOf(dropped), "已放弃");

    game.tap("pop_juxian_task/pnlRow@" + descOf(kept) + "/btnAccept");
    game.expectText("pop_juxian_task/pnlRow@" + descOf(kept), "0/");
    const TaskConditionRow& row = config<TaskConditionRow>().at(static_cast<int>(kept));
    // The task's param1 says how many deeds it takes, or one if it is absent; with 3, steps 0, 1
    // and 2 are run. The replies are awaited each time, so the next deed starts from a settled
    // building.
    for (std::int64_t step = 0; step < row.param1.value_or(1); ++step) {
        doDeed(row.counter, farmer);
        game.awaitReplies();
    }
    game.tap("pop_juxian_task/pnlRow@" + descOf(kept) + "/btnClaim", 2);
    // A task without a reward opens no popup, so there would be nothing to tap away.
    if (!row.reward.empty()) tapAway(game, "pop_tips_goods_list");
    game.expectText("pop_juxian_task/pnlRow@" + descOf(kept), "已领取");
    EXPECT_EQ(game.server().count(M_Mercenary::reqReward), 1U) << "a double tap claims once";
    EXPECT_EQ(*hall().getTaskList().back().taskId, dropped) << "the given-up task sinks to the bottom";

    // A stalled refresh is sent once however often it is tapped, and costs its price.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.server().delay(M_Mercenary::refreshTask, 3);
    game.tap("pop_juxian_task/btnRefresh", 2);
    // Longer than the delay of 3, so the late answer has come before the request, the price and
    // the list are checked.
    game.wait(4);
    EXPECT_EQ(game.server().count(M_Mercenary::refreshTask), 1U);
    // One refresh costs 20; a second one sent would have taken 40.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 20);
    EXPECT_FALSE(game.isShown("pop_juxian_task/pnlRow@已领取"));

    // A hostile push of a state no task has: the row shows it as gone, and nothing breaks.
    const std::int64_t any = *hall().getTaskList().front().taskId;
    // Unlike the id 999 used elsewhere, this id belongs to a listed task, so the push does reach a
    // row. Its status, award status and step are all out of range.
    game.serve([any] {
        for (standin::Player* player : standin::players())
            player->push(M_Mercenary::onTaskStep, {.taskId = any, .status = 7, .awardStatus = -1, .step = -5});
    });
    game.expectText("pop_juxian_task/pnlRow@" + descOf(any), "已放弃");
}

}  // namespace
}  // namespace cloudstep
