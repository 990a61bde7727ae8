#include "game/roster/recycle/recycle_tab.h"

#include <gtest/gtest.h>

#include "game/common/recycle/recycle_panel.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "standin/features/bag.h"
#include "standin/server.h"
#include "support/game/game.h"
#include "ui/view.h"

namespace cloudstep {

// A screen that is nothing but the tab.
inline constexpr Window<RecycleConst::ItemType> sys_host{"sys_host"};

// Places the tab in pnlDown of a bag layout and passes the window's argument on as the kind to
// list. The tab is drawn once at opening and again on UPDATE_UI. The handler holds the tab by
// reference, so the panel has to live as long as that subscription.
class Host : public View<RecycleConst::ItemType> {
    void initWidget() override {
        widget("txtEmpty").setVisible(false);
        RecyclePanel& tab = RecyclePanel::create(widget("pnlDown"), args());
        tab.refresh();
        addModelEvent(model<RecycleNews>().UPDATE_UI, [&tab] { tab.refresh(); });
    }
};
VIEW_CLASS(sys_host, Host)

namespace {

using Use = RecycleRow::Use;

class RecycleTabTest : public testing::Test {
protected:
    void open(RecycleConst::ItemType kind) {
        // A test may open the host twice, as the one for runes and exclusive pieces does, so the
        // window is registered just when the configuration lacks it.
        if (!viewConf().find(sys_host)) addWindow<sys_host>({.file = "bag/sys_bag_view", .wtype = VC::SYSTEM});
        viewMgr().showUI(sys_host, kind);
        game.wait(1);
    }

    static Amount held(GoodsId goodsId) { return model<BagModel>().getGoodsCountById(goodsId); }

    Game game;
    // Bound by a call on game, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    standin::Player& player = game.enter("veteran");
};

TEST_F(RecycleTabTest, AValuableDiscipleGoesOnlyAfterTwoConfirmations) {
    // A copy, since its itemId is still needed once the item has left the bag.
    const RecycleRow first = getRecycleRows(RecycleConst::disciple).front();
    const Amount jade = held(ResType::XIAHUN);
    open(RecycleConst::disciple);
    // Agrees to the first popup only and leaves the second question to the caller, who cancels it
    // once and accepts it once.
    const auto confirmOnce = [&] {
        game.tap("sys_host/pnlRecycleCell#1/btnGet");
        game.expectText("pop_recycle_tip_rewards", "分解返还大量神魂和全部养成资源");
        game.tap("pop_recycle_tip_rewards/btnSure");
    };
    confirmOnce();
    // Cancelling the second question has to take the first popup away too, or the cell could not
    // be tapped again.
    game.tap("pop_recycle_second_confirm/btnCancel");
    game.waitForGone("pop_recycle_tip_rewards");
    EXPECT_TRUE(model<BagModel>().ifExist(first.itemId));

    confirmOnce();
    game.tap("pop_recycle_second_confirm/btnSure");
    game.waitFor("pop_tips_goods_list");
    EXPECT_FALSE(model<BagModel>().ifExist(first.itemId));
    // The gain is not checked as an exact sum, so the reward tables can change without touching
    // this test.
    EXPECT_GT(held(ResType::XIAHUN), jade);
}

TEST_F(RecycleTabTest, OneKeySparesWhatIsWornOrBetterThanPurple) {
    const std::vector<RecycleRow> before = getRecycleRows(RecycleConst::equip);
    // Pieces not in use have to be listed before those in use; the tap below then meets both
    // sorts.
    EXPECT_TRUE(
        std::is_partitioned(before.begin(), before.end(), [](const auto& row) { return row.use == Use::none; }));
    open(RecycleConst::equip);
    game.tap("sys_host/btnYiJian");
    game.expectText("pop_recycle_tip_rewards", "一键回收只会分解紫色及紫色品质以下的道具");
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.tap("pop_recycle_second_confirm/btnSure");
    for (const RecycleRow& row : before) {
        // A spare piece of quality 4 must be gone and one of quality 5 must remain, while a worn
        // one remains whatever its quality.
        EXPECT_EQ(model<BagModel>().ifExist(row.itemId), row.use == Use::worn || row.quality > 4) << row.name;
    }
    viewMgr().closePopView();
    // Nothing that qualifies is left after the first round, so the button answers with a toast and
    // no preview.
    game.tap("sys_host/btnYiJian");
    game.expectToast("无分解的装备");
}

TEST_F(RecycleTabTest, EachScreenPromisesWhatItsKindReturns) {
    const std::tuple<std::string, std::string, std::string> screens[] = {
        {"sys_disciple", "imgBtn3", "分解返还大量神魂和全部养成资源"},
        {"sys_equip_main", "imgBtn3", "全部养成资源"},
        {"sys_daofa_main", "imgBtn2", "分解返还悟道手札和全部养成资源"}};
    for (const auto& [screen, tab, promise] : screens) {
        SCOPED_TRACE(screen);
        viewMgr().showUI(screen);
        game.tap(screen + "/" + tab);
        game.tap(screen + "/pnlRecycleCell#1/btnGet");
        game.expectText("pop_recycle_tip_rewards", promise);
        // The text check would also pass with two previews stacked, so they are counted.
        EXPECT_EQ(game.findAll("pop_recycle_tip_rewards").size(), 1U);
        viewMgr().closePopView();
        game.tap(screen + "/btnClose");
    }
}

TEST_F(RecycleTabTest, ARebirthReturnsWhatWasSpentAndKeepsTheDisciple) {
    ItemId itemId;
    game.serve([&] {
        itemId = standin::grantItem(player, GoodsId(340001), [](Item& item) { item.discipleData.level = 20; }).itemId;
    });
    // Summed over three goods, so it does not matter how the returned experience is split among
    // them.
    const auto expGoods = [] { return held(GoodsId(109001)) + held(GoodsId(109003)) + held(GoodsId(109004)); };
    const Amount before = expGoods();
    const Amount jade = held(ResType::XIAHUN);
    open(RecycleConst::disciple);
    Owner asker;
    // The test plays the page's part here: it takes the preview reply and opens the popup with the
    // request data that btnSure then acts on.
    const auto preview = asker.guard([](const RecyclePreview& shown) {
        viewMgr().showUI(pop_recycle_tip_rewards, {.goodsList = shown.goodsList, .requestData = shown.requestData});
    });
    ctrl<RecycleCtrl>().rebirth({.order = {.flag = true, .type = RecycleConst::disciple, .itemId = itemId}}, preview);
    game.awaitReplies();
    game.wait(0.5);
    game.tap("pop_recycle_tip_rewards/btnSure");
    EXPECT_EQ(model<BagModel>().item(itemId).discipleData.level, 1);
    EXPECT_GT(expGoods(), before);
    // Unchanged souls tell a rebirth from a recycle, which pays them out.
    EXPECT_EQ(held(ResType::XIAHUN), jade);

    viewMgr().closePopView();
    // Now at level 1, the disciple has nothing to give back, so the same request ends in a toast.
    ctrl<RecycleCtrl>().rebirth({.order = {.flag = true, .type = RecycleConst::disciple, .itemId = itemId}}, preview);
    game.expectToast("没有可回收道具");
    EXPECT_FALSE(game.isShown("pop_recycle_tip_rewards"));
}

TEST_F(RecycleTabTest, RunesAndExclusivePiecesOnlyLeadToTheRecyclingScreen) {
    game.serve(
        [&] { standin::grantItem(player, GoodsId(600016), [](Item& rune) { rune.runeData.normalExp += 900; }); });
    for (const auto kind : {RecycleConst::rune, RecycleConst::exclusive}) {
        open(kind);
        EXPECT_FALSE(game.isShown("sys_host/btnYiJian"));
        game.tap("sys_host/btnGet");
        viewMgr().closeUI(sys_host);
    }
    // Counted after both kinds: the button leads on to another screen and sends no recycle request
    // of its own.
    EXPECT_EQ(game.server().count(M_Recycle::recycle), 0u);
}

TEST_F(RecycleTabTest, RebirthIntoSoulsExcludesTheOtherOptions) {
    Owner page;
    DiscipleOptions chosen{};
    model<RecycleModel>().UPDATE_SELECTDISCIPLESOPTION.subscribe(
        page.guard([&](DiscipleOptions flags) { chosen = flags; }));
    viewMgr().showUI(pop_recycle_option_disciple, {});
    // The order matters: chk3 is tapped first, so its choice has to give way later instead of
    // merely being refused.
    for (const std::string box : {"chk3", "chk1", "chk2"}) game.tap("pop_recycle_option_disciple/" + box);
    game.expectToast("已选择重生为魂魄");
    game.tap("pop_recycle_option_disciple/btnSure");
    EXPECT_EQ(chosen, (DiscipleOptions{true, false, false, false}));
}

}  // namespace
}  // namespace cloudstep
