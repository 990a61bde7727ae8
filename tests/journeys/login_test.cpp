#include <gmock/gmock.h>

#include <filesystem>

#include "app/client.h"
#include "app/game_ctrl.h"
#include "engine/widgets/edit_box.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/login_windows.h"
#include "game/account/login/sdk/sdk.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/stores/role/role_model.h"
#include "net/session.h"
#include "patchmaker/patch_maker.h"
#include "pb/auth.h"
#include "pb/bag.h"
#include "pb/errors/auth.h"
#include "pb/errors/httpresultcode.h"
#include "pb/errors/system.h"
#include "pb/number.h"
#include "pb/record.h"
#include "pb/role.h"
#include "platform/crypto_library.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/md5.h"
#include "runtime/logger.h"
#include "runtime/settings.h"
#include "standin/feature.h"
#include "standin/features/content.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto kEnterButton = "sys_login/btnAccessServe";

// Closes the pop-up over the login screen first so that the form can be reached. It returns right
// after the tap without waiting for an answer, so the caller has to wait for a toast or for the
// enter button.
void logIn(Game& game, std::string_view account = "veteran", std::string_view password = "secret") {
    game.waitFor(sys_login);
    viewMgr().closePopView();
    game.type("sys_login/editAccount", account);
    game.type("sys_login/editPassword", password);
    game.tap("sys_login/btnAccessGame");
}

// The tag alone is not enough: the login screen must also be gone by the time it is set. A wait
// that runs out gives false.
bool entered(Game& game) {
    return game.waitUntil([] { return viewMgr().getEnterGameTag(); }) && !game.isShown(sys_login);
}

class MemoryKeyring : public Keyring {
public:
    // An account that was not kept yields an empty password, because the map's operator[] adds a
    // blank entry for it.
    std::string password(const std::string& account) override { return _kept[account]; }
    void keepPassword(const std::string& account, const std::string& password) override { _kept[account] = password; }

private:
    std::map<std::string, std::string> _kept;
};

TEST(Login, FromAWrongPasswordThroughTheServerListIntoTheGame) {
    Game game({.prepare = [](Services& machine) { machine.provide<Keyring, MemoryKeyring>(); }});
    // Typed in mixed case, both are expected back in lower case after the restart. That is why the
    // search for secrets at the end looks for "opensesame".
    logIn(game, "Veteran", "OpenSesame");
    game.restart();
    game.expectText("sys_login/editAccount", "veteran");
    EXPECT_EQ(service<Keyring>().password("veteran"), "opensesame");

    std::string log;
    // The console writes into a local string that is destroyed before the game, being declared
    // after it. It therefore has to be unhooked again before the test ends.
    logger().setConsole([&log](auto, std::string_view line) { log += line; });
    logIn(game, "veteran", "wrong");
    game.expectToast("密码错误");
    EXPECT_FALSE(game.isShown(kEnterButton));
    logIn(game, "veteran", "opensesame");
    game.expectText("sys_login/txtAreaSer", "35区");
    game.expectText("sys_login/pnl_cs", "36区");

    game.tap("sys_login/btnSwitchover");
    game.expectText("pop_server/lbl_serArea", "我的服务器");
    game.tap("pop_server/@1-30区");
    // The 29 on the button is the number shown to players; the id sent to the game server and to
    // setLastLoginInfo is 1029, as checked further down.
    game.tap("pop_server/btn_item2@29区");
    game.expectText("sys_login/txtAreaSer", "29区");
    game.tap("sys_login/btnNotice");
    game.expectText("sys_notice/pnlModel#1", "云海初开");
    game.tap("sys_notice/btnKnow");
    const standin::HttpCall notices = game.server().receivedHttp("getNoticeInfo").back();
    EXPECT_EQ(notices.field("channelId"), "1");
    // The notice request goes out without a signature, unlike the login call, whose sign field is
    // read below.
    EXPECT_FALSE(notices.fields.contains("sign"));

    game.server().refuse(M_Number::getNumberInfo, SystemError::busy);
    // The two seconds keep the loading pop-up open long enough to find its text. The reply is also
    // a refusal, so the test shows that a failed getNumberInfo still counts towards 100% and does
    // not block entering.
    game.server().delay(M_Number::getNumberInfo, 2);
    game.tap(kEnterButton);
    const Weak<Node> figure = game.waitFor("pop_load_data/txtPercent");
    EXPECT_TRUE(game.isShown("sys_login/pnlLoginAnim"));
    std::string lastFigure;
    viewMgr().EVENT_WILL_CLOSE.subscribe(viewMgr().guard([&](std::string_view window) {
        // The figure is read as the pop-up is about to close. The weak pointer does not keep the
        // text alive, so afterwards there might be nothing left to read.
        if (window == pop_load_data.name) lastFigure = dynamic_cast<Text&>(*figure).getString();
    }));
    ASSERT_TRUE(entered(game));
    EXPECT_EQ(lastFigure, "100%");
    EXPECT_EQ(game.server().received(M_Auth::login).back().sid, 1029);
    EXPECT_EQ(game.server().receivedHttp("setLastLoginInfo").back().field("sid"), "1029");

    logger().setConsole({});
    // Adds the content of the files in the data folder to the captured log, so one search covers
    // both. A file that cannot be read adds nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().dataDir())) {
        if (entry.is_regular_file()) log += files().read(entry.path().string()).value_or("");
    }
    // The password, the token and the signature of the last login call must appear neither in the
    // log nor on disk.
    for (const std::string& secret : {std::string("opensesame"), model<LoginModel>().getAuthInfo()->token,
                                      game.server().receivedHttp("login").back().field("sign")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST(Login, WithoutAKeyringThePasswordIsNotKept) {
    Game game;
    logIn(game, "veteran", "secret");
    // Waiting for the enter button makes sure the login was accepted before the restart, so the
    // blank password field afterwards is not due to a failed login.
    game.waitFor(kEnterButton);
    game.restart();
    game.expectText("sys_login/editAccount", "veteran");
    EXPECT_EQ(child<EditBox>(game.waitFor("sys_login"), "editPassword").getText(), "");
}

TEST(Login, EachFailureOfTheFormOrTheAccountServiceHasItsToast) {
    Game game;
    // With both fields empty the toast is the one for a wrong password, not one of the two about
    // an empty field. None of the three forms reaches the account service.
    const std::tuple<const char*, const char*, const char*> forms[] = {
        {"ann", "", "密码不可为空"}, {"", "x", "账号不可为空"}, {"", "", "密码错误"}};
    for (const auto& [account, password, toast] : forms) {
        logIn(game, account, password);
        game.expectToast(toast);
    }
    EXPECT_TRUE(game.server().receivedHttp("login").empty());

    // In order: a bad status is shown with its number, a 206 has a toast of its own, a 200 with an
    // error code shows the service's message, an empty server list is reported as such, and a list
    // whose sid is not a number gives the general failure. After each one the form must still be
    // there.
    const std::pair<standin::HttpAnswer, const char*> answers[] = {
        {{502, "Bad Gateway"}, "请求服务器失败(状态错误) E:502"},
        {{206, R"({"errorCode": 61446})"}, "HTTP请求方法错误"},
        {{200, R"({"errorCode": 61700, "message": "账号已被封禁"})"}, "账号已被封禁"},
        {{200, R"({"errorCode": 61440, "data": {"serverList": [], "lastServer": 0}})"}, "获取的服务器列表为空"},
        {{200, R"({"errorCode": 61440, "data": {"serverList": [{"sid": "x"}]}})"}, "请求服务器失败"},
    };
    for (const auto& [answer, toast] : answers) {
        game.server().answerHttp("login", answer);
        logIn(game);
        game.expectToast(toast);
        EXPECT_TRUE(game.isShown("sys_login/btnAccessGame"));
    }
}

// No call of the account service can be signed without the system's cryptography: the login says so as it says its
// other failures, its spinner goes and the form stays, whatever the player taps.
TEST(Login, WithoutTheSystemsCryptographyTheLoginSaysSoAndTheFormStays) {
    Game game({.prepare = [](Services& machine) { machine.provide<SystemCryptography>(); }});
    // The second attempt shows that the first failure left neither a spinner nor a locked form
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        logIn(game);
        game.expectToast("系统缺少加密库(libcrypto.so.3)，无法登录");
        EXPECT_FALSE(viewMgr().isRequestShown());
        EXPECT_TRUE(game.isShown("sys_login/btnAccessGame"));
    }
    EXPECT_TRUE(game.server().receivedHttp("login").empty());
}

TEST(Login, TheAccountServiceRefusesACallSignedWithAnotherKey) {
    Game game({.settings = {"API_KEY=not-the-key"}});
    logIn(game);
    game.expectToast("sign invalid");
    EXPECT_TRUE(game.isShown("sys_login/btnAccessGame"));
    // The switch button belongs to the state after a successful login, so its absence shows that
    // the client did not move on to choosing a server.
    EXPECT_FALSE(game.isShown("sys_login/btnSwitchover"));
}

TEST(Login, ThePasswordGoesOverPlainHttpOnlyToTheLoopbackHost) {
    Game game({.settings = {"AUTH_URL=http://accounts.example/auth"}});
    logIn(game);
    // Status 0 stands for no HTTP answer at all, which fits the server having received no login
    // call.
    game.expectToast("请求服务器失败(状态错误) E:0");
    EXPECT_TRUE(game.isShown("sys_login/btnAccessGame"));
    EXPECT_TRUE(game.server().receivedHttp("login").empty());
}

TEST(Login, TheEnterButtonComesBackAfterEveryRefusedLogin) {
    Game game;
    logIn(game);

    // An expired token is handled without a toast: the client asks getServerList for a new one and
    // returns to the enter button, disconnected. The player has to tap again.
    game.server().refuse(M_Auth::login, AuthError::tokenIsTimeout);
    game.tap(kEnterButton);
    game.waitFor(kEnterButton);
    EXPECT_EQ(game.server().receivedHttp("getServerList").size(), 1u) << "the token is renewed";
    EXPECT_FALSE(session().isConnected());

    // A banned account gets a toast instead, and the login animation must be gone as well, or it
    // would stay over the screen.
    game.server().refuse(M_Auth::login, AuthError::banAccount);
    game.tap(kEnterButton);
    game.expectToast("账号暂时被禁止登陆");
    game.waitFor(kEnterButton);
    EXPECT_FALSE(game.isShown("sys_login/pnlLoginAnim"));
    EXPECT_FALSE(session().isConnected());

    game.tap(kEnterButton);
    EXPECT_TRUE(entered(game));
}

// Once the login is accepted every feature takes in the role, and another role's loads would leave whatever they do
// not name: a failure from then on starts the client afresh, as a relogin does.
TEST(Login, AFailureWhileTheRoleLoadsRestartsSoThatTheNextRoleStartsClean) {
    Game game;
    standin::Player& first = game.server().player("ann");
    game.server().run([&] {
        // Level and resources are set to values that a new role would not be expected to have, so
        // anything left over from this role shows up in the comparison at the end.
        standin::raiseLevelTo(first, 30);
        standin::changeResources(first, {{ResType::EXP, 63},
                                         {ResType::VIP_EXP, 21440},
                                         {ResType::XIAHUN, 1430},
                                         {ResType::XIUWEI, 880},
                                         {ResType::JINGJIN, 5}});
    });
    // Checks one failure during loading from toast to restart: the session is closed, and
    // confirming adds exactly one boot. It then logs in again as ann, so the caller only has to
    // set up the next failure and tap the enter button.
    const auto giveUp = [&](std::string_view toast) {
        game.expectToast(toast);
        game.expectText("pop_reconnect", "游戏已断开,请重新登录游戏。");
        EXPECT_FALSE(session().isConnected());
        const int boots = game.client().bootCount();
        game.tap("pop_reconnect/@确  定");
        EXPECT_EQ(game.client().bootCount(), boots + 1);
        logIn(game, "ann");
    };
    logIn(game, "ann");
    game.server().refuse(M_Role::getDetailInfo, SystemError::db);
    game.tap(kEnterButton);
    giveUp("数据库操作失败");
    game.server().refuse(M_Bag::getBagInfo, SystemError::busy);
    game.tap(kEnterButton);
    giveUp(errmsg(SystemError::busy));
    // The role is fetched a second time once the loading is over.
    game.server().delay(M_Number::getNumberInfo, 2);
    game.tap(kEnterButton);
    game.waitFor(pop_load_data);
    // Set only once the loading pop-up is up, so that the first getDetailInfo has passed and the
    // second one meets the refusal. The delayed getNumberInfo holds the loading open meanwhile.
    game.server().refuse(M_Role::getDetailInfo, SystemError::serviceIsStoped);
    giveUp("服务故障");

    // The last giveUp has already logged in as ann, so this goes straight to another server. Her
    // role there is new, hence the two skips on the way in.
    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@31-60区");
    game.tap("pop_server/@34区");
    game.tap(kEnterButton);
    game.tap("sys_login/txtSkip");
    game.tap("sys_xuzhang_pre/txtSkip");
    ASSERT_TRUE(entered(game));
    standin::Player* second = game.server().findRole(model<RoleModel>().getRoleId().value());
    ASSERT_TRUE(second && second->serverId() == 1034);
    game.expectText("win_top", "1级");
    // Goes through the goods that are stored on the role and compares the client's number with the
    // server's for each. A resource that loading does not name would still hold the first role's
    // value if the restart had not cleared it.
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.storePlace != BagType::ROLE) continue;
        EXPECT_EQ(model<RoleModel>().getResNum(row.id), game.server().run([&] {
            return standin::resourceOf(*second, row.id);
        })) << row.name;
    }
}

TEST(Login, AServerThatIsStoppedOrDownLeavesThePlayerAtTheEnterButton) {
    Game game;
    logIn(game);
    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@31-60区");
    game.tap("pop_server/@33区");
    game.tap(kEnterButton);
    game.expectToast("服务器正在维护中");

    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@35区");
    // The server goes away after it was chosen, so the list still offers it and the failure comes
    // from connecting. The wait allows up to 20 for those attempts to run out.
    game.server().setAway(true);
    game.tap(kEnterButton);
    game.waitFor("pop_reconnect", 20);
    EXPECT_TRUE(game.isShown(kEnterButton));

    game.server().setAway(false);
    // The server is back by now, yet this button ends in a toast about the failed connection.
    // Getting in takes a new tap on the enter button.
    game.tap("pop_reconnect/@重 试");
    game.expectToast("服务器连接失败,请重试");
    game.tap(kEnterButton);
    EXPECT_TRUE(entered(game));
}

TEST(Login, TheGameServerTakesOnlyTokensOfTheAccountServiceAndOnlyServersThatAreOpen) {
    // With stops ignored the client lets the player try a stopped server, so the refusals below
    // have to come from the game server itself.
    Game game({.settings = {"IGNORE_SERVER_STOP=true"}});
    std::int64_t signTime = 0;
    // The token and the answer must carry the same time, so it is taken from the server's own
    // clock.
    game.server().run([&signTime] { signTime = standin::now(); });
    const auto answerLogin = [&](const std::string& token, std::int64_t serverId) {
        game.server().answerHttp("login", {200, fmt::format(R"({{"errorCode": 61440, "data": {{"token": "{}",
            "time": {}, "serverList": [{{"sid": {}, "show_id": 35, "status": 1, "addr": "127.0.0.1", "port": {}}}]}}}})",
                                                            token, signTime, serverId, game.server().gamePort())});
    };
    // What anyone could make of a name and a time without the account's password.
    answerLogin(md5Hex(fmt::format("veteran/{}/", signTime)), standin::kHomeServerId);
    logIn(game);
    game.tap(kEnterButton);
    game.waitFor(kEnterButton);
    // The game server turns this token down, and the client fetches a proper one from the account
    // service, as it does for an expired token.
    EXPECT_EQ(game.server().receivedHttp("getServerList").size(), 1u) << "the refused token is renewed";
    EXPECT_FALSE(viewMgr().getEnterGameTag());

    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@31-60区");
    game.tap("pop_server/@33区");
    game.tap(kEnterButton);
    game.expectToast(errmsg(SystemError::ServerMaintenance));
    game.waitFor(kEnterButton);
    EXPECT_FALSE(session().isConnected());

    // The restart makes the client log in afresh and take the new answer. This time the token is
    // genuine and the server id 999 is what gets refused.
    game.restart();
    answerLogin(game.server().tokenFor("veteran", signTime), 999);
    logIn(game);
    game.tap(kEnterButton);
    game.expectToast(errmsg(HttpResultCode::errorSid));
    game.waitFor(kEnterButton);

    // The made-up answer was used up by the login before, so this one receives the ordinary server
    // list and gets in.
    game.restart();
    logIn(game);
    game.tap(kEnterButton);
    EXPECT_TRUE(entered(game));
}

TEST(Login, TheLoadingPopupCountsEachReplyAndCompletesOnceOnTheLast) {
    Game game;
    static int completions = 0;
    // The pop-up expects 60 replies. One of 60 is 1.67%, shown as 2%, and 30 of 60 is 50%. The
    // test sends 62 so that the two beyond the last would reveal a second completion.
    viewMgr().showUI(pop_load_data, {60, [] { ++completions; }});
    const auto count = [] { model<LoginModel>().EVENT_LOAD_NUM.fire({"BagCtrl", "M_Bag.getBagInfo"}); };
    count();
    game.expectText("pop_load_data/txtPercent", "2%");
    for (int reply = 2; reply <= 30; ++reply) count();
    game.expectText("pop_load_data/txtPercent", "50%");
    for (int reply = 31; reply <= 62; ++reply) count();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(game.isShown(pop_load_data));
}

TEST(Login, AStoppedServerShowsItsNoteAndRenewsTheTokenUnlessStopsAreIgnored) {
    // Both rounds get the same answer, a server with status 3 and a note. With stops ignored the
    // client enters anyway; otherwise it shows the note, renews the token and sends no login to
    // the game server.
    for (const bool ignored : {false, true}) {
        Game game({.settings = {fmt::format("IGNORE_SERVER_STOP={}", ignored)}});
        std::int64_t signTime = 0;
        game.server().run([&signTime] { signTime = standin::now(); });
        game.server().answerHttp("login", {200, fmt::format(R"({{"errorCode": 61440, "data": {{"token": "{}",
            "time": {}, "serverList": [{{"sid": {}, "show_id": 35, "status": 3, "extra": "今夜维护",
            "addr": "127.0.0.1", "port": {}}}]}}}})",
                                                            game.server().tokenFor("veteran", signTime), signTime,
                                                            standin::kHomeServerId, game.server().gamePort())});
        game.server().player("veteran");
        logIn(game);
        game.tap(kEnterButton);
        if (ignored) {
            EXPECT_TRUE(entered(game));
            continue;
        }
        game.expectToast("今夜维护");
        game.waitFor(kEnterButton);
        EXPECT_EQ(game.server().receivedHttp("getServerList").size(), 1u);
        EXPECT_TRUE(game.server().received(M_Auth::login).empty());
    }
}

TEST(Login, AnAreaThatArrivesLateDoesNotFillAnotherTab) {
    Game game;
    logIn(game);
    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@即将开启");
    // Asks for area 1 directly while the tab of coming servers is open, as if its answer had been
    // slow. The answer must not replace the list on screen, so 30区, which belongs to area 1, may
    // not appear.
    ctrl<LoginCtrl>().httpRequestChangeAreaForSerLs(1);
    game.wait(0.2);
    EXPECT_THAT(game.textOf("pop_server/ListView_2"),
                testing::AllOf(HasSubstr("6月6日11时30分"), Not(HasSubstr("30区"))));
}

TEST(Login, AComingServerSaysWhenItOpensAndCannotBeChosen) {
    Game game;
    logIn(game);
    // Kept from before the attempt, because the selection must be the same after tapping a server
    // that cannot be chosen yet.
    const std::string chosen = game.textOf("sys_login/pnl_cs");
    game.tap("sys_login/btnSwitchover");
    game.tap("pop_server/@即将开启");
    game.tap("pop_server/ListView_2/pnl_model4#1");
    game.expectToast("将于6月6日11时30分开启");
    EXPECT_TRUE(game.isShown("pop_server"));
    game.tapOutside();
    game.waitForGone("pop_server");
    EXPECT_EQ(game.textOf("sys_login/pnl_cs"), chosen);
}

TEST(Login, TheOlderServerListGoesByDistrictsOfServerIds) {
    Game game;
    // Ids and shown numbers differ on purpose: 1002 and 1001 fall under the tab 1000-1998区 but
    // read 2区 and 1区, while id 5 falls under 001-999区 and reads 3区. The answer names no last
    // server, so that part of the pop-up stays hidden.
    game.server().answerHttp("login", {200, R"({"errorCode": 61440, "data": {"token": "t", "serverList": [
        {"sid": 1002, "show_id": 2, "name": "夜闭", "status": 1, "allowstatus": 1},
        {"sid": 1001, "show_id": 1, "name": "早开", "status": 2},
        {"sid": 5, "show_id": 3, "name": "旧服", "status": 4}],
        "roleInfoList": [{"sid": 5, "show_id": 3, "name": "旧服", "nickname": "云中客", "level": 50}]}})"});
    logIn(game);
    game.waitFor("sys_login/btnSwitchover");
    // Opened directly, since the switch button of the login screen leads to pop_server in the
    // other tests.
    viewMgr().showUI(pop_server_old);
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_server_old/LastLoginServer"));
    EXPECT_EQ(game.textOf("pop_server_old/listTabs"), "我的角色\n1000-1998区\n001-999区");
    EXPECT_EQ(game.textOf("pop_server_old/listServers"), "2区 夜闭\n1区 早开");

    // This server carries allowstatus 1, and tapping it gives the maintenance toast while the
    // pop-up stays open for the next steps.
    game.tap("pop_server_old/btnServer1@夜闭");
    game.expectToast("系统玩命维护中…\n24:00—6:00");
    game.tap("pop_server_old/@我的角色");
    game.expectText("pop_server_old/listServers", "云中客 50级");
    game.tap("pop_server_old/@001-999区");
    game.tap("pop_server_old/btnServer1@旧服");
    game.waitForGone("pop_server_old");
    game.expectText("sys_login/txtAreaSer", "3区");
}

TEST(Login, ANewAccountSeesTheMovieAndEntersOnceItsRoleIsMade) {
    Game game;
    logIn(game, "newcomer");
    game.tap(kEnterButton);
    game.tap("sys_login/txtSkip");
    game.awaitReplies();
    std::vector<std::int64_t> records;
    for (const auto& record : game.server().received(M_Record::noRoleGuideRecord)) records.push_back(record.id);
    // A superset match accepts further records and any order, so the test does not depend on what
    // else is recorded.
    EXPECT_THAT(records, testing::IsSupersetOf({3, 2})) << "the first loading and the skipped movie";
    // Loading the role's data must wait until a role exists, so none of these requests may have
    // gone out yet.
    EXPECT_EQ(game.server().count(M_Number::getNumberInfo), 0u);

    ctrl<LoginCtrl>().createRole(LoginConst::FMALE);
    EXPECT_TRUE(entered(game));
    EXPECT_EQ(game.server().player("newcomer").gender(), 2);
}

TEST(Login, AnOutdatedClientRestartsAndTheTestHostTakesAPlatformAndServer) {
    Game game({.settings = {"HOST_TYPE=OUTWEB_TEST"}});
    game.waitFor(sys_login);
    const std::string channel = files().dataDir() + "server/";
    // The patch is published after the client has started, so the client finds out that it is
    // outdated only when it logs in.
    game.server().run([&] { service<standin::Content>().channelFolder = channel; });
    addPatch(channel, 2, {{"res/new.txt", "new"}});
    logIn(game);
    game.expectText("pop_one_btn", "发现新版本,需要重新登录");
    game.tap("pop_one_btn/@确 定");
    // Counts the first start and the one just confirmed. The update then adds another start, which
    // is why the step log below holds three entries of "1/".
    EXPECT_EQ(game.client().bootCount(), 2);
    game.expectText("sys_login", "1.4.2");

    // On this host the account field takes three parts separated by spaces, which arrive in the
    // login request as uid 7's owner "veteran", pid 7 and sid 1003.
    logIn(game, "veteran 7 1003");
    game.tap(kEnterButton);
    ASSERT_TRUE(entered(game));
    const M_Auth::LoginRequest login = game.server().received(M_Auth::login).back();
    EXPECT_EQ(fmt::format("{} {} {}", *login.uid, login.pid, login.sid), "veteran 7 1003");

    std::vector<std::string> steps;
    for (const auto& call : game.server().receivedHttp("clientStepLog")) {
        steps.push_back(call.field("stepFlag") + "/" + call.field("sid"));
    }
    EXPECT_THAT(steps, ElementsAre("1/", "1/", "1/", "6/1003")) << "the update starts the client once more";
}

// Records what the client asks of the SDK and answers nothing by itself, so the test has to
// deliver the outcome of a login through LoginCtrl.
class FakeSdk : public Sdk {
public:
    int getCurrChannel() override { return 59; }
    int getLogicChannel() override { return 4; }
    std::string getAppName() override { return {}; }
    void submitExtraData(const SdkRoleData& role) override { submitted.push_back(role); }
    bool isShowExitDialog() override { return true; }
    void exit() override { ++exits; }
    void login() override { ++logins; }

    std::vector<SdkRoleData> submitted;
    int exits = 0;
    int logins = 0;
};

TEST(Login, WithTheSdkOnlyAnAcceptedReplyCountsAsALogin) {
    // Declared before the game, which only borrows it, so that it is destroyed after the game and
    // stays valid while the client shuts down.
    FakeSdk bridge;
    Game game({.device = {.platform = Platform::Android},
               .settings = {"USE_SDK=true"},
               .prepare = [&](Services& machine) { machine.lend<Sdk>(bridge); }});
    game.waitFor("sys_login/sdkview");
    viewMgr().closePopView();
    EXPECT_EQ(bridge.logins, 1) << "as soon as the login screen opens";
    game.tap("sys_login/sdkview");
    game.waitUntil([&] { return bridge.logins == 2; });
    EXPECT_EQ(bridge.logins, 2);
    std::string log;
    logger().setConsole([&log](auto, std::string_view line) { log += line; });
    // The refusal carries an account name. The client must not take it over: the SDK view stays
    // and the name in the model remains empty.
    game.server().answerHttp("login", {200, R"({"errorCode": 61702, "data": {"accountName": "intruder"}})"});
    ctrl<LoginCtrl>().sdkLogin({{"uid", "veteran"}, {"ticket", "sdk-ticket"}});
    game.wait(0.2);
    logger().setConsole({});
    EXPECT_TRUE(game.isShown("sys_login/sdkview"));
    EXPECT_EQ(model<LoginModel>().getAccountName(), "");
    // The failed call has to be logged, but without the ticket that was sent with it.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("http post error"), Not(HasSubstr("sdk-ticket"))));

    ctrl<LoginCtrl>().sdkLoginSuc();
    game.tap(kEnterButton);
    ASSERT_TRUE(entered(game));
    EXPECT_EQ(game.server().receivedHttp("bootLog").at(0).field("pid"), "59");
    ASSERT_EQ(bridge.submitted.size(), 1u);
    EXPECT_EQ(bridge.submitted[0].dataType, SdkRoleData::Occasion::Login);

    // The SDK says that it shows an exit dialog of its own, so the client hands the exit over and
    // does not open pop_exit_game.
    ctrl<GameCtrl>().exitGameTips();
    EXPECT_EQ(bridge.exits, 1);
    EXPECT_FALSE(game.isShown("pop_exit_game"));
}

TEST(Login, ADesktopHasNoSdkWhateverTheSettingsSay) {
    Game game({.settings = {"USE_SDK=true"}});
    logIn(game);
    ASSERT_TRUE(game.waitFor(kEnterButton).isVisible());
    // The setting is overridden on this platform, and the login call tells the account service so
    // with noSdkLogin.
    EXPECT_FALSE(globalSettings().USE_SDK);
    EXPECT_FALSE(game.isShown("sys_login/sdkview"));
    EXPECT_EQ(game.server().receivedHttp("login").back().field("noSdkLogin"), "1");
}

TEST(Login, SwitchingAccountRebootsAndTheBackKeyAsksBeforeLeaving) {
    Game game;
    game.waitFor(sys_login);
    viewMgr().closePopView();
    game.tap("sys_login/btnSwitchAccount");
    EXPECT_EQ(game.client().bootCount(), 2);

    game.waitFor(sys_login);
    game.pressBack();
    // A second press must not stack another dialog: one cancel is enough to clear the screen.
    game.pressBack();
    game.tap("pop_exit_game/@取  消");
    EXPECT_FALSE(game.isShown("pop_exit_game"));
    EXPECT_TRUE(game.client().isRunning());
    game.pressBack();
    game.tap("pop_exit_game/@确  定");
    EXPECT_FALSE(game.client().isRunning());
}

// What a program's first game read of the tables, its later games take as it was made, on the client's side and on the
// server's, rather than reading every table anew for every test.
TEST(Login, TheNextGameOfAProgramTakesTheTablesThatTheLastOneRead) {
    // The game is local to the lambda and gone when it returns, so the second call really is a
    // later game. Comparing addresses of the first row shows that the same table is used, where
    // equal contents could also come from reading it again.
    const auto tablesRead = [] {
        Game game;
        game.enter("veteran");
        const GoodsRow* client = &config<GoodsRow>().front();
        const GoodsRow* server = nullptr;
        game.serve([&server] { server = &config<GoodsRow>().front(); });
        return std::pair{client, server};
    };
    const auto [client, server] = tablesRead();
    EXPECT_EQ(client, server);
    EXPECT_EQ(tablesRead(), std::pair(client, server));
}

}  // namespace
}  // namespace cloudstep
