#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <list>
#include <stdexcept>

#include "app/client.h"
#include "engine/widgets/scroll_view.h"
#include "game/account/login/net_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/goods/bag_const.h"
#include "game/base/res_type.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_model.h"
#include "game/social/friend/friend_model.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "net/net_msg.h"
#include "net/net_proto.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/bag.h"
#include "pb/errors/system.h"
#include "pb/mall.h"
#include "pb/number.h"
#include "pb/relation.h"
#include "pb/zwg.h"
#include "runtime/config.h"
#include "runtime/day_turn.h"
#include "runtime/model_base.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/guild_redpacket.h"
#include "standin/features/guild_token.h"
#include "standin/features/number.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"
#include "standin/registry.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "support/game/wire.h"
#include "support/unit/faults.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

constexpr NumberType kCounter = NumberType::NUM_QDLF;
constexpr GoodsId kStaminaPill{112001};
constexpr std::string_view kPillRow = "sys_shop_hall/pnlTiao@体力丹";

class Connection : public testing::Test {
protected:
    // Opens the mall and chooses one stamina pill, by taps; the purchase waits for its button.
    void choosePillInTheMall() {
        game.tap("win_botton/btnJishi");
        game.tap("sys_shop_hall/btn3");
        game.tap(std::string(kPillRow) + "/btnBuy");
    }

    // Taps the purchase, whose link breaks as it is carried out: the client reconnects at once, as it does, and the
    // answer to its reconnection comes seconds later, the purchase to be sent again after it.
    void buyAcrossACut() {
        server.cutDuring(M_Mall::buyGoods);
        server.delay(M_Auth::reconnect, 5);
        game.tap("pop_good_buy/btnSure");
        ASSERT_TRUE(game.waitUntil([this] { return server.count(M_Auth::reconnect) == 1; }));
    }

    static void buyOne(Callback<> onBought = {}) {
        ctrl<NumberCtrl>().buyNumber({.numberType = kCounter, .amount = 1}, std::move(onBought));
    }
    static Amount purchases() { return model<NumberModel>().getCanBuyNumber(kCounter); }
    static Amount yuanbao() { return model<RoleModel>().getResNum(ResType::YUANBAO); }

    // The client has taken push 100 and the server's next is 102: 101 is lost for good.
    void loseAPushForGood() {
        session().reset();
        server.setLastPushId(player, 99);
        server.run([&] { standin::addTries(player, kCounter, 1); });
        game.wait(0.1);
        server.setLastPushId(player, 101);
    }

    // The player's account has a role on every other server too, each of which has logged in and left, so that the
    // account's roles keep together what a few roles keep.
    void rolesOnEveryOtherServer() {
        for (std::int64_t serverId = standin::kFirstServerId; serverId < standin::kHomeServerId; ++serverId) {
            if (serverId != standin::kStoppedServerId) const Wire role(server, "veteran", serverId);
        }
    }

    // Other players, each with a new role on the player's server, who talk over links of their own.
    std::vector<Wire> passersBy(int count) {
        std::vector<Wire> wires;
        for (int n = 0; n < count; ++n) {
            Wire& wire = wires.emplace_back(server, fmt::format("passer{}", n));
            EXPECT_TRUE(wire.ask(M_Auth::createRole, {.gender = 1}).has_value());
        }
        return wires;
    }

    // Each says a world line, all of them within one poll of the server, which then serves them.
    void eachSays(std::vector<Wire>& wires, int round) {
        const size_t said = server.count(M_Chat::sendMessage);
        for (size_t n = 0; n < wires.size(); ++n) {
            wires[n].send(M_Chat::sendMessage, {.messageType = ChatConst::Channel::WORLD,
                                                .content = fmt::format("第{}轮，道友{}路过", round, n)});
        }
        ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Chat::sendMessage) == said + wires.size(); }));
    }

    // Every push made to the player has been applied, in order, or else the client was told to log in anew.
    void expectEveryPushApplied() {
        EXPECT_TRUE(game.waitUntil([&] {
            return service<NetMsg>().lastPushId() == standin::Server::lastPushId(player) && !viewMgr().isRequestShown();
        })) << "applied up to "
            << service<NetMsg>().lastPushId().value_or(-1) << " of " << standin::Server::lastPushId(player);
        EXPECT_FALSE(game.isShown("pop_reconnect"));
    }

    // Another role of the player's server, under a name of its own.
    standin::Player& palNamed(const std::string& name) {
        standin::Player& pal = server.player("pal");
        server.run([&] { standin::changeRole(pal, {.nickname = name, .changeNameCount = 1}); });
        return pal;
    }

    std::vector<standin::Player*> strangersAround(int count) {
        std::vector<standin::Player*> strangers;
        for (int n = 0; n < count; ++n) strangers.push_back(&server.player(fmt::format("stranger{}", n)));
        return strangers;
    }

    // Roles of the player's server who speak on the world channel, and the pace it lets each of them speak at.
    struct Crowd {
        std::vector<standin::Player*> speakers;
        double pace = 0;
    };
    Crowd crowdOfTheWorld(int count) {
        Crowd crowd;
        for (int n = 0; n < count; ++n) crowd.speakers.push_back(&server.player(fmt::format("speaker{}", n)));
        crowd.pace = server.run([&] { return chatCdOf(standin::levelOf(*crowd.speakers[0]), 0); }) + 1;
        return crowd;
    }

    // Each says that many world lines, as fast as the pace lets him.
    void crowdSays(const Crowd& crowd, int rounds) {
        for (int round = 0; round < rounds; ++round) {
            server.run([&] {
                for (size_t n = 0; n < crowd.speakers.size(); ++n) {
                    standin::speak(*crowd.speakers[n], {.messageType = ChatConst::Channel::WORLD,
                                                        .content = fmt::format("第{}轮，道友{}路过", round, n)});
                }
            });
            game.clock().advance(crowd.pace);
            game.wait(0.1);
        }
    }

    void say(standin::Player& sender, const std::string& content) {
        const RoleId self = model<RoleModel>().getRoleId();
        server.run([&] {
            standin::speak(sender, {.messageType = ChatConst::Channel::P2P, .content = content, .receiverId = self});
        });
    }

    // Each says that many private lines to the player, each a second after the last: gives the newest.
    std::string strangersSay(const std::vector<standin::Player*>& strangers, int each) {
        std::string newest;
        for (int line = 0; line < each; ++line) {
            for (size_t n = 0; n < strangers.size(); ++n) {
                newest = fmt::format("陌生人{}的第{}句", n, line);
                say(*strangers[n], newest);
            }
            game.clock().advance(1);
        }
        game.wait(0.1);
        return newest;
    }

    // The client reconnects, and everything pushed to him meanwhile that the server kept has come.
    void comeBack() {
        const size_t reconnections = server.count(M_Auth::reconnect);
        ctrl<NetCtrl>().reconnect();
        ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Auth::reconnect) == reconnections + 1; }));
        expectEveryPushApplied();
        game.awaitReplies();
    }

    // The private tab lists the peer with his red point, and his conversation shows those lines, the last of them the
    // newest, each where the player can see it: the conversation opens at its newest line, and he swipes to the older
    // ones. Gives how far below the top of the conversation's rows each stands, which scrolling does not change.
    std::vector<float> expectInConversation(const std::string& peer, const std::vector<std::string>& lines) {
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatPrivate");
        const std::string row = "pop_chat/pnlPrivateList/pnlPeerRow@" + peer;
        game.scrollUntilShown("pop_chat/pnlPrivateList", row);
        EXPECT_TRUE(game.isShown(row + "/btnChat/redDot"));
        game.tap(row + "/btnChat");
        game.expectText("pop_chat/unitChat", lines.back());
        EXPECT_TRUE(game.waitUntil([&] { return game.canTap("pop_chat/unitChat/@" + lines.back()); }, 1))
            << "the conversation opens at its newest line, " << lines.back();
        std::vector<float> depths;
        for (const std::string& line : lines) {
            const std::string text = "pop_chat/unitChat/@" + line;
            const ScrollView& list = swipeConversationTo(text);
            const Node* shown = game.find(text);
            EXPECT_TRUE(shown && game.canTap(text)) << line << " is not in sight:\n" << game.describeScreen();
            depths.push_back(shown ? list.getInnerContainer().getWorldBox().maxY() - shown->getWorldBox().center().y
                                   : std::numeric_limits<float>::quiet_NaN());
        }
        return depths;
    }

    // Swipes the open conversation towards its older lines, then back towards the newer, until the text is in sight
    // or the list goes no further.
    const ScrollView& swipeConversationTo(const std::string& text) {
        const ScrollView* list = nullptr;
        for (const auto& child : game.waitFor("pop_chat/unitChat").ownedNodes()) {
            if (!list) list = dynamic_cast<const ScrollView*>(child.get());
        }
        if (!list) throw std::logic_error("the conversation holds no list");
        const float reach = list->getWorldBox().size().height / 3;
        for (const float way : {-reach, reach}) {
            for (int swipe = 0; swipe < 10 && !game.canTap(text); ++swipe) {
                const Vec2 before = list->getContentOffset();
                game.drag("pop_chat/unitChat", {0, way});
                game.wait(0.5);
                if (list->getContentOffset().distance(before) < 1) break;
            }
        }
        return *list;
    }

    // How many lines of the private list are that sender's with those words.
    static int linesSaidBy(const standin::Player& sender, const std::string& content) {
        return static_cast<int>(std::ranges::count_if(
            model<ChatModel>().getMsgByChannel(ChatConst::Channel::P2P), [&](const ChatMsg& line) {
                return line.senderRoleId.has() && line.senderRoleId->value() == sender.roleId() &&
                       *line.content == content;
            }));
    }

    Game game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
};

TEST_F(Connection, ALinkCutDuringAPurchaseIsMendedSilentlyAndBuysOnce) {
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    server.cutDuring(M_Mall::buyGoods);
    game.tap("pop_good_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money - 20);
    game.expectText(kPillRow, "今日可购买34次");
    EXPECT_FALSE(viewMgr().isRequestShown());
}

// Meanwhile another account sends the world 40 voice lines with file ids of 50 KB: the purchase sent again is
// answered as it was, and the stand-in took none of those lines.
TEST_F(Connection, APurchaseSentAgainWhileAnotherAccountFloodsTheWorldBuysOnce) {
    standin::Player& other = server.player("veteran2");
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    buyAcrossACut();
    int refused = 0;
    server.run([&] {
        for (std::uint32_t said = 1; said <= 40; ++said) {
            // Of letters that no compression shortens.
            std::string fileId;
            for (std::uint32_t state = 2654435761u * said; fileId.size() < 50000;) {
                state = state * 1664525u + 1013904223u;
                fileId += static_cast<char>('a' + (state >> 24) % 26);
            }
            const M_Chat::Line voice{
                .messageType = ChatConst::Channel::WORLD, .content = "", .fileId = fileId, .recordTime = 15};
            try {
                standin::speak(other, voice);
            } catch (const standin::Refusal&) {
                ++refused;
            }
        }
    });
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(refused, 40);
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money - 20);
    game.expectText(kPillRow, "今日可购买34次");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
}

// Meanwhile the client asks for more than the server keeps of its answers: the purchase sent again is refused as one
// whose answer did not come in time, and the bag and the row show the one purchase that was made.
TEST_F(Connection, APurchaseSentAgainWhoseAnswerIsForgottenIsRefusedAndBuysOnce) {
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    buyAcrossACut();
    for (int asked = 0; asked < 1100; ++asked) ctrl<ChatCtrl>().getRecentMsg(ChatConst::Channel::WORLD);
    game.expectToast("请求超时");
    game.expectText(kPillRow, "今日可购买34次");
    // Its pushes, lost with the link, are asked for and come.
    EXPECT_TRUE(game.waitUntil([&] { return model<BagModel>().getGoodsCountById(kStaminaPill) == pills + 1; }));
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_EQ(yuanbao(), money - 20);
    EXPECT_FALSE(game.isShown("pop_tips_goods"));
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_TRUE(game.waitUntil([] { return !viewMgr().isRequestShown(); }));
}

// The account has a role on every server, and 90 other players each say a world line while the purchase's answer and
// then the answer to the reconnection are on their way, and again 31 s later: every push is applied, and the purchase
// is made once.
TEST_F(Connection, APurchaseCutOffWhileTheWorldTalksAppliesEveryPushAndBuysOnce) {
    rolesOnEveryOtherServer();
    std::vector<Wire> others = passersBy(90);
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    server.cutDuring(M_Mall::buyGoods);
    server.delay(M_Auth::reconnect, 40);
    game.tap("pop_good_buy/btnSure");
    ASSERT_TRUE(game.waitUntil([this] { return server.count(M_Auth::reconnect) == 1; }));
    for (int round = 1; round <= 2; ++round) {
        eachSays(others, round);
        game.wait(31);
    }
    dismissRewards(game, "pop_tips_goods");
    expectEveryPushApplied();
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money - 20);
}

// 1,100 other players each say a world line while the purchase's answer is on its way, more than a role keeps: the
// client applies every push, or, where the stand-in can no longer give them all, it is told to start anew; never a gap
// that nobody fills. The purchase is made once either way.
TEST_F(Connection, APurchaseCutOffWhileAThousandPlayersTalkLeavesNoGapUnfilled) {
    std::vector<Wire> others = passersBy(1100);
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    buyAcrossACut();
    eachSays(others, 1);
    const auto applied = [&] {
        return service<NetMsg>().lastPushId() == standin::Server::lastPushId(player) && session().pendingCount() == 0;
    };
    ASSERT_TRUE(game.waitUntil([&] { return applied() || game.isShown("pop_reconnect"); }, 60))
        << "applied up to " << service<NetMsg>().lastPushId().value_or(-1) << " of "
        << standin::Server::lastPushId(player);
    fmt::print("{} lines said: {}\n", others.size(),
               game.isShown("pop_reconnect") ? "the client is told to start anew" : "every push applied");
    if (game.isShown("pop_reconnect")) {
        game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试");
        game.tap("pop_reconnect/@确  定");
        game.enter("veteran");
    } else {
        dismissRewards(game, "pop_tips_goods");
    }
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money - 20);
}

// His link is down while they say two lines each, 31 s apart: once he is back, every line that he missed is applied.
TEST_F(Connection, APlayerAwayWhileTheWorldTalksHearsEveryLineOnceBack) {
    rolesOnEveryOtherServer();
    std::vector<Wire> others = passersBy(90);
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();
    for (int round = 1; round <= 2; ++round) {
        eachSays(others, round);
        game.wait(31);
    }
    ctrl<NetCtrl>().reconnect();
    expectEveryPushApplied();
}

// The network loses all on the way for some 35 s, long enough for the two quiet reconnections to fail and the retry
// dialog to ask. Meanwhile a friend writes, a line is said to the quiet world, the server grants a pill and the store's
// payment of a recharge comes in: the server sent each on the link that it still took for up. Once 重 试 has brought
// the player back, all of them show, though nobody says or gives anything more.
TEST_F(Connection, WhatCameWhileTheNetworkWasLostShowsOnceBackWithoutALaterPush) {
    constexpr int kSixYuan = 1;
    standin::Player& other = server.player("veteran2");
    const RoleId self = model<RoleModel>().getRoleId();
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    const Amount charges = model<RechargeModel>().getChargeCountById(kSixYuan);
    game.awaitReplies();
    server.setCutOff(true);
    server.run([&] {
        standin::speak(other, {.messageType = ChatConst::Channel::P2P, .content = "道友别来无恙", .receiverId = self});
        standin::speak(other, {.messageType = ChatConst::Channel::WORLD, .content = "云海今夜有雨"});
        standin::grant(player, {{kStaminaPill, 1}});
        standin::deliverCharge(player, kSixYuan);
    });
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 40);
    server.setCutOff(false);
    game.tap("pop_reconnect/@重 试");
    game.awaitReplies();
    game.wait(1);

    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money + 120);
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kSixYuan), charges + 1);
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "云海今夜有雨");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", "道友别来无恙");
    EXPECT_EQ(service<NetMsg>().lastPushId(), standin::Server::lastPushId(player));
    EXPECT_EQ(game.client().bootCount(), 1);
}

// The link loses a private line and a pill, and then the asking for what it lost meets a mishap of its own: its answer
// is lost, a second loss comes while it is answered, or the friend writes again while it is on its way. Each line and
// each pill comes once, with no push missing and no new login.
TEST_F(Connection, WhatALinkLostComesOnceWhateverBefallsTheAskingForIt) {
    standin::Player& other = server.player("veteran2");
    const RoleId self = model<RoleModel>().getRoleId();
    int said = 0;
    std::vector<std::string> lines;
    const auto writeAndGrant = [&] {
        lines.push_back(fmt::format("道友第{}问", ++said));
        server.run([&] {
            standin::speak(other,
                           {.messageType = ChatConst::Channel::P2P, .content = lines.back(), .receiverId = self});
            standin::grant(player, {{kStaminaPill, 1}});
        });
    };
    // The network loses what either end sends meanwhile; once it is back, the client takes a new link.
    const auto loseAWhile = [&] {
        server.setCutOff(true);
        writeAndGrant();
        game.wait(1);
        server.setCutOff(false);
        ctrl<NetCtrl>().reconnect();
    };
    const auto untilAsked = [&] {
        ASSERT_TRUE(game.waitUntil([&, asked = server.count(M_Auth::reqMissingPush)] {
            return server.count(M_Auth::reqMissingPush) > asked;
        }));
    };
    const struct {
        const char* what;
        std::function<void()> befall;
    } mishaps[] = {
        {"its answer lost",
         [&] {
             server.drop(M_Auth::reqMissingPush);
             loseAWhile();
         }},
        {"a second loss while it is answered",
         [&] {
             server.delay(M_Auth::reqMissingPush, 2);
             loseAWhile();
             untilAsked();
             loseAWhile();
         }},
        {"a line while it is on its way",
         [&] {
             server.delay(M_Auth::reqMissingPush, 1);
             loseAWhile();
             untilAsked();
             writeAndGrant();
         }},
    };
    game.awaitReplies();
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(mishap.what);
        const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
        const int before = said;
        mishap.befall();
        game.wait(8);
        game.awaitReplies();

        EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + (said - before));
        const std::vector<ChatMsg> shown = model<ChatModel>().getPrivateMsgOf({});
        for (const std::string& line : lines) {
            EXPECT_EQ(std::ranges::count(shown, line, [](const ChatMsg& msg) { return *msg.content; }), 1) << line;
        }
        EXPECT_EQ(service<NetMsg>().lastPushId(), standin::Server::lastPushId(player));
        EXPECT_FALSE(game.isShown("pop_reconnect"));
    }
    EXPECT_EQ(game.client().bootCount(), 1);
}

// More players than a role's kept pushes say a world line each within one poll, to the player on a live link.
TEST_F(Connection, ABurstOfLinesOnALiveLinkIsAppliedWhole) {
    rolesOnEveryOtherServer();
    std::vector<Wire> others = passersBy(131);
    game.awaitReplies();
    // A line first, by which the client's numbering of the pushes starts.
    std::vector<Wire> first;
    first.push_back(std::move(others.back()));
    others.pop_back();
    eachSays(first, 0);
    expectEveryPushApplied();
    eachSays(others, 1);
    expectEveryPushApplied();
}

// While he plays, 24 other players of his server flood him in bursts, each within every pace: a friend request, world
// and horn lines, and twenty private lines a burst, as many bytes as a line holds; his link is down for two bursts,
// more lines than a role keeps of its pushes. He keeps his session and his link, a grant of his own arrives, and he
// finds the newest private line in chat.
TEST_F(Connection, APlayerFloodedByManyWhileHePlaysKeepsHisSessionAndHisOwnPushes) {
    using namespace ChatConst;
    constexpr int kSenders = 24;
    constexpr int kBursts = 5;
    constexpr int kPrivateEachBurst = 20;
    const std::vector<std::int64_t> hornCost = commonConfig<std::vector<std::int64_t>>("hornCost");
    std::vector<std::string> names;
    for (int n = 0; n < kSenders; ++n) names.push_back(fmt::format("flooder{}", n));
    server.run([&] {
        for (const std::string& name : names) {
            standin::grant(server.player(name), {{GoodsId(hornCost.at(0)), kBursts * hornCost.at(1)}});
        }
    });
    const double pace = server.run([&] { return chatCdOf(standin::levelOf(server.player(names[0])), 0); }) + 1;
    std::list<Wire> senders;
    for (const std::string& name : names) senders.emplace_back(server, name);
    const RoleId self = model<RoleModel>().getRoleId();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    game.awaitReplies();

    int said = 0;
    std::string newest;
    const auto accepted = [&](Wire& sender, const M_Chat::Line& line) {
        EXPECT_EQ(sender.answer(M_Chat::sendMessage, line), SystemError::success) << *line.content;
        sender.read();
    };
    for (int burst = 0; burst < kBursts; ++burst) {
        for (Wire& sender : senders) {
            if (burst == 0) {
                EXPECT_EQ(sender.answer(M_Relation::applicationFriend, {.roleId = self}), SystemError::success);
            }
            accepted(sender, {.messageType = Channel::WORLD, .content = fmt::format("第{}阵，世界{}", burst, said++)});
            accepted(sender, {.messageType = Channel::HORN, .content = fmt::format("{}:号角", said++)});
            for (int line = 0; line < kPrivateEachBurst; ++line) {
                newest = fmt::format("{}:{}", said++, std::string(MAX_UTF8_STR - 8, 'x'));
                accepted(sender, {.messageType = Channel::P2P, .content = newest, .receiverId = self});
            }
        }
        newest = fmt::format("第{}阵最后一句", burst);
        accepted(senders.back(), {.messageType = Channel::P2P, .content = newest, .receiverId = self});
        // He plays between the bursts, and is away for two of them.
        if (burst == 1) {
            game.tap("chat_btn_layer/pnlChat");
            game.tap("pop_chat/chatPrivate");
            game.tap("pop_chat/btnClose");
            game.waitForGone("pop_chat");
            ctrl<NetCtrl>().disconnect();
        } else if (burst == 3) {
            ctrl<NetCtrl>().reconnect();
            ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Auth::reconnect) == 1; }));
        } else if (burst == 4) {
            game.tap("sys_main/btnBaoGuo");
            game.tap("sys_bag_view/btnClose");
        }
        game.wait(pace);
    }
    server.run([&] { standin::grant(player, {{kStaminaPill, 3}}); });
    EXPECT_TRUE(game.waitUntil([&] { return model<BagModel>().getGoodsCountById(kStaminaPill) == pills + 3; }))
        << model<BagModel>().getGoodsCountById(kStaminaPill) - pills << " of 3 pills";
    expectEveryPushApplied();

    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", newest);
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    EXPECT_EQ(service<NetMsg>().lastPushId(), standin::Server::lastPushId(player));
    EXPECT_EQ(game.client().bootCount(), 1);
    fmt::print("{} senders said {} lines in {} bursts; the client applied pushes up to {} of {}\n", kSenders, said,
               kBursts, service<NetMsg>().lastPushId().value_or(-1), standin::Server::lastPushId(player));
}

// A line said to the player alone while his link is down, then two world lines from each of 60 accounts of his server,
// within the world's pace: once back, he finds it in his conversation, with the bubble of a private line.
TEST_F(Connection, APrivateLineSaidWhileHisLinkIsDownIsHisAfterAWorldsLines) {
    using namespace ChatConst;
    const RoleId self = model<RoleModel>().getRoleId();
    standin::Player& pal = palNamed("云游子");
    const Crowd crowd = crowdOfTheWorld(60);
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();

    const std::string toHim = "道友，明日卯时同去论道";
    server.run([&] { standin::speak(pal, {.messageType = Channel::P2P, .content = toHim, .receiverId = self}); });
    crowdSays(crowd, 2);
    comeBack();
    game.waitFor("pop_guild_red_pao/pnlPao7");
    expectInConversation("云游子", {toHim});
}

// While he is away, a line from a pal he has written to, and then one line from each of more strangers than lines
// wait for a link that is down: back, the pal's line shows with its red point and bubble, the strangers' giving way to
// it on the server and in the full private list alike, and the client has read his conversations again.
TEST_F(Connection, APalsLineOutlastsAHundredStrangersLinesWithItsBubble) {
    using namespace ChatConst;
    standin::Player& pal = palNamed("云游子");
    const std::vector<standin::Player*> strangers = strangersAround(110);
    server.run([&] {
        standin::speak(player,
                       {.messageType = Channel::P2P, .content = "道友近来可好", .receiverId = RoleId(pal.roleId())});
    });
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();
    const std::string toHim = "道友可愿同游云海？";
    say(pal, toHim);
    game.clock().advance(1);
    const std::string lastOfThem = strangersSay(strangers, 1);
    comeBack();
    game.waitFor("pop_guild_red_pao/pnlPao7");
    expectInConversation("云游子", {toHim});
    EXPECT_EQ(linesSaidBy(pal, toHim), 1) << "read again once";
    EXPECT_GE(server.count(M_Chat::getP2pMsgCache), 2u);
    EXPECT_EQ(model<ChatModel>().getMsgByChannel(Channel::P2P).back().content, lastOfThem);
}

// A pal's friend application, while he is away, that a line from each of 110 strangers pushes out of what waits for
// him: back,
// the client reads the applications again, whose list lights the friends' dots before any screen reads it, and the
// pal's shows on the friends screen.
TEST_F(Connection, AnApplicationThatStrangersLinesPushedOutIsReadAgain) {
    const standin::Player& palRole = palNamed("云游子");
    const std::vector<standin::Player*> strangers = strangersAround(110);
    Wire pal(server, "pal");
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();
    EXPECT_EQ(pal.answer(M_Relation::applicationFriend, {.roleId = model<RoleModel>().getRoleId()}),
              SystemError::success);
    game.clock().advance(1);
    strangersSay(strangers, 1);
    comeBack();
    EXPECT_TRUE(std::ranges::any_of(model<FriendModel>().getApplyLst(), [&](const auto& applicant) {
        return applicant.roleId == RoleId(palRole.roleId());
    }));
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.tap("sys_friend/imgBtn2");
    game.expectText("sys_friend/pnlApply", "云游子");
}

// While his link is down, a pal invites him into a palace team and a member of his alliance sends a red packet, and
// then a line from each of 110 strangers and two world lines from each of 60 accounts of his server follow: back, he
// sees each with its bubble, the invitation kept for him by the server, the packet read again with the alliance's.
TEST_F(Connection, AnInvitationAndARedPacketSentWhileHisLinkIsDownShowWithTheirBubblesAfterAFlood) {
    using namespace ChatConst;
    palNamed("云游子");
    Wire pal(server, "pal");
    ASSERT_TRUE(pal.ask(M_ZWG::createTeam, 1).has_value());
    const std::vector<standin::Player*> strangers = strangersAround(110);
    const Crowd crowd = crowdOfTheWorld(60);
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();

    EXPECT_EQ(pal.answer(M_ZWG::inviteFriend, model<RoleModel>().getRoleId().value()), SystemError::success);
    std::int64_t packet = 0;
    server.run([&] { packet = standin::memberSendsRedPacket(standin::allianceIdOf(player), 4); });
    ASSERT_NE(packet, 0);
    game.clock().advance(1);
    strangersSay(strangers, 1);
    crowdSays(crowd, 2);
    comeBack();

    game.waitFor("pop_guild_red_pao/pnlPao6");
    game.waitFor("pop_guild_red_pao/pnlPao1");
    EXPECT_TRUE(redDots().isLit(RedDotId(redDots().idOf(sys_guild_red, "imgBtn1"))))
        << "the alliance-packet tab is marked";
    game.tap("pop_guild_red_pao/pnlPao6");
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txtDes", "云游子");
    game.tap("pop_receive_invitation/btnClose");
    game.tap("pop_guild_red_pao/pnlPao1");
    game.expectText("pop_daomeng_red", "仙缘深厚，广结善缘");
    game.tap("pop_daomeng_red/btnClose");

    // A second cut brings no bubble again for what he has heard of.
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();
    game.clock().advance(1);
    comeBack();
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao1"));
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao6"));
}

// While his link is down, a member of his alliance takes a token, and two world lines from each of 60 accounts of his
// server follow: back, the halls read again bring the token's bubble, which leads to the halls.
TEST_F(Connection, ATokenHisAllianceTookWhileHisLinkWasDownShowsWithItsBubble) {
    const Crowd crowd = crowdOfTheWorld(60);
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();

    server.run([&] { standin::memberLoots(player.serverId(), standin::allianceIdOf(player)); });
    crowdSays(crowd, 2);
    comeBack();

    game.waitFor("pop_guild_red_pao/pnlPao5");
    game.tap("pop_guild_red_pao/pnlPao5");
    EXPECT_THAT(game.textOf("pop_receive_invitation/pnlTableView"), testing::HasSubstr("令符"));
    game.tap("pop_receive_invitation/@前  往");
    game.waitFor("sys_guild_token");
}

// On a link that carries 10 KB a second, another account writes the player private lines as fast as they go, and a pal
// writes him one amid them: the pal's line stays, however many of the other's go, and shows with its red point.
TEST_F(Connection, APalsLineAmidAFloodOnASlowLinkStays) {
    using namespace ChatConst;
    standin::Player& pal = palNamed("云游子");
    server.player("bo");
    Wire talker(server, "bo");
    const RoleId self = model<RoleModel>().getRoleId();
    game.awaitReplies();
    server.setLinkRate(player, 10'000);
    int said = 0;
    // As fast as one sender's lines go: 300 a second, far more than the link carries.
    const auto flood = [&](double seconds) {
        for (double spent = 0; spent < seconds; spent += 0.05) {
            for (int line = 0; line < 15; ++line) {
                talker.send(M_Chat::sendMessage,
                            {.messageType = Channel::P2P,
                             .content = fmt::format("道友第{}问：{}", said++, std::string(40, 'x')),
                             .receiverId = self});
            }
            talker.read();
            game.wait(0.05);
        }
    };
    flood(3);
    const std::string toHim = "道友，明日卯时同去论道";
    say(pal, toHim);
    flood(3);
    EXPECT_TRUE(game.waitUntil(
        [&] { return service<NetMsg>().lastPushId() == standin::Server::lastPushId(player) && server.isIdle(); }, 60));
    game.awaitReplies();
    EXPECT_EQ(server.count(M_Auth::reconnect), 0u) << "his link stayed";
    expectInConversation("云游子", {toHim});
    EXPECT_EQ(linesSaidBy(pal, toHim), 1);
}

// One stranger writes the player 60 private lines and another 100 while his private tab is open, and he reads them
// all; then his link goes down and comes back three times, the busier writing him once between, which he reads too:
// no return shows the bubble of a private line or a red point for what he read long before, and each conversation
// keeps the lines it had.
TEST_F(Connection, LinesReadLongAgoRaiseNoBubbleAcrossReturns) {
    using namespace ChatConst;
    const auto named = [&](const char* account, const char* name) -> standin::Player& {
        standin::Player& stranger = server.player(account);
        server.run([&] { standin::changeRole(stranger, {.nickname = name, .changeNameCount = 1}); });
        return stranger;
    };
    standin::Player& jia = named("jia", "甲");
    standin::Player& yi = named("yi", "乙");
    const auto saysMany = [&](standin::Player& stranger, const char* name, int lines) {
        for (int line = 0; line < lines; ++line) {
            say(stranger, fmt::format("{}第{}句", name, line));
            if (line % 10 == 9) game.clock().advance(1);
        }
    };
    const std::string rowOfJia = "pop_chat/pnlPrivateList/pnlPeerRow@甲";
    const std::string rowOfYi = "pop_chat/pnlPrivateList/pnlPeerRow@乙";
    const auto read = [&](const std::string& row) {
        game.scrollUntilShown("pop_chat/pnlPrivateList", row);
        game.tap(row + "/btnChat");
        game.tap("pop_chat/btnBack");
    };
    const auto linesWith = [](const standin::Player& peer) {
        return model<ChatModel>().getPrivateMsgById(RoleId(peer.roleId())).size();
    };
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    saysMany(jia, "甲", 60);
    saysMany(yi, "乙", 100);
    expectEveryPushApplied();
    read(rowOfJia);
    read(rowOfYi);
    game.tap("pop_chat/btnClose");
    const size_t withJia = linesWith(jia);
    const size_t withYi = linesWith(yi);
    fmt::print("{} lines with 甲 and {} with 乙 kept\n", withJia, withYi);

    for (int away = 1; away <= 3; ++away) {
        SCOPED_TRACE(away);
        game.awaitReplies();
        ctrl<NetCtrl>().disconnect();
        game.clock().advance(1);
        comeBack();
        game.wait(1);
        EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao7"));
        game.tap("chat_btn_layer/pnlChat");
        EXPECT_FALSE(game.isShown("pop_chat/chatPrivate/redDot"));
        game.tap("pop_chat/chatPrivate");
        for (const std::string& row : {rowOfJia, rowOfYi}) {
            game.scrollUntilShown("pop_chat/pnlPrivateList", row);
            EXPECT_FALSE(game.isShown(row + "/btnChat/redDot")) << row;
        }
        EXPECT_EQ(linesWith(jia), withJia);
        EXPECT_EQ(linesWith(yi), withYi);
        say(yi, fmt::format("乙又第{}句", away));
        game.wait(0.5);
        read(rowOfYi);
        game.tap("pop_chat/btnClose");
    }
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.scrollUntilShown("pop_chat/pnlPrivateList", rowOfJia);
    game.tap(rowOfJia + "/btnChat");
    game.expectText("pop_chat/unitChat", "甲第59句");
    EXPECT_EQ(linesWith(jia), withJia) << "甲's conversation keeps its lines";
    EXPECT_GE(server.count(M_Chat::getP2pMsgCache), 4u) << "his conversations were read again";
}

// Two cuts in a row: the second breaks the link as the client reads his conversations again after the first, and
// more is said to him while it is down. In each, a pal says him several lines within one second; in the first, before
// the player answers, the pal is no one of his own yet and the most waiting, so that the strangers' lines let the pal's
// oldest go, and those come back only as the conversations are read again, after the newer ones that were pushed.
// Back, every line said to him shows once, in the order said.
TEST_F(Connection, WhatIsSaidToHimAcrossTwoCutsInARowShowsOnceEach) {
    using namespace ChatConst;
    standin::Player& pal = palNamed("云游子");
    const std::vector<standin::Player*> strangers = strangersAround(25);
    game.awaitReplies();
    ctrl<NetCtrl>().disconnect();
    std::vector<std::string> said;
    const auto palSays = [&](const char* when, int lines) {
        for (int line = 1; line <= lines; ++line) {
            said.push_back(fmt::format("{}的第{}句", when, line));
            say(pal, said.back());
        }
    };
    palSays("第一次断线时", 5);
    said.push_back("道友稍候，我这就来");
    server.run([&] {
        standin::speak(player,
                       {.messageType = Channel::P2P, .content = said.back(), .receiverId = RoleId(pal.roleId())});
    });
    strangersSay(strangers, 4);
    server.cutDuring(M_Chat::getP2pMsgCache);
    server.delay(M_Auth::reconnect, 3);
    ctrl<NetCtrl>().reconnect();
    ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Auth::reconnect) == 2; }));
    palSays("第二次断线时", 3);
    strangersSay(strangers, 4);
    expectEveryPushApplied();
    game.waitFor("pop_guild_red_pao/pnlPao7");
    const std::vector<float> depths = expectInConversation("云游子", said);
    // Rows are cells that the list reuses, so their order is where they stand, the newest at the bottom.
    std::vector<std::pair<float, std::string>> shown;
    for (size_t at = 0; at < said.size(); ++at) {
        ASSERT_FALSE(std::isnan(depths[at])) << said[at];
        shown.emplace_back(depths[at], said[at]);
    }
    std::ranges::sort(shown);
    std::vector<std::string> inOrder;
    for (const auto& [height, line] : shown) inOrder.push_back(line);
    EXPECT_THAT(inOrder, testing::ElementsAreArray(said));
    for (const std::string& line : said) {
        EXPECT_EQ(linesSaidBy(line.starts_with("道友") ? player : pal, line), 1) << line;
    }
    EXPECT_EQ(game.client().bootCount(), 1);
}

// The bag's answer is lost, and the client asks for more than the stand-in keeps of its answers before it sends the
// bag's request again: the bag, which only reads, is answered again.
TEST_F(Connection, ABagWhoseAnswerWasLostIsAnsweredAgainAfterMuchElse) {
    std::string toasted;
    const size_t asked = server.count(M_Bag::getBagInfo);
    server.drop(M_Bag::getBagInfo);
    ctrl<BagCtrl>().reqGetBagInfo(BagType::BAG);
    for (int asked = 0; asked < 1100; ++asked) ctrl<ChatCtrl>().getRecentMsg(ChatConst::Channel::WORLD);
    EXPECT_TRUE(game.waitUntil([&] {
        if (const std::string shown = game.toasts(); shown.find("请求超时") != std::string::npos) toasted = shown;
        return session().pendingCount() == 0;
    }));
    EXPECT_EQ(toasted, "");
    EXPECT_EQ(server.count(M_Bag::getBagInfo), asked + 2);
}

// As when the link repeats what it carried: the purchase, its goods and its price count once, with one popup.
TEST_F(Connection, AReplyAndItsPushesThatArriveTwiceCountOnce) {
    const Amount money = yuanbao();
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    for (const Message message :
         std::initializer_list<Message>{M_Mall::buyGoods, M_Bag::onSynItems, M_Role::onSynRes}) {
        server.sendTwice(message);
    }
    game.tap("pop_good_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_tips_goods"));
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(yuanbao(), money - 20);
    game.expectText(kPillRow, "今日可购买34次");
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    EXPECT_FALSE(viewMgr().isRequestShown());
}

TEST_F(Connection, WhileTheServerStaysAwayTheDialogAsksAndARetryResumesPlay) {
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    game.tap("pop_good_buy/btnSure");
    server.setAway(true);
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 15);
    game.tap("pop_reconnect/@重 试");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    game.waitFor("pop_reconnect");

    server.setAway(false);
    game.tap("pop_reconnect/@重 试");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    game.expectText(kPillRow, "今日可购买34次");
    EXPECT_EQ(game.client().bootCount(), 1);
    game.tap("sys_shop_hall/btnClose");
    game.waitFor("sys_main");
}

TEST_F(Connection, ASkippedPushIsFetchedAgainAndAllApplyInOrderAcrossTheLargestId) {
    std::vector<Amount> seen;
    NumberModel& numbers = model<NumberModel>();
    numbers.EVENT_CHANGE_NUMBER.subscribe(
        numbers.guard([&](const NumberInfo& info) { seen.push_back(info.freeNumber); }));
    const auto grant = [&] { server.run([&] { standin::addTries(player, kCounter, 1); }); };
    session().reset();
    server.setLastPushId(player, 32765);
    grant();
    game.wait(0.1);

    server.drop(M_Number::notifyNumber);
    grant();
    grant();
    grant();
    game.wait(0.5);
    EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(server.received(M_Auth::reqMissingPush), ElementsAre(32766));
}

// The client takes the first push after a login whatever its id, so it could never notice that one missing.
TEST_F(Connection, TheFirstPushAfterALoginIsNotLostOnALiveLink) {
    game.restart();
    game.enter("veteran");
    ASSERT_FALSE(service<NetMsg>().lastPushId().has_value());
    const Amount tries = model<NumberModel>().getCurCountByType(kCounter);
    server.drop(M_Number::notifyNumber);
    server.run([&] { standin::addTries(player, kCounter, 1); });
    game.wait(0.5);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kCounter), tries + 1);
}

// The server numbers a login's pushes from 0, so those that a link lost before the first of them came are asked for
// once the session is resumed on another.
TEST_F(Connection, PushesLostWithTheLinkBeforeTheFirstCameAreFetchedAfterTheReconnection) {
    game.restart();
    game.enter("veteran");
    ASSERT_FALSE(service<NetMsg>().lastPushId().has_value());
    const Amount tries = model<NumberModel>().getCurCountByType(kCounter);
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    server.delay(M_Number::notifyNumber, 1);
    server.run([&] { standin::addTries(player, kCounter, 2); });
    game.wait(0.1);
    server.cutLink();
    ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Auth::reconnect) == 1 && session().pendingCount() == 0; }));

    server.run([&] { standin::grant(player, {{kStaminaPill, 1}}); });
    game.wait(0.5);
    EXPECT_THAT(server.received(M_Auth::reqMissingPush), ElementsAre(0));
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kCounter), tries + 2);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(service<NetMsg>().lastPushId(), standin::Server::lastPushId(player));
    EXPECT_FALSE(game.isShown("pop_reconnect"));
}

// A stopped server still takes connections, but a reconnection counts only once the server has answered on it.
TEST_F(Connection, AFrozenServerGivesTheRetryDialogAsAKilledOneDoes) {
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    server.setSilent(true);
    game.tap("pop_good_buy/btnSure");
    game.wait(10);
    EXPECT_TRUE(viewMgr().isRequestShown());
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 35);
    EXPECT_FALSE(viewMgr().isRequestShown()) << "the spinner must not cover the dialog";
    EXPECT_EQ(server.count(M_Mall::buyGoods), 0u);

    game.tap("pop_reconnect/@重 试");
    game.wait(15);
    game.waitFor("pop_reconnect");
    EXPECT_FALSE(viewMgr().isRequestShown());

    server.setSilent(false);
    game.tap("pop_reconnect/@重 试");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    EXPECT_EQ(server.count(M_Mall::buyGoods), 1u);
    game.expectText(kPillRow, "今日可购买34次");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(game.client().bootCount(), 1);
}

TEST_F(Connection, APushThatDoesNotDecodeHoldsBackNoneOfTheLaterOnes) {
    ExpectedFaults faults;
    std::vector<Amount> seen;
    NumberModel& numbers = model<NumberModel>();
    numbers.EVENT_CHANGE_NUMBER.subscribe(
        numbers.guard([&](const NumberInfo& info) { seen.push_back(info.freeNumber); }));
    const auto grant = [&] { server.run([&] { standin::addTries(player, kCounter, 1); }); };
    session().reset();
    server.setLastPushId(player, 99);
    grant();
    game.wait(0.1);

    server.sendRaw(framePush(M_Number::notifyNumber.id, 101, "\x09\x09"));
    server.setLastPushId(player, 101);
    grant();
    grant();
    grant();
    game.wait(30);
    EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7));
    EXPECT_EQ(server.count(M_Auth::reqMissingPush), 0u);
    EXPECT_TRUE(faults.mention("pushId:101"));
}

// A server that answers the asking for the missing pushes, and the first of those it sends again never arrives.
TEST_F(Connection, PushesThatTheServerCannotFillInAreAskedForSeldom) {
    session().reset();
    server.setLastPushId(player, 99);
    server.run([&] { standin::addTries(player, kCounter, 1); });
    game.wait(0.1);
    for (int sending = 0; sending < 10; ++sending) server.drop(M_Number::notifyNumber);
    server.run([&] { standin::addTries(player, kCounter, 1); });
    for (int second = 0; second < 30; ++second) {
        server.run([&] { standin::grant(player, {{kStaminaPill, 1}}); });
        game.wait(1);
    }
    const size_t askings = server.count(M_Auth::reqMissingPush);
    EXPECT_GE(askings, 3u) << "it goes on asking";
    EXPECT_LE(askings, 5u) << "each asking waits twice as long as the one before, from 3 s";
    EXPECT_THAT(server.received(M_Auth::reqMissingPush), testing::Each(100));
    EXPECT_FALSE(game.isShown("pop_reconnect"));
}

// After a reconnection the client asks for what the old link lost, and four pills are granted while the asking is on
// its way, their pushes dropped: an answer that comes late, even after the asking was sent again, brings them all; a
// refusal leaves them lost, and the player is asked to log in anew, where no later push was applied and nothing said.
TEST_F(Connection, PushesDroppedWhileTheirAskingWaitsAreGivenOrThePlayerLogsInAnew) {
    const struct {
        const char* what;
        double lateBy;
        bool refused;
    } answers[] = {{"late", 2, false}, {"later than its sending again", 5, false}, {"refused", 2, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.what);
        game.awaitReplies();
        const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
        const size_t asked = server.count(M_Auth::reqMissingPush);
        if (answer.refused) server.refuse(M_Auth::reqMissingPush, SystemError::unknown);
        server.delay(M_Auth::reqMissingPush, answer.lateBy);
        server.cutLink();
        ASSERT_TRUE(game.waitUntil([&] { return server.count(M_Auth::reqMissingPush) > asked; }));
        for (int grant = 0; grant < 4; ++grant) server.run([&] { standin::grant(player, {{kStaminaPill, 1}}); });
        game.wait(answer.lateBy + 4);
        if (answer.refused) {
            game.expectText("pop_reconnect", "游戏已断开,请重新登录游戏。");
            game.tap("pop_reconnect/@确  定");
            EXPECT_EQ(game.client().bootCount(), 2);
            game.enter("veteran");
        } else {
            game.awaitReplies();
            EXPECT_EQ(service<NetMsg>().lastPushId(), standin::Server::lastPushId(player));
            EXPECT_FALSE(game.isShown("pop_reconnect"));
        }
        EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 4);
    }
}

// The stand-in cannot give the pushes after one that it lost for good: it ends the session, and the client, whose
// reconnection is then refused, has the player start anew, where it went on asking for them.
TEST_F(Connection, AGapThatTheServerCannotFillHasThePlayerStartAnew) {
    const auto grant = [&] { server.run([&] { standin::addTries(player, kCounter, 1); }); };
    loseAPushForGood();
    grant();
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 15);
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    game.tap("pop_reconnect/@确  定");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.enter("veteran");
    const Amount tries = model<NumberModel>().getCurCountByType(kCounter);
    grant();
    EXPECT_TRUE(game.waitUntil([&] { return model<NumberModel>().getCurCountByType(kCounter) == tries + 1; }));
}

// A purchase asks for the mall's counts again, and their reply is what does not decode.
TEST_F(Connection, AReplyThatDoesNotDecodeEndsTheRequestWithTheErrorToast) {
    ExpectedFaults faults;
    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    choosePillInTheMall();
    server.run([] {
        standin::onRaw(M_Mall::reqData, [](standin::Player&, std::string_view) { return std::string("\x09\x09"); });
    });
    game.tap("pop_good_buy/btnSure");
    game.expectToast("序列化错误");
    EXPECT_FALSE(viewMgr().isRequestShown());
    EXPECT_EQ(session().pendingCount(), 0u);
    EXPECT_TRUE(faults.mention("decode proto failed: mall.reqData"));
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill), pills + 1);
    game.tap("sys_shop_hall/btnClose");
    game.waitFor("sys_main");
}

TEST_F(Connection, ShortSilenceReconnectsAndLongSilenceAsksForANewLogin) {
    server.setSilent(true);
    game.wait(22);
    server.setSilent(false);
    game.wait(12);
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    EXPECT_FALSE(game.isShown("pop_reconnect"));

    server.setSilent(true);
    game.wait(1);
    game.clock().advance(400);
    game.expectText("pop_reconnect", "游戏已断开,请重新登录游戏。", 25);
    game.tap("pop_reconnect/@确  定");
    game.waitFor("sys_login");
}

// The machine sleeps through the night, its network gone: on waking, the link has been silent all night, and the
// player is asked for a new login, as the server has long given the session up, where a reconnection was tried.
TEST_F(Connection, ANightAsleepAsksForANewLoginOnTheNewDay) {
    game.clock().advance(static_cast<double>(serverTime().getDayTime(23) - serverTime().getTime()));
    game.wait(1);
    server.setCutOff(true);
    game.clock().sleep(9 * kSecondsPerHour);
    game.expectText("pop_reconnect", "游戏已断开,请重新登录游戏。", 25);
    EXPECT_EQ(server.count(M_Auth::reconnect), 0u);
    server.setCutOff(false);
    game.tap("pop_reconnect/@确  定");
    game.waitFor("sys_login");
    game.enter("veteran");
    EXPECT_NEAR(serverTime().getTime(), game.clock().wallMs() / 1000, 1);
    EXPECT_EQ(serverTime().getTimeStr("%H"), "08");
}

// A short sleep over midnight keeps the link, and the server's clock, which ran on through it, turns the day.
TEST_F(Connection, AShortSleepOverMidnightKeepsTheLinkAndTurnsTheDay) {
    game.clock().advance(static_cast<double>(serverTime().getDayTime(24) - serverTime().getTime() - 60));
    game.wait(1);
    ModelBase listener;
    std::vector<std::int64_t> turns;
    listener.addModelEvent(dayTurn().EVENT_DAY_TURNED, [&](std::int64_t day) { turns.push_back(day); });
    const std::int64_t midnight = serverTime().getDayTime(24);
    game.clock().sleep(150);
    game.wait(30);
    EXPECT_EQ(turns, std::vector{midnight});
    EXPECT_NEAR(serverTime().getTime(), game.clock().wallMs() / 1000, 1);
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(game.client().bootCount(), 1);
}

// The player leaves the retry dialog for five minutes before 重 试: the server, which has not heard from the session
// for longer than a client waits before it logs in anew, refuses to resume it, and the player starts anew.
TEST_F(Connection, ARetryAfterMoreThanFiveMinutesDownStartsAnew) {
    server.setCutOff(true);
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 40);
    game.wait(300);
    server.setCutOff(false);
    game.tap("pop_reconnect/@重 试");
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 15);
    game.tap("pop_reconnect/@确  定");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.enter("veteran");
}

TEST_F(Connection, ARefusedReconnectionEndsInARestartAndTheRoleKeepsItsState) {
    buyOne();
    game.awaitReplies();
    server.refuse(M_Auth::reconnect, SystemError::failReConnect);
    server.cutLink();
    game.waitFor("pop_reconnect");
    buyOne();  // Its spinner must not block the dialog.
    game.tap("pop_reconnect/@确  定");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.enter("veteran");
    EXPECT_EQ(purchases(), 1);
}

TEST_F(Connection, LeavingTheRetryDialogRebootsToTheLoginAndTheNextRoleStartsClean) {
    choosePillInTheMall();
    game.tap("pop_good_buy/btnSure");
    server.setAway(true);
    game.waitFor("pop_reconnect", 15);
    game.tap("pop_reconnect/@离 开");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.waitFor("sys_login");
    server.setAway(false);

    standin::Player& newcomer = game.enter("wanderer");
    game.expectText("win_top", "1级");
    EXPECT_FALSE(game.shows("win_top", "云中客"));
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStaminaPill),
              game.server().run([&] { return standin::countOf(newcomer, kStaminaPill); }));
    const size_t before = server.count(M_Number::buyNumber);
    buyOne();
    game.awaitReplies();
    EXPECT_EQ(server.count(M_Number::buyNumber), before + 1);
    EXPECT_EQ(purchases(), 1);
}

TEST_F(Connection, AClosedWindowHearsNothingWhileTheModelStillUpdates) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    ViewBase& window = *viewMgr().showUI("pop_one_btn");
    server.delay(M_Number::notifyNumber, 0.5);
    buyOne(window.guard(count));
    window.timerAfter(0.5, count);
    window.add<Effect>(1001, true, window.guard(count)).play();
    window.close();
    game.wait(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(purchases(), 1);
}

// A long run keeps no bodies, but its closing line still says what was sent.
TEST(LongRun, TheServerCountsTheRequestsWhoseBodiesItForgets) {
    Game game({.keepsRequests = false});
    game.enter("veteran");
    for (int purchase = 0; purchase < 3; ++purchase) {
        ctrl<NumberCtrl>().buyNumber({.numberType = kCounter, .amount = 1}, {});
        game.awaitReplies();
    }
    EXPECT_EQ(game.server().count(M_Number::buyNumber), 3u);
    EXPECT_GE(game.server().count(M_Auth::login), 1u);
    EXPECT_TRUE(game.server().received(M_Number::buyNumber).empty());
}

}  // namespace
}  // namespace cloudstep
