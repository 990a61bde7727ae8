#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "app/client.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/account/login/sdk/phone_sdk.h"
#include "game/account/login/sdk/sdk_ctrl.h"
#include "game/account/login/sdk/sdk_ios_ctrl.h"
#include "game/activities/recharge/pay/pay_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/charge.h"
#include "pb/chat.h"
#include "pb/notice.h"
#include "platform/files.h"
#include "runtime/logger.h"
#include "runtime/server_time.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/unit/faults.h"
#include "ui/components/html_label.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// Plays the phone's native side. It notes what it was asked, gives prepared answers and keeps the
// callbacks, so that a test can report a login or a share whenever it likes.
class FakePhone : public NativeBridge {
public:
    std::optional<Json> call(const NativeCall& call) override {
        // Noted before an answer is chosen, so that a call without a prepared answer is seen too.
        // A later call of the same method overwrites the earlier one.
        arguments[call.method] = call.args;
        // A registration is told by its first argument, the callback's number. One without a
        // number is noted but not kept.
        if (call.method == "setCallback" && !call.args.empty() && call.args.begin()->isNumber()) {
            callbacks[call.args.begin()->asInt()] = call.callback;
        }
        // Answered before the prepared answers are looked up, so a test cannot change the channel
        // through answers.
        if (call.method == "getCurrChannel" || call.method == "getLogicChannel") return 1;
        if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
        // A method without an answer gets an empty value and not a missing one.
        return Json();
    }

    // Android is given a record as one JSON text.
    Json record(const std::string& method) {
        // Throws if the method was not called, which fails the test. An array holds the record as
        // text in its first element and is parsed; otherwise the argument is the record itself.
        const Json& given = arguments.at(method);
        return given.isArray() ? Json::parse(given.begin()->asString()) : given;
    }

    // The arguments of the latest call of each method. Looking a name up here is how the tests
    // know whether the phone was asked at all.
    std::map<std::string, Json> arguments;
    // Prepared by the test for methods whose answer matters to it.
    std::map<std::string, Json> answers;
    // Keyed by the numbers that PhoneSdk gives its events, such as LOGIN or SHARE.
    std::map<int, Callback<const std::string&>> callbacks;
};

void buySixYuanProduct() {
    // Works on a copy of the product, so changing its description leaves the model's list alone.
    // The first product at 6 is bought and the loop ends there; without one, nothing is bought.
    for (ChargeProduct product : model<RechargeModel>().getChargeConfig()) {
        if (product.money != 6) continue;
        product.desc = "六元";
        return ctrl<RechargeCtrl>().buyGoods(product, "sys_recharge");
    }
}

TEST(PhoneSdk, LogsInPaysAndLogsOutWithoutLoggingCredentials) {
    for (const Platform platform : {Platform::Android, Platform::Ios}) {
        SCOPED_TRACE(platformName(platform));
        // Declared before the game, and so destroyed after it, because the game holds on to the
        // phone it was lent.
        FakePhone phone;
        std::string console;
        Game game({.device = {.platform = platform}, .settings = {"USE_SDK=true"}, .prepare = [&](Services& machine) {
                       machine.lend<NativeBridge>(phone);
                   }});
        // Gathers the log from here on, before the token is handed over, so that it can be
        // searched for it afterwards.
        logger().setConsole([&](LogOutput, std::string_view line) { console += line; });
        EXPECT_TRUE(phone.arguments.contains("login"));

        game.server().player("novice");
        // A login answer that is not a record must be passed over, leaving the way open for the
        // true one on the next line.
        phone.callbacks.at(PhoneSdk::LOGIN)("no record");
        phone.callbacks.at(PhoneSdk::LOGIN)(R"({"uid": "novice", "token": "hush-hush"})");
        game.tap("sys_login/btnAccessServe");
        // The phone is told about the role once the player is in the game, so this call marks the
        // end of the login.
        ASSERT_TRUE(game.waitUntil([&] { return phone.arguments.contains("submitExtraData"); }))
            << game.describeScreen();
        EXPECT_EQ(phone.record("submitExtraData").has("roleID"), platform == Platform::Android);
        EXPECT_EQ(console.find("hush-hush"), std::string::npos);

        buySixYuanProduct();
        game.awaitReplies();
        // The same price of 6 goes out in hundredths on Android, 6 * 100 = 600, and unchanged on
        // iOS.
        EXPECT_EQ(phone.record("pay")["price"].asDouble(), platform == Platform::Android ? 600 : 6);
        EXPECT_EQ(phone.record("pay")["productId"].isString(), platform == Platform::Ios);

        phone.callbacks.at(PhoneSdk::LOGOUT)("");
        // The restart takes effect in the next step and not inside the callback. The first boot
        // counts as one, so a restart makes two.
        game.step();
        EXPECT_EQ(game.client().bootCount(), 2);
    }
}

// The stand-in takes no payment: an account that may not run its console has its orders placed and the phone's
// payment asked, and nothing comes of them, as of orders that the player never pays; the console's accounts have
// theirs paid.
TEST(PhoneSdk, OnlyTheAccountsThatMayPayInTheStandinHaveTheirOrdersDelivered) {
    for (const auto& [account, delivered] : {std::pair{"wanderer", 0}, std::pair{"novice", 10}}) {
        SCOPED_TRACE(account);
        FakePhone phone;
        Game game({.device = {.platform = Platform::Android},
                   .settings = {"USE_SDK=true"},
                   .prepare = [&](Services& machine) { machine.lend<NativeBridge>(phone); }});
        standin::Player& player = game.server().player(account);
        phone.callbacks.at(PhoneSdk::LOGIN)(fmt::format(R"({{"uid": "{}", "token": "t"}})", account));
        game.tap("sys_login/btnAccessServe");
        ASSERT_TRUE(game.waitUntil([&] { return phone.arguments.contains("submitExtraData"); }));
        const Amount before = model<RoleModel>().getResNum(ResType::YUANBAO);
        for (int order = 0; order < 10; ++order) {
            // Forgets the previous order's call; otherwise the check below would pass from the
            // second round on without a new one.
            phone.arguments.erase("pay");
            buySixYuanProduct();
            game.awaitReplies();
            EXPECT_TRUE(phone.arguments.contains("pay"));
        }
        // Gives paid orders the time to be delivered and unpaid ones the time to show that nothing
        // comes.
        game.wait(3);
        game.awaitReplies();
        EXPECT_EQ(game.server().count(M_Charge::reqChargeOrder), 10u);
        EXPECT_EQ(model<RechargeModel>().getChargeCountById(1), delivered);
        const Amount held = game.server().run([&] { return standin::resourceOf(player, ResType::YUANBAO); });
        // The product brings 60, and its first purchase counts double. Ten paid orders therefore
        // add 120 + 9 * 60 = 660, and ten unpaid ones add nothing.
        EXPECT_EQ(held, delivered == 0 ? before : before + 120 + 9 * 60);
        // The client must agree with the server, so a delivery that was booked but not reported
        // would fail here.
        EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), held);
    }
}

TEST(PhoneSdk, WhatABuildOffersDecidesItsOperations) {
    FakePhone phone;
    phone.answers = {{"getVersionCode", 7}, {"getAppName", "game.cloudstep"}};
    Game game({.device = {.platform = Platform::Android},
               .prepare = [&](Services& machine) { machine.lend<NativeBridge>(phone); }});
    // The phone has answers ready, yet the defaults come back: an operation that the build does
    // not list is not passed on.
    EXPECT_EQ(sdk().getVersionCode(), 0);
    EXPECT_EQ(sdk().getAppName(), "");
    // Static, so that the callbacks can count without capturing a local variable.
    static int shared = 0;
    sdk().shareToFriend("https://cloudstep.game", "同游云步", [] { ++shared; });
    game.expectText("pop_one_btn", "微信分享错误");
    EXPECT_FALSE(phone.arguments.contains("shareToFriend"));

    // The list of operations is read from interface.json along the search path, so both the file
    // and the path must be in place before the next SdkCtrl is initialised.
    files().write(files().dataDir() + "interface.json", R"(["getVersionCode", "getAppName", "shareToFriend"])");
    files().addSearchPath(files().dataDir());
    SdkCtrl offering;
    offering.init();
    EXPECT_EQ(offering.getVersionCode(), 7);
    EXPECT_EQ(offering.getAppName(), "game.cloudstep");
    // A share result before a share was asked for must count for nothing.
    phone.callbacks.at(PhoneSdk::SHARE)("");
    offering.shareToFriend("https://cloudstep.game", "同游云步", [] { ++shared; });
    // The callback belongs to one share and is used up by the first result. Three results and one
    // share give a count of 1.
    phone.callbacks.at(PhoneSdk::SHARE)("");
    phone.callbacks.at(PhoneSdk::SHARE)("");
    EXPECT_EQ(shared, 1);
}

TEST(PhoneSdk, TheIosBundleNamesTheAppAndTheAccountService) {
    // The bundle's entries are a key and a value joined by "__", and one without the separator is
    // passed over. A port of 8080 is added to the address, 0 adds none, and a port without an
    // authUrl gives no address at all. Without an appId, the native getAppID answers.
    const std::pair<Json, std::pair<const char*, const char*>> bundles[] = {
        {Json::array({"appId__77", "authUrl__acc.cloudstep.game", "port__8080", "cpId"}),
         {"77", "https://acc.cloudstep.game:8080/"}},
        {Json::array({"authUrl__acc.cloudstep.game", "port__0"}), {"native", "https://acc.cloudstep.game/"}},
        {Json::array({"port__8080"}), {"native", ""}},
    };
    for (const auto& [bundle, expected] : bundles) {
        FakePhone phone;
        phone.answers = {{"getAssetPaths", bundle}, {"getAppID", "native"}};
        Game game({.device = {.platform = Platform::Ios},
                   .prepare = [&](Services& machine) { machine.lend<NativeBridge>(phone); }});
        // Cast as a reference, so a bridge of another type throws and fails the test.
        auto& bridge = dynamic_cast<SdkIOSCtrl&>(sdk());
        EXPECT_EQ(bridge.getAppID(), expected.first);
        EXPECT_EQ(bridge.getAuthUrl(), expected.second);
    }
}

TEST(PhoneSdk, SwitchingAccountsRestartsOnAndroidOnly) {
    for (const Platform platform : {Platform::Android, Platform::Ios}) {
        FakePhone phone;
        Game game({.device = {.platform = platform},
                   .prepare = [&](Services& machine) { machine.lend<NativeBridge>(phone); }});
        // Called for its effect and not its result: the callback used below has to be registered
        // first.
        sdk();
        phone.callbacks.at(PhoneSdk::SWITCH_ACCOUNT)("");
        game.step();
        EXPECT_EQ(game.client().bootCount(), platform == Platform::Android ? 2 : 1) << platformName(platform);
    }
}

// The default device has no phone payment. The money arrives although no charge order is sent,
// because the purchase goes out as a test command.
TEST(Pay, ADesktopPaysByTestCommand) {
    Game game;
    game.enter("novice");
    const Amount before = model<RoleModel>().getResNum(ResType::YUANBAO);
    buySixYuanProduct();
    game.awaitReplies();
    EXPECT_GT(model<RoleModel>().getResNum(ResType::YUANBAO), before);
    EXPECT_EQ(game.server().count(M_Charge::reqChargeOrder), 0u);
}

// Returns a copy that a test may alter without touching the model. An unknown id throws, which
// ends the test as a failure.
ChargeProduct chargeProduct(int id) {
    for (const ChargeProduct& product : model<RechargeModel>().getChargeConfig()) {
        if (product.id == id) return product;
    }
    throw std::out_of_range("no such product");
}

// Three purchases in one game, told apart by their traces: cards leave a useChargeItems request,
// the test payment a chat message, and the refused one neither.
TEST(Pay, ChargeCardsComeFirstAnActivityPaysByItsCommandAndAnIncompleteRowIsRefused) {
    Game game;
    game.enter("veteran");
    ctrl<RechargeCtrl>().buyGoods(chargeProduct(1), "sys_recharge");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Charge::useChargeItems), 1u);
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());

    ChargeProduct activity = chargeProduct(6);
    // The extension follows the product's id in the command, so product 6 gives "6 act_5|2".
    activity.extension = "act_5|2";
    ctrl<RechargeCtrl>().buyGoods(activity, "sys_activity");
    game.awaitReplies();
    EXPECT_EQ(*game.server().received(M_Chat::sendMessage).back().content, "#@testPay 6 act_5|2");

    ChargeProduct incomplete = chargeProduct(2);
    incomplete.productId.clear();
    // Must exist before the purchase, as it collects the faults logged from then on.
    const ExpectedFaults faults;
    ctrl<PayCtrl>().buy(incomplete, "sys_recharge");
    game.expectToast("购买物品参数错误");
    EXPECT_TRUE(faults.mention("购买参数错误"));
    game.awaitReplies();
    // Both counts are what the first two purchases left, so the refused one sent nothing.
    EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), 1u);
    EXPECT_EQ(game.server().count(M_Charge::useChargeItems), 1u);
}

TEST(Notices, TheBoardOpensThePinnedNoticeAndOneAtATime) {
    Game game({.watchesTheStart = true});
    game.expectText("sys_notice/pnlModel#1", "云海初开");
    EXPECT_FALSE(game.shows("sys_notice", "联系客服"));
    game.tap("sys_notice/pnlModel#2/btn");
    game.expectText("sys_notice", "结识道友");
    EXPECT_FALSE(game.shows("sys_notice", "云海初开"));

    // Tapping the corners in this order, with the third twice, brings up the device's details.
    for (const int corner : {1, 2, 3, 3}) game.tap(fmt::format("sys_notice/pnlCorner{}", corner));
    game.expectText("pop_one_btn", "imei");
}

// The relative luminance used for contrast ratios: each sRGB channel is made linear and then
// weighted by the eye's sensitivity. White gives 1 and black 0.
double luminance(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The open notice's text is drawn in its grey on the row's card and reads there, at a contrast of at least 3 to the
// card, as large text must.
TEST(Notices, TheOpenNoticeReadsInItsGreyOnItsCard) {
    Game game({.watchesTheStart = true});
    game.expectText("sys_notice/pnlModel#1", "云海初开");
    game.wait(1);
    const Bitmap picture = game.picture();
    // The picture may have another size than the display's units, so the text's box has to be
    // scaled to pixels.
    const float scale = static_cast<float>(picture.width) / display().width;
    const Rect box = static_cast<Widget&>(game.waitFor("sys_notice/pnlModel#1/txtContent")).getWorldBox();
    std::map<std::tuple<int, int, int>, int> counts;
    // World coordinates grow upwards and picture rows downwards, so the box is turned over. At
    // scale 1, on a display 1000 high, a box from 200 to 300 covers the rows from 700 to 800.
    for (int y = static_cast<int>((display().height - box.maxY()) * scale);
         y < static_cast<int>((display().height - box.minY()) * scale); ++y) {
        for (int x = static_cast<int>(box.minX() * scale); x < static_cast<int>(box.maxX() * scale); ++x) {
            const Pixel pixel = picture.at(x, y);
            ++counts[{pixel.r, pixel.g, pixel.b}];
        }
    }
    std::vector<std::pair<int, std::tuple<int, int, int>>> byCount;
    for (const auto& [color, count] : counts) byCount.emplace_back(count, color);
    // Sorts by count, largest first. Equal counts are ordered by colour, so the choice does not
    // vary between runs.
    std::ranges::sort(byCount, std::greater());
    const auto colorOf = [](const std::tuple<int, int, int>& rgb) {
        return Color{std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)};
    };
    // The card is the commonest colour; the letters' is the commonest of those that stand out from it.
    const Color card = colorOf(byCount[0].second);
    // The card's luminance is on top, so a lighter colour gives less than 1 and is passed over.
    // The limit of 1.5 also skips the faint shades close to the card's that smoothing leaves
    // around the letters.
    const auto inked = std::ranges::find_if(byCount, [&](const auto& entry) {
        return (luminance(card) + 0.05) / (luminance(colorOf(entry.second)) + 0.05) > 1.5;
    });
    ASSERT_NE(inked, byCount.end());
    const Color ink = colorOf(inked->second);
    EXPECT_EQ(colorText(ink), "#79848b");
    const double contrast = (luminance(card) + 0.05) / (luminance(ink) + 0.05);
    EXPECT_GE(contrast, 3) << "the letters " << colorText(ink) << " on the card " << colorText(card);
}

// The board shows its first notice open from the first frame that shows its rows, and no row moves until a tap.
TEST(Notices, TheFirstNoticeIsOpenFromTheBoardsFirstFrameAndNoRowMovesUntilATap) {
    Game game({.watchesTheStart = true});
    game.waitFor("sys_notice/pnlModel#2");
    const auto rows = [&] {
        std::vector<Rect> boxes;
        for (Node* row : game.findAll("sys_notice/pnlModel")) boxes.push_back(static_cast<Widget&>(*row).getWorldBox());
        return boxes;
    };
    const std::vector<Rect> first = rows();
    // With one row nothing below the open notice could be pushed about, so two are needed for the
    // check to mean anything.
    ASSERT_GE(first.size(), 2u);
    ASSERT_TRUE(game.isShown("sys_notice/pnlModel#1/pnlContent")) << "the first notice is closed as the board shows";
    for (int frame = 1; frame <= 30; ++frame) {
        game.step();
        const std::vector<Rect> now = rows();
        // Fatal, because the loop below indexes the first list by the rows of the present one.
        ASSERT_EQ(now.size(), first.size());
        for (size_t row = 0; row < now.size(); ++row) {
            EXPECT_EQ(now[row], first[row])
                << "row " << row + 1 << " at frame " << frame << " moved from " << first[row].minY() << ".."
                << first[row].maxY() << " to " << now[row].minY() << ".." << now[row].maxY();
        }
        // Every row that moved in this frame has been reported by now; further frames would repeat
        // the same failures.
        if (::testing::Test::HasFailure()) break;
    }
}

// The board says that there is no notice only once the list has come without one; while none has come, or after a
// reply that is no list, it says nothing of the kind.
TEST(Notices, TheBoardSaysThereAreNoneOnlyWhenAListCameWithout) {
    Game game({.watchesTheStart = true});
    game.waitFor("sys_notice");
    // With HTTP replies no longer waited for, the reopened board can be caught before its list has
    // come.
    game.setAwaitsHttp(false);
    game.tap("sys_notice/btnKnow");
    game.tap("sys_login/btnNotice");
    game.waitFor("sys_notice");
    EXPECT_FALSE(game.shows("sys_notice", "暂无公告")) << "before the list came";
    game.expectText("sys_notice/pnlModel#1", "云海初开");
    EXPECT_FALSE(game.shows("sys_notice", "暂无公告"));
    game.setAwaitsHttp(true);

    // An answer that is not JSON is no list, so the board stays silent. An empty list means none,
    // and so does one whose single notice is of type 2, which the board does not show.
    const struct {
        std::string body;
        bool saysNone;
    } replies[]{
        {"<html>", false},
        {R"({"data": []})", true},
        {R"({"data": [{"type": 2, "title": "甲", "content": "各服的事"}]})", true},
    };
    for (const auto& reply : replies) {
        game.tap("sys_notice/btnKnow");
        // Set between closing and reopening, because the board asks for its list when it opens.
        game.server().answerHttp("/notice", {.body = reply.body});
        game.tap("sys_login/btnNotice");
        game.waitFor("sys_notice");
        // Gives the answer time to take effect, since two of the checks are about things that must
        // not appear.
        game.wait(0.5);
        EXPECT_EQ(game.shows("sys_notice", "暂无公告"), reply.saysNone) << reply.body;
        EXPECT_FALSE(game.isShown("sys_notice/pnlModel#1")) << reply.body;
    }
}

TEST(Notices, EnteringShowsThoseForThisServerAndAPushReplacesOne) {
    Game game;
    // Tries the filters together: a list of servers without this one hides a notice, an empty list
    // shows it, and the type 4 entry, which has no endTime, opens no window. Both entries of type
    // 5 are shown, each in a window of its own.
    game.server().answerHttp("/notice", {.body = R"({"data": [
        {"type": 2, "title": "甲", "content": "别服的事", "sidList": [987]},
        {"type": 2, "title": "乙", "content": "各服的事", "sidList": []},
        {"type": 4, "title": "丙", "content": "无人维护", "sidList": []},
        {"type": 5, "title": "己", "content": "另一通告"},
        {"type": 5, "title": "丁", "content": "旧的通告"}]})"});
    game.tap("sys_login/btnNotice");
    standin::Player& player = game.enter("veteran");
    EXPECT_EQ(game.findAll(pop_notice_main).size(), 1u);
    EXPECT_TRUE(game.shows(pop_notice_main, "各服的事"));
    EXPECT_FALSE(game.isShown(pop_notice_main_maintain));
    EXPECT_EQ(game.findAll(pop_notice_main_system).size(), 2u);

    game.serve([&] {
        // Broken text must be dropped without keeping the good notice pushed right after it from
        // being shown.
        player.push(M_Notice::onSendNotice, {.data = "{broken"});
        player.push(M_Notice::onSendNotice, {.data = R"({"type": 5, "title": "戊", "content": "新的通告"})"});
    });
    game.expectText(pop_notice_main_system, "新的通告");
    // Still two: the pushed notice took the place of one of its type and did not become a third.
    EXPECT_EQ(game.findAll(pop_notice_main_system).size(), 2u);

    // A second maintenance replaces the first one's notice and its countdown badge.
    const auto maintenance = [&](std::string_view content, int minutes) {
        // The end is given in seconds, so 60 minutes add 3600. By the time the badge is read a
        // little less than an hour is left, and the full minutes give 00:59.
        const std::int64_t end = serverTime().getTime() + minutes * 60;
        game.serve([&] {
            player.push(M_Notice::onSendNotice,
                        {.data = fmt::format(R"({{"type": 4, "title": "维护", "content": "{}", "endTime": {}}})",
                                             content, end)});
        });
        game.waitFor(pop_notice_main_maintain);
    };
    maintenance("一小时后维护", 60);
    game.expectText(pop_notice_main_maintain, "一小时后维护");
    game.expectText("pop_system_maintain/txtTime", "00:59");
    maintenance("改在两小时后", 120);
    game.expectText(pop_notice_main_maintain, "改在两小时后");
    EXPECT_FALSE(game.shows(pop_notice_main_maintain, "一小时后维护"));
    game.expectText("pop_system_maintain/txtTime", "01:59");
    // A second badge beside the first would leave two countdowns for one maintenance.
    EXPECT_EQ(game.findAll(pop_system_maintain).size(), 1u);
}

TEST(Retention, TheBackKeyShowsWhatWouldBeMissed) {
    Game game;
    game.enter("veteran");
    game.pressBack();
    game.pressBack();
    game.expectText("pop_detainment_main/pnlDaily", "x70");
    game.tap("pop_detainment_main/btnMissed");
    // The daily login is already done by being in the game, so its row offers nowhere to go, while
    // the unfinished daily tasks lead to their window.
    EXPECT_FALSE(game.isShown("pop_detainment_task/pnlCell@每日登录/btnGo"));
    game.tap("pop_detainment_task/pnlCell@每日任务/btnGo");
    game.waitFor("sys_task_main");

    game.pressBack();
    game.tap("pop_detainment_main/btnExit");
    // The exit button ends the client itself, where the test's other taps only moved between
    // windows.
    EXPECT_FALSE(game.client().isRunning());
}

}  // namespace
}  // namespace cloudstep
