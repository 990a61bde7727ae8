#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <map>
#include <set>

#include "engine/render/canvas.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_model.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_model.h"
#include "game/social/guild/guild_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "pb/chat.h"
#include "pb/errors/chat.h"
#include "pb/mall.h"
#include "pb/relation.h"
#include "platform/app_window.h"
#include "platform/bitmap.h"
#include "platform/native_bridge.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/registry.h"
#include "support/game/game.h"
#include "support/game/two_clients.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/frame.h"
#include "ui/icon_mgr.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

class Chat : public testing::Test {
protected:
    void SetUp() override {
        game.tap("chat_btn_layer/pnlChat");
        game.waitFor("pop_chat/unitChat");
    }
    static ChatModel& chat() { return model<ChatModel>(); }

    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(Chat, AWorldLineComesBackAndASecondWaitsForTheCooldown) {
    EXPECT_EQ(chat().getCurrentChannelId(), Channel::SYSTEM);
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "求组队打百鬼洞");
    game.type("pop_chat/editText", "诸位道友好");
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "诸位道友好");
    EXPECT_EQ(*chat().getMsgByChannel(Channel::WORLD).back().senderRoleId, model<RoleModel>().getRoleId());

    game.type("pop_chat/editText", "再说一句");
    game.tap("pop_chat/btnSend");
    game.expectToast("秒后可发言");
    EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), 1u);
}

// A client that skips the wait, as the store's own send does: the server refuses a faster world or alliance line with
// the error's text and starts no cooldown for it, and the cooldown of the line it took goes on after a relogin, as the
// history tells it. Private lines keep no pace.
TEST_F(Chat, TheServerKeepsTheWorldsAndTheAlliancesPace) {
    constexpr std::string_view kTooOften = "发言过于频繁,请稍后再试";
    const double cooldown = getChatCd(model<RoleModel>().getVipLv());
    ASSERT_GT(cooldown, 2);
    const auto seconds = [&] { return static_cast<double>(game.clock().wallMs()) / 1000; };
    const auto now = [] { return static_cast<double>(model<RoleModel>().getServerTime()); };
    const auto said = [](int channel, const std::string& text) {
        return std::ranges::count(chat().getMsgByChannel(channel), text,
                                  [](const ChatMsg& line) { return *line.content; });
    };
    // Each refusal shows the error's text once more.
    const auto refused = [&](int channel, const std::string& text) {
        const auto shown = [&] {
            const std::string toasts = game.toasts();
            size_t times = 0;
            for (size_t at = toasts.find(kTooOften); at != std::string::npos; at = toasts.find(kTooOften, at + 1)) {
                ++times;
            }
            return times;
        };
        const size_t before = shown();
        chat().sendChatMsg(channel, text);
        EXPECT_TRUE(game.waitUntil([&] { return shown() > before; }));
        game.awaitReplies();
        EXPECT_EQ(said(channel, text), 0);
    };
    constexpr int kPaced[]{Channel::WORLD, Channel::UNION};
    const std::int64_t first = model<RoleModel>().getServerTime();
    for (const int channel : kPaced) chat().sendChatMsg(channel, "第一句");
    game.awaitReplies();
    for (const int channel : kPaced) ASSERT_EQ(said(channel, "第一句"), 1) << channel;
    game.clock().advance(1);
    // Not a second before the first line's cooldown ends, here and on the server, the faster line's never counting.
    const double taken = static_cast<double>(first) + std::ceil(cooldown) + 0.5;
    for (const int channel : kPaced) {
        SCOPED_TRACE(channel);
        refused(channel, "太快一句");
        ASSERT_LT(seconds(), taken);
        EXPECT_EQ(chat().isChatCdMiddle(channel), static_cast<std::int64_t>(std::ceil(first + cooldown - now())));
    }
    game.clock().advance(taken - seconds());
    for (const int channel : kPaced) chat().sendChatMsg(channel, "第二句");
    game.awaitReplies();
    for (const int channel : kPaced) EXPECT_EQ(said(channel, "第二句"), 1) << channel;
    const std::int64_t lastTaken = model<RoleModel>().getServerTime();
    game.serve([&] {
        for (const char* line : {"道友", "在否"}) {
            standin::speak(player, {.messageType = Channel::P2P, .content = line, .receiverId = RoleId(900001)});
        }
    });

    game.restart();
    game.enter("veteran");
    for (const int channel : kPaced) {
        SCOPED_TRACE(channel);
        ASSERT_LT(seconds(), static_cast<double>(lastTaken) + cooldown);
        EXPECT_EQ(chat().isChatCdMiddle(channel), static_cast<std::int64_t>(std::ceil(lastTaken + cooldown - now())));
        refused(channel, "重登后一句");
    }
}

// The client's clock of the server is set from the start time that the role's detail gives in whole seconds, and so
// lags the server's by what they leave out: a line typed as the countdown ends is taken whichever second the server
// stamped the last one with.
TEST_F(Chat, ALineSentAsItsCountdownEndsIsTaken) {
    const auto serverMs = [&] { return game.server().run([] { return serverTime().getMilliTime(); }); };
    const auto toPhase = [&](std::int64_t ms) {
        game.clock().advance(static_cast<double>((ms - serverMs() % 1000 + 1000) % 1000) / 1000);
    };
    // The detail comes late in a second of the server's, as at a login then.
    toPhase(700);
    ctrl<RoleCtrl>().getDetailInfo({}, {});
    game.awaitReplies();
    game.tap("pop_chat/chatWorld");
    // The first line reaches the server early in its second, which the client's clock still counts as the one before.
    toPhase(50);
    chat().sendChatMsg(Channel::WORLD, "第一句");
    game.expectText("pop_chat/unitChat", "第一句");
    game.type("pop_chat/editText", "第二句");
    ASSERT_TRUE(game.waitUntil([] { return !chat().isChatCdMiddle(Channel::WORLD); }, 120));
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "第二句");
    EXPECT_EQ(game.toasts().find("发言过于频繁"), std::string::npos) << game.toasts();
}

// The client on a desktop's window, as the shell runs it: input handed over as the window gives it, between frames
// that keep the screen's last one while pictures are still being painted.
class ShownGame : public Game {
public:
    static constexpr PixelSize kScreen{360, 640};

    ShownGame() : Game({.device = {.frameWidth = kScreen.width, .frameHeight = kScreen.height}}) {
        service<PictureCanvas>().lend(&_canvas);
    }
    ~ShownGame() override { service<PictureCanvas>().lend(nullptr); }

    void send(const InputEvent& event) { sendInput(event, kScreen, _canvas); }
    void tapOn(std::string_view target) {
        const Vec2 at = waitFor(target).getWorldBox().center() * (kScreen.width / display().size().width);
        for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up})
            send(PointerInput{.phase = phase, .x = at.x, .y = at.y});
    }
    // As the keys come with text input on: each pressed, its text, and let go.
    void typeKeys(std::string_view letters) {
        for (const char letter : letters) {
            send(KeyInput{.key = Key::Character, .code = letter});
            send(TextInput{std::string(1, letter)});
            send(KeyInput{.key = Key::Character, .code = letter, .pressed = false});
        }
    }
    bool holds() const { return _canvas.pictureWait().holding; }

protected:
    void stepClient() override {
        Game::stepClient();
        if (drawFrame(_canvas, kScreen, /*skipsRepeat=*/true)) _window.present();
    }

private:
    AppWindow _window{{.size = kScreen, .fitDesktop = false, .offscreen = true}};
    Canvas _canvas{makeGlRenderer()};
};

// Line after line, the player taps the field and types at once after each 发送, while the screen keeps its last frame
// for the pictures that the new row brings: every letter goes into the field, none to the desktop's keys.
TEST(ChatOnTheScreen, LinesTypedAtOnceAfterEachSendKeepEveryLetterWhileTheScreenWaitsForPictures) {
    ShownGame game;
    game.enter("veteran");
    game.tap("chat_btn_layer/pnlChat");
    game.waitFor("pop_chat/unitChat");
    game.tap("pop_chat/chatWorld");
    auto& field = dynamic_cast<ChatInputTextView&>(game.waitFor("pop_chat/editText"));
    game.tapOn("pop_chat/editText");
    for (int line = 1; line <= 3; ++line) {
        game.typeKeys("helloworld");
        EXPECT_EQ(field.getText(), "helloworld") << "line " << line;
        if (const auto left = model<ChatModel>().isChatCdMiddle(Channel::WORLD)) {
            game.clock().advance(static_cast<double>(*left));
        }
        game.tap("pop_chat/btnSend");
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.server().received(M_Chat::sendMessage).size() == static_cast<size_t>(line); }));
        // A picture that the frame waits for, beside the new row.
        std::promise<void> gate;
        const std::shared_future<void> opened = gate.get_future().share();
        auto& late = stage().add<Sprite>(wholeFrame(std::make_shared<Texture>(
            Size(20, 20), false,
            [opened](float) {
                opened.wait();
                return Bitmap(20, 20, {63, 163, 138, 255});
            },
            Texture::Painting::AnyThread)));
        late.setPosition({100, 1200});
        game.step();
        ASSERT_TRUE(game.holds()) << "line " << line;
        game.tapOn("pop_chat/editText");
        gate.set_value();
        late.removeFromParent();
        game.step();
    }
    const auto sent = game.server().received(M_Chat::sendMessage);
    ASSERT_EQ(sent.size(), 3u);
    for (const M_Chat::Line& each : sent) EXPECT_EQ(*each.content, "helloworld");
    game.typeKeys("er");
    EXPECT_EQ(field.getText(), "er");
    for (const char* unasked : {"pop_chat2", "pop_add_gm"}) {
        EXPECT_FALSE(viewMgr().findShowUI(unasked) || viewMgr().findShowPopUI(unasked)) << unasked;
    }
}

// The team window of the Ziwei palace hands over a recruiting line, which the player cannot edit, with its link.
TEST_F(Chat, ARecruitingLineGoesOutWithItsTeamLink) {
    game.tap("pop_chat/chatWorld");
    viewMgr().updateData(
        firstInstance(pop_chat),
        ZiweiRecruit{.text = "紫微宫缺一人，速来", .teamUid = "t42", .str = "<font color=#ff0000>入队</font>"});
    game.type("pop_chat/editText", "改掉它");
    game.tap("pop_chat/btnSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.content, "紫微宫缺一人，速来");
    EXPECT_EQ(sent.linkType, LinkType::ZIWEI);
    EXPECT_EQ(*sent.teamInfo->extraData, "t42");
    game.type("pop_chat/editText", "下一句");
    EXPECT_EQ(dynamic_cast<ChatInputTextView&>(game.waitFor("pop_chat/editText")).getText(), "下一句");
}

TEST_F(Chat, EmptyAndPrefixOnlyLinesAreRefused) {
    game.tap("pop_chat/chatWorld");
    for (const char* typed : {"", "   ", "/仙人:"}) {
        game.type("pop_chat/editText", typed);
        game.tap("pop_chat/btnSend");
        game.expectToast("输入内容不能为空");
    }
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());
}

TEST_F(Chat, EmotionsGoIntoTheInputAndFlyAsImages) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/btnEmotion");
    for (const char* cell : {"pop_chat_emotion/pnlIcon1", "pop_chat_emotion/pnlIcon17", "pop_chat_emotion/pnlIcon40"}) {
        game.tap(cell);
    }
    game.tapOutside();
    game.tap("pop_chat/btnSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    EXPECT_EQ(*game.server().received(M_Chat::sendMessage).back().content, "#1##17##40#");
}

TEST_F(Chat, ACannedPhraseReplacesTheInputWithTheNamesFilledIn) {
    game.tap("pop_chat/chatWorld");
    game.type("pop_chat/editText", "旧话");
    game.tap("pop_chat/btnFace");
    game.tap("pop_chat_font_face/pnlItem1");
    game.waitForGone("pop_chat_font_face");
    game.expectText("pop_chat/editText", model<RoleModel>().getName() + "向诸位道友拱手作揖。");

    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@太虚子/btnChat");
    game.expectText("pop_chat/editName", "太虚子");
    game.tap("pop_chat/btnFace");
    game.tap("pop_chat_font_face/pnlItem3");
    game.expectText("pop_chat/editPrivate", model<RoleModel>().getName() + "请太虚子共饮一壶好酒。");
}

TEST_F(Chat, AHeadOpensTheCardAndPrivateChatWithTheNameFilled) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2#1/head");
    game.expectText("pop_chat_player/txtName", "太虚子");
    game.tap("pop_chat_player/btnPrivateChat");
    game.waitFor("pop_chat/pnlPeer");
    EXPECT_EQ(chat().getPrecentPrivateInfo().receiverName, "太虚子");
    game.type("pop_chat/editPrivate", "道友请了");
    game.tap("pop_chat/btnPrivateSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(sent.messageType, Channel::P2P);
    EXPECT_EQ(*sent.receiverName, "太虚子");
    EXPECT_EQ(*sent.receiverId, RoleId(900001));
}

// Friends and foes are the friends feature's; the card only asks. Once the server agreed, what a blacklisted player
// says anew no longer comes, and what he said before stays, on the list and off it.
TEST_F(Chat, ABlacklistedPlayersNewLinesStayAwayAndHisEarlierOnesStay) {
    const auto from = [&](const char* content, std::int64_t ago) {
        return M_Chat::Line{.messageType = Channel::WORLD,
                            .content = content,
                            .senderRoleId = RoleId(900001),
                            .sendTime = model<RoleModel>().getServerTime() - ago,
                            .sendRoleInfo = M_Chat::SenderCard{.nickname = "太虚子", .quality = 3}};
    };
    const auto saysAnything = [] {
        return std::ranges::count_if(chat().getMsgByChannel(Channel::WORLD), [](const ChatMsg& msg) {
            return msg.senderRoleId.has() && *msg.senderRoleId == RoleId(900001);
        });
    };
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2#1/head");
    game.expectText("pop_chat_player/txtName", "太虚子");
    game.tap("pop_chat_player/btnBlock");
    game.tap("pop_two_btn/@取  消");
    game.tap("pop_chat_player/btnBlock");
    game.tap("pop_two_btn/@确  定");
    game.awaitReplies();
    ASSERT_TRUE(service<Relations>().isFriendBlack(RoleId(900001)));
    EXPECT_EQ(saysAnything(), 1) << "his earlier line stays";
    game.tap("pop_chat_player/btnClose");
    game.expectText("pop_chat/unitChat", "今日的天梯谁去？");

    game.serve([&] { player.push(M_Chat::onMessageCast, from("又来了", 2)); });
    game.wait(0.5);
    EXPECT_EQ(saysAnything(), 1) << "his new line is dropped";
    EXPECT_FALSE(game.shows("pop_chat/unitChat", "又来了"));

    ctrl<FriendCtrl>().delEnemy(RoleId(900001));
    game.awaitReplies();
    ASSERT_FALSE(service<Relations>().isFriendBlack(RoleId(900001)));
    game.serve([&] { player.push(M_Chat::onMessageCast, from("我回来了", 1)); });
    game.expectText("pop_chat/unitChat", "我回来了");
    EXPECT_EQ(saysAnything(), 2);
    EXPECT_TRUE(game.shows("pop_chat/unitChat", "今日的天梯谁去？"));
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

// The bubble that shows the line, in whichever kind of row it stands.
Widget* bubbleOf(Game& game, std::string_view line) {
    for (const char* kind : {"pnlItem_1", "pnlItem_2"}) {
        for (Node* found : game.findAll(fmt::format("pop_chat/unitChat/{}", kind))) {
            auto& item = static_cast<Widget&>(*found);
            if (child<HTMLLabel>(item, "lblText").getContentString() == line) return &widget(item, "btnChat");
        }
    }
    return nullptr;
}

// Friend applications are answered in the friends window: one that arrives while the world tab's lines stand takes
// no room from them, and the newest stays whole in sight.
TEST_F(Chat, AFriendApplicationLeavesTheWorldTabsLinesWhereTheyStand) {
    FriendModel& friends = model<FriendModel>();
    while (!friends.getApplyLst().empty()) {
        friends.removeRoleToLst(FriendList::apply, *friends.getApplyLst().front().roleId);
    }
    game.tap("pop_chat/chatWorld");
    const std::string newest = "谁同去太虚观论道？";
    chat().addMsg(Channel::WORLD, {.messageType = Channel::WORLD,
                                   .content = newest,
                                   .senderRoleId = RoleId(900002),
                                   .sendTime = 9,
                                   .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6}});
    game.expectText("pop_chat/unitChat", newest);
    game.wait(0.5);
    const Rect list = static_cast<Widget&>(game.waitFor("pop_chat/unitChat")).getWorldBox();
    const auto inSight = [&] {
        const Widget* bubble = bubbleOf(game, newest);
        return bubble && holds(list, bubble->getWorldBox());
    };
    ASSERT_TRUE(inSight());

    game.serve([&] {
        player.push(M_Relation::onApplicationFriend,
                    {.roleId = RoleId(900031), .nickname = "白无尘", .level = 30, .quality = 5, .vipLevel = 3});
    });
    ASSERT_TRUE(game.waitUntil([&] { return !friends.getApplyLst().empty(); }));
    game.wait(0.5);
    EXPECT_FALSE(game.shows("pop_chat", "请求加您为好友"));
    const Rect after = static_cast<Widget&>(game.waitFor("pop_chat/unitChat")).getWorldBox();
    EXPECT_EQ(after.y, list.y);
    EXPECT_EQ(after.height, list.height) << "the list kept " << list.minY() << ".." << list.maxY() << " and is now "
                                         << after.minY() << ".." << after.maxY();
    const Widget* bubble = bubbleOf(game, newest);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(holds(list, bubble->getWorldBox()))
        << "the newest bubble stands at " << bubble->getWorldBox().minY() << ".." << bubble->getWorldBox().maxY();
}

// On every tab a list shorter than the view stands at its bottom, the newest line just above the input and the one
// before it right above that; one longer than the view opens at its newest line, and its oldest comes to the top.
TEST_F(Chat, EveryTabsShortListStandsAtTheBottomByTheInput) {
    const auto say = [&](int channel, const std::string& line) {
        chat().addMsg(channel, {.messageType = channel,
                                .content = line,
                                .senderRoleId = RoleId(900002),
                                .sendTime = model<RoleModel>().getServerTime(),
                                .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6}});
        game.expectText("pop_chat/unitChat", line);
    };
    // How far the line's bubble stands above the list's bottom edge, and below the bubble of the line before it.
    const auto placeOf = [&](std::string_view line, std::string_view before) {
        const Rect list = static_cast<Widget&>(game.waitFor("pop_chat/unitChat")).getWorldBox();
        const Widget* bubble = bubbleOf(game, line);
        const Widget* earlier = bubbleOf(game, before);
        if (!bubble || !earlier) return std::pair(-1.F, -1.F);
        return std::pair(bubble->getWorldBox().minY() - list.minY(),
                         earlier->getWorldBox().minY() - bubble->getWorldBox().maxY());
    };
    // A talk row keeps under its bubble less than 40 of room, and over it its name and the gap to the row above.
    const auto expectAtBottom = [&](std::string_view tab, std::string_view line, std::string_view before) {
        const auto [bottom, between] = placeOf(line, before);
        EXPECT_TRUE(bottom >= 0 && bottom < 40)
            << "on the " << tab << " tab the newest line stands " << bottom << " above the list's bottom";
        EXPECT_TRUE(between >= 0 && between < 120)
            << "on the " << tab << " tab the line before the newest stands " << between << " above it";
    };

    say(Channel::WORLD, "谁同去太虚观论道？");
    say(Channel::WORLD, "算我一个");
    expectAtBottom("system", "算我一个", "谁同去太虚观论道？");

    game.tap("pop_chat/chatWorld");
    say(Channel::WORLD, "卯时山门见");
    expectAtBottom("world", "卯时山门见", "算我一个");

    game.tap("pop_chat/chatUnion");
    say(Channel::UNION, "今晚道盟战");
    say(Channel::UNION, "诸位准时上线");
    expectAtBottom("alliance", "诸位准时上线", "今晚道盟战");

    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@太虚子/btnChat");
    game.type("pop_chat/editPrivate", "卯时必到");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "卯时必到");
    game.type("pop_chat/editPrivate", "带上丹药");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "带上丹药");
    expectAtBottom("private", "带上丹药", "卯时必到");

    // Past the view's height the list still opens at its newest line, and scrolls to its first at the top.
    game.tap("pop_chat/chatUnion");
    for (int line = 1; line <= 12; ++line) say(Channel::UNION, fmt::format("第{}句", line));
    expectAtBottom("long alliance", "第12句", "第11句");
    auto& list = static_cast<Widget&>(game.waitFor("pop_chat/unitChat"));
    for (int swipe = 0; swipe < 3; ++swipe) game.drag("pop_chat/unitChat", {0, -900});
    game.wait(1);
    const Widget* first = nullptr;
    for (Node* found : game.findAll("pop_chat/unitChat/pnlItem_2")) {
        auto& item = static_cast<Widget&>(*found);
        if (item.isVisible() && child<HTMLLabel>(item, "lblText").getContentString() == "今晚道盟战") first = &item;
    }
    ASSERT_TRUE(first) << "the oldest line comes into sight";
    const float top = list.getWorldBox().maxY() - first->getWorldBox().maxY();
    EXPECT_TRUE(top >= 0 && top < 40) << "the oldest line stands " << top << " below the list's top";
}

// Beside a sender's name stand their god name, title and alliance post; a chat admin's badge opens their rules and the
// time left of their office, which counts down to its end.
TEST_F(Chat, ANamesBadgesShowAndAnAdminsOpensTheRules) {
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat/pnlItem_2#1", "太虚子");
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgGodName"));
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgTitle"));
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgPos"));
    // The god name stands 6 from the name, the title 7 after it.
    const auto box = [&](std::string_view part) {
        return static_cast<Widget&>(game.waitFor(fmt::format("pop_chat/unitChat/pnlItem_2#1/{}", part))).getWorldBox();
    };
    EXPECT_EQ(box("txtName").minX() - box("imgGodName").maxX(), 6);
    EXPECT_EQ(box("imgTitle").minX() - box("txtName").maxX(), 7);
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@太虚子/btnChat");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgTitle"));
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#1/btnAdmin"));
    game.tap("pop_chat/chatWorld");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#2/btnAdmin"));
    game.tap("pop_chat/unitChat/pnlItem_2#1/btnAdmin");
    game.expectText("pop_chat_manage/vmDesc", "1.管理员负责维护");
    game.expectText("pop_chat_manage/vmDesc", "3.管理员的任期届满");
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:73:0");
    game.tap("pop_chat_manage/btnClose");

    const std::int64_t now = model<RoleModel>().getServerTime();
    viewMgr().showUI(pop_chat_manage, {.adminEndTime = now + 100 * 3600 + 2});
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:100:00:0");
    game.tap("pop_chat_manage/btnClose");
    viewMgr().showUI(pop_chat_manage, {.adminEndTime = now + 2});
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:00:00:0");
    game.waitFor("pop_chat_manage/txtTime@有效倒计时:已到期");
}

// The settings popup ticks one side of a row at a time and forgets the choices once closed.
TEST_F(Chat, TheSettingsPopupKeepsChoicesOnlyWhileOpen) {
    viewMgr().showUI(pop_chat_set);
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_1"));
    game.tap("pop_chat_set/btnItem2_1");
    EXPECT_TRUE(game.isShown("pop_chat_set/imgIcon2_1"));
    game.tap("pop_chat_set/btnItem2_2");
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_1"));
    EXPECT_TRUE(game.isShown("pop_chat_set/imgIcon2_2"));
    // Confirming stores nothing and leaves the popup as it is.
    game.tap("pop_chat_set/btnSure");
    EXPECT_TRUE(game.isShown("pop_chat_set/imgIcon2_2"));
    game.tap("pop_chat_set/btnClose");
    game.waitForGone("pop_chat_set");
    viewMgr().showUI(pop_chat_set);
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_2"));
}

// Another role of the same server speaks: its line reaches the player by push, and a private line to the player
// lights the private tab.
TEST_F(Chat, AnotherPlayersLinesArriveByPush) {
    standin::Player& other = game.server().player("veteran2");
    game.tap("pop_chat/chatWorld");
    game.serve(
        [&] { standin::speak(other, {.messageType = Channel::WORLD, .content = "<img path=res/x.png/>有人吗"}); });
    game.expectText("pop_chat/unitChat", "<img path=res/x.png/>有人吗");

    const RoleId self = model<RoleModel>().getRoleId();
    game.serve([&] { standin::speak(other, {.messageType = Channel::P2P, .content = "道友好", .receiverId = self}); });
    ASSERT_TRUE(game.waitUntil([&] { return chat().isChannelRedPoint(Channel::P2P); }));
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", "道友好");
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
}

// The private tab lists the players written with, the latest first; choosing one shows their lines only under a
// header naming them, a line goes to them, and back returns to the list.
TEST_F(Chat, ThePrivateTabChoosesAPeerAndShowsTheirLinesOnly) {
    game.tap("pop_chat/chatPrivate");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", "南宫听雪");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#2", "太虚子");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#2", "VIP7");
    EXPECT_EQ(game.server().received(M_Chat::getP2pRoleInfo).size(), 1u);
    EXPECT_FALSE(game.isShown("pop_chat/pnlInput"));

    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#2/btnChat");
    game.expectText("pop_chat/txtPeerHead", "与太虚子对话");
    game.expectText("pop_chat/unitChat", "太虚观前论道");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat@同游云海"));
    EXPECT_EQ(*chat().getPrecentPrivateInfo().senderRoleId, RoleId(900001));

    game.type("pop_chat/editPrivate", "卯时必到");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "卯时必到");
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.receiverId, RoleId(900001));

    game.tap("pop_chat/btnBack");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", "太虚子");
    EXPECT_TRUE(chat().getPrecentPrivateInfo().empty());
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/chatPrivate");
    EXPECT_TRUE(game.isShown("pop_chat/pnlPrivateList"));
}

// Someone new who writes while the private tab lists the players written with joins the list at its top, at once, and
// the row of whoever wrote what the player has not seen yet is marked until their lines are read.
TEST_F(Chat, ALineFromSomeoneNewJoinsTheOpenPrivateListMarkedUntilRead) {
    game.tap("pop_chat/chatPrivate");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", "南宫听雪");
    standin::Player& other = game.server().player("veteran2");
    const std::string name = *standin::roleOf(other).nickname;
    const RoleId self = model<RoleModel>().getRoleId();
    const auto says = [&](const char* line) {
        game.serve([&] { standin::speak(other, {.messageType = Channel::P2P, .content = line, .receiverId = self}); });
    };
    says("道友好");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", name);
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#2", "南宫听雪");
    EXPECT_TRUE(game.isShown("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat/redDot"));
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao7")) << "no bubble for a line the open tab lists";

    // A line that comes while the player talks with someone else waits, marked, on its sender's row.
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#2/btnChat");
    game.expectText("pop_chat/txtPeerHead", "与南宫听雪对话");
    says("在吗");
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_chat/unitChat@在吗")) << "another's line stays out of the conversation";
    game.tap("pop_chat/btnBack");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", name);
    EXPECT_TRUE(game.isShown("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat/redDot"));
    EXPECT_FALSE(game.isShown("pop_chat/pnlPrivateList/pnlPeerRow#2/btnChat/redDot"));

    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", "道友好");
    game.expectText("pop_chat/unitChat", "在吗");
    says("还在吗");
    game.expectText("pop_chat/unitChat", "还在吗");
    game.tap("pop_chat/btnBack");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", name);
    EXPECT_FALSE(game.isShown("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat/redDot")) << "read in sight";
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
}

// The horn strip of the world and system tabs leads to the horn: a free use goes first, the line comes back as a
// notice of the system tab, and with neither uses nor horns left the horn's shop sells one.
TEST_F(Chat, TheHornSpendsFreeUsesThenHornsAndSellsOne) {
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/lblHorn", "太虚观招收弟子");
    game.tap("pop_chat/btnHorn", 2);
    game.expectText("pop_chat_horn/txtCount", "免费3次");
    EXPECT_EQ(viewMgr().findShowUI("pop_chat_horn2"), nullptr);
    game.tap("pop_chat_horn/btnSend");
    game.expectToast("输入不能为空");
    for (const char* blank : {"   ", "/掌门:"}) {
        game.type("pop_chat_horn/editHorn", blank);
        game.tap("pop_chat_horn/btnSend");
        game.expectToast("输入内容不能为空");
    }
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());
    game.type("pop_chat_horn/editHorn", "/掌门:三界听令");
    // A slow server: the horn closes at once and its line comes back when the server answers.
    game.server().delay(M_Chat::sendMessage, 1);
    game.tap("pop_chat_horn/btnSend");
    EXPECT_FALSE(game.isShown("pop_chat_horn"));
    game.tap("pop_chat/chatBtn");
    game.expectText("pop_chat/unitChat", "三界听令");
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(sent.messageType, Channel::HORN);
    EXPECT_EQ(*sent.content, "三界听令");
    EXPECT_TRUE(*sent.isSubtitle);

    const GoodsId horn = ChatModel::hornGoodsId();
    game.serve([&] {
        standin::useTries(player, ChatModel::gethornNumberId(), 2);
        standin::spend(player, {{horn, standin::countOf(player, horn)}});
    });
    game.tap("pop_chat/btnHorn");
    game.expectText("pop_chat_horn/txtCount", "当前剩余小喇叭：0");
    game.type("pop_chat_horn/editHorn", "还有人吗");
    game.tap("pop_chat_horn/btnSend", 2);
    game.expectText("pop_chat_buy_horn/lblOwned", "当前拥有");
    EXPECT_EQ(viewMgr().findShowUI("pop_chat_buy_horn2"), nullptr);
    game.tap("pop_chat_buy_horn/btnUse");
    game.expectToast("次数不足");
    game.tap("pop_chat_buy_horn/btnBuy", 2);
    game.expectText("pop_chat_horn/txtCount", "当前剩余小喇叭：1");
    game.waitFor("pop_tips_goods");
    game.tapOutside();
    EXPECT_EQ(game.server().received(M_Mall::buyGoods).size(), 1u);
    game.expectText("pop_chat_buy_horn/lblLeft", "还可以购买9次");
    game.tap("pop_chat_buy_horn/btnUse");
    game.waitForGone("pop_chat_buy_horn");
    game.tap("pop_chat_horn/btnSend");
    game.waitForGone("pop_chat_horn");
    game.expectText("pop_chat/unitChat", "还有人吗");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(horn), 0);
}

// The horn takes thirty characters, emotions included; its subtitle switch is the player's own, and a team's line
// handed over by the Ziwei palace is locked and goes out with its link.
TEST_F(Chat, TheHornsLimitSubtitleAndTeamLine) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/btnHorn");
    const std::string nearlyFull(27, 'a');
    game.type("pop_chat_horn/editHorn", nearlyFull);
    game.tap("pop_chat_horn/btnEmotion");
    game.tap("pop_chat_emotion/pnlIcon12");
    game.expectToast("输入内容不能大于30个字");
    game.tapOutside();
    game.type("pop_chat_horn/editHorn", nearlyFull.substr(1));
    game.tap("pop_chat_horn/btnEmotion");
    game.tap("pop_chat_emotion/pnlIcon12");
    game.expectText("pop_chat_horn/editHorn", "#12#");
    game.tapOutside();

    game.tap("pop_chat_horn/btnSubtitle");
    EXPECT_TRUE(game.isShown("pop_chat_horn/imgTick"));
    EXPECT_EQ(variables().getUserVar("closeVoice").asInt(0), 1);
    viewMgr().updateData(
        firstInstance(pop_chat_horn),
        ZiweiRecruit{.text = "紫微宫缺一人", .teamUid = "t7", .str = "<font color=#ff0000>入队</font>"});
    game.type("pop_chat_horn/editHorn", "改掉它");
    game.tap("pop_chat_horn/btnSend");
    game.waitForGone("pop_chat_horn");
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.content, "紫微宫缺一人");
    EXPECT_EQ(sent.linkType, LinkType::ZIWEI);
    EXPECT_EQ(*sent.teamInfo->extraData, "t7");
    EXPECT_FALSE(*sent.isSubtitle);
}

// System notices play one after another on the ticker above the screens, and stay in the system tab.
// The button first stands a little above the main screen's rest, and the next window switch brings it to the rest
// of the screen shown: at the left edge of another screen, back beside the main screen's buttons.
TEST(ChatButton, ItFirstStandsAboveItsRestUntilAWindowSwitch) {
    Game game;
    game.enter("veteran");
    const float height = display().size().height;
    const auto placed = [&] { return game.waitFor("chat_btn_layer/pnlChat").getPosition(); };
    EXPECT_NEAR(placed().x, 45, 0.01);
    EXPECT_NEAR(placed().y, 0.57F * height, 0.01);
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    EXPECT_NEAR(placed().x, -10, 0.01);
    EXPECT_NEAR(placed().y, 0.55F * height, 0.01);
    game.tap("win_botton/btnShouYe");
    game.waitFor("sys_main");
    EXPECT_NEAR(placed().x, 45, 0.01);
    EXPECT_NEAR(placed().y, 0.55F * height, 0.01);
}

TEST(ChatTicker, SystemNoticesPlayInTurnAndStayListed) {
    Game game;
    game.enter("veteran");
    EXPECT_FALSE(game.isShown("chat_btn_layer/imgMsgBg"));
    game.serve([] {
        standin::announce("<font color=#ffde00>子时</font>服务器维护");
        standin::announce("新服开启，欢迎诸位道友");
    });
    game.expectText("chat_btn_layer/txtMsg", "服务器维护");
    game.wait(6);
    EXPECT_TRUE(game.isShown("chat_btn_layer/imgMsgBg"));
    game.expectText("chat_btn_layer/txtMsg", "新服开启", 12);
    game.waitForGone("chat_btn_layer/imgMsgBg", 15);
    EXPECT_TRUE(model<ChatModel>().getSysTicker().empty());
    game.tap("chat_btn_layer/pnlChat");
    game.expectText("pop_chat/unitChat", "服务器维护");
    game.expectText("pop_chat/unitChat", "新服开启");
}

// A busy world of many players, each speaking within the world's pace, and a run of announcements: no more lines
// fly at once than there are lanes and rows, and once the world is quiet the barrage and the marquee end within a few
// flights, with the newest lines last, where they kept flying what had piled up long after.
TEST(ChatBarrage, ABusyWorldFliesOnlyTheNewestFewLinesOfEachLane) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const auto flying = [](std::string_view kind) {
        const Node* layer = viewMgr().getInfoLayer().getChildByName("chat_marquee_layer");
        int lines = 0;
        for (const Node* line : layer ? layer->getChildren() : std::vector<Node*>{}) {
            if (line->getName().starts_with(kind)) ++lines;
        }
        return lines;
    };
    std::vector<standin::Player*> speakers;
    game.serve([&] {
        for (int n = 0; n < 60; ++n) {
            speakers.push_back(
                &service<standin::GameServer>().role(fmt::format("speaker{}", n), standin::kHomeServerId));
        }
    });
    const double pace = chatCdOf(1, 0);
    int mostFlying = 0;
    for (int round = 0; round < 2; ++round) {
        game.serve([&] {
            for (standin::Player* speaker : speakers) {
                standin::speak(*speaker,
                               {.messageType = Channel::WORLD, .content = fmt::format("第{}轮，有人同去吗", round)});
            }
            for (int n = 0; n < 30; ++n) {
                player.push(M_Chat::onMessageCast, {.messageType = Channel::MARQUEE,
                                                    .sendTime = standin::now(),
                                                    .sendRoleInfo = M_Chat::SenderCard{.nickname = "顾长风"},
                                                    .maqueeId = 2,
                                                    .maqueeData = {{.desc = "太虚观"}}});
            }
        });
        for (double waited = 0; waited < pace; waited += 0.5) {
            game.wait(0.5);
            mostFlying = std::max(mostFlying, flying("barrage"));
            ASSERT_LE(flying("marquee2"), 1);
        }
    }
    EXPECT_EQ(mostFlying, 7);
    for (const auto& [lane, queue] : model<ChatModel>().getCacheTip()) EXPECT_LE(queue.size(), 1 + MAX_WAITING) << lane;
    // A line takes some 7 s to cross the screen and fade.
    EXPECT_TRUE(game.waitUntil([&] { return flying("barrage") == 0 && flying("marquee") == 0; }, 8 * (1 + MAX_WAITING)))
        << flying("barrage") << " barrage lines and " << flying("marquee") << " marquees still fly";
}

// A phone's voice service: it records for as long as the test says, and answers uploads when told.
struct VoiceService : NativeBridge {
    std::optional<Json> call(const NativeCall& call) override {
        if (call.className != "VoiceSDK") return NativeBridge::call(call);
        if (call.method == "init") report = call.callback;
        if (call.method == "getFileParams") return Json::array({0, 0, seconds});
        if (call.method == "upload") uploaded.push_back(call.args["file"].asString());
        if (call.method == "playFile") played.push_back(call.args["file"].asString());
        if (call.method == "getMicLevel") return Json(mic);
        if (call.method == "getSpeakerLevel") return Json(speaker);
        return Json(0);
    }

    std::int64_t seconds = 0;
    int mic = 3;
    int speaker = 0;
    std::vector<std::string> uploaded, played;
    Callback<const std::string&> report;
};

class ChatVoice : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        ASSERT_TRUE(voice->report);
        voice->report(R"({"event":"key","code":0})");
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatWorld");
    }

    VoiceService* voice = nullptr;
    Game game{{.settings = {"VOICE_APP_ID=cloudstep", "VOICE_APP_KEY=key", "VOICE_FILE_PATH=voice"},
               .prepare = [this](Services& machine) { voice = &machine.provide<NativeBridge, VoiceService>(); }}};
};

// Held for too short a while, the recording is refused with a warning; held long enough it shows the microphone
// while recording, goes up, and comes back as a voice line that plays with its icon moving.
TEST_F(ChatVoice, AHeldButtonRecordsUploadsAndPlays) {
    voice->seconds = 1;
    game.hold("pop_chat/btnVoice", 1);
    game.expectToast("不能发送少于2秒的语音");
    game.waitForGone("pop_chat/pnlVoice");
    EXPECT_TRUE(voice->uploaded.empty());

    voice->seconds = 5;
    game.hold("pop_chat/btnVoice", 0.5);
    ASSERT_EQ(voice->uploaded.size(), 1u);
    EXPECT_FALSE(game.isShown("pop_chat/pnlVoice"));
    game.hold("pop_chat/btnVoice", 0.5);
    game.expectToast("语音正在上传,请稍后");
    voice->report(fmt::format(R"({{"event":"upload","code":0,"path":"{}","fileId":"v1"}})", voice->uploaded[0]));
    game.expectText("pop_chat/unitChat", "5''");
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.fileId, "v1");
    EXPECT_EQ(sent.messageType, Channel::WORLD);

    game.tap("pop_chat/unitChat/pnlItem_1#1/btnChat");
    ASSERT_EQ(voice->played.size(), 1u);
    const auto icon = [&] {
        return dynamic_cast<HTMLLabel&>(game.waitFor("pop_chat/unitChat/pnlItem_1#1/lblText")).getString();
    };
    std::set<std::string> frames;
    for (int tick = 0; tick < 4; ++tick) {
        game.wait(0.3);
        frames.insert(icon());
    }
    EXPECT_THAT(frames, testing::Contains(testing::HasSubstr("voice_3.png")));
    EXPECT_GE(frames.size(), 3u);
    voice->report(R"({"event":"play"})");
    game.step();
    EXPECT_THAT(icon(), testing::HasSubstr("chat/voice.png"));
}

// A voice line waits for the channel's countdown as a typed one does: pressed while it runs, the button says how long
// is left and records nothing; pressed once it has run, the recording goes out and is taken.
TEST_F(ChatVoice, APressWhileTheCountdownRunsSaysSoAndRecordsNothing) {
    game.type("pop_chat/editText", "诸位道友好");
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "诸位道友好");
    game.wait(3);
    voice->seconds = 5;
    game.hold("pop_chat/btnVoice", 0.5);
    game.expectToast("秒后可发言，提升等级或VIP可缩短发言时间");
    EXPECT_TRUE(voice->uploaded.empty());
    EXPECT_FALSE(game.isShown("pop_chat/pnlVoice"));

    ASSERT_TRUE(game.waitUntil([] { return !model<ChatModel>().isChatCdMiddle(Channel::WORLD); }, 120));
    game.hold("pop_chat/btnVoice", 0.5);
    ASSERT_EQ(voice->uploaded.size(), 1u);
    voice->report(fmt::format(R"({{"event":"upload","code":0,"path":"{}","fileId":"v1"}})", voice->uploaded[0]));
    game.expectText("pop_chat/unitChat", "5''");
    game.awaitReplies();
    EXPECT_EQ(game.toasts().find("发言过于频繁"), std::string::npos) << game.toasts();
}

// The overlay tells each state of a recording: the microphone while it runs, the cancel mark while letting go would
// cancel, a warning for one too short, which goes by itself; a finished one takes the overlay away at once.
TEST_F(ChatVoice, TheOverlayTellsEachStateOfARecording) {
    ChatModel& chat = model<ChatModel>();
    struct Step {
        Event<>& event;
        const char* shown;
        const char* tips;
    };
    for (const Step& step : {Step{chat.EVENT_RECORDING_VIOCE, "imgMic", "手指上滑,取消发送"},
                             Step{chat.EVENT_DELETE_VIOCE, "imgCancel", "松开手指,取消发送"},
                             Step{chat.EVENT_RECORDING_VIOCE_TO_SHORT, "imgWarn", "说话时间太短"}}) {
        SCOPED_TRACE(step.tips);
        step.event.fire();
        game.expectText("pop_chat/txtTips", step.tips);
        for (const char* part : {"imgMic", "imgCancel", "imgWarn"}) {
            EXPECT_EQ(game.isShown(std::string("pop_chat/") + part), std::string_view(part) == step.shown) << part;
        }
    }
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("pop_chat/pnlVoice"));
    chat.EVENT_RECORDING_VIOCE.fire();
    game.waitFor("pop_chat/pnlVoice");
    chat.EVENT_RECORD_VIOCE_COMPLETE.fire();
    game.step();
    EXPECT_FALSE(game.isShown("pop_chat/pnlVoice"));
}

// Sliding up and letting go there cancels the recording: nothing goes up and nothing is sent.
TEST_F(ChatVoice, SlidingUpCancels) {
    voice->seconds = 5;
    game.drag("pop_chat/btnVoice", {0, 160}, 1);
    EXPECT_TRUE(voice->uploaded.empty());
    game.waitForGone("pop_chat/pnlVoice");
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());
}

// A sender offered by a tap: befriend a stranger, talk to a friend, and befriend a foe only after a warning; a sender
// below the friends' level can only be talked to.
TEST_F(Chat, TheSendersMenuOffersWhatSuitsThem) {
    game.tap("pop_chat/chatWorld");
    const auto offer = [&](std::int64_t roleId, std::int64_t level) {
        ChatMsg line{.messageType = Channel::WORLD,
                     .content = "道友",
                     .senderRoleId = RoleId(roleId),
                     .sendTime = 1,
                     .sendRoleInfo = M_Chat::SenderCard{.nickname = "某人", .level = level}};
        chat().chatOperation({.pos = display().center(), .msg = line});
        game.waitFor("pop_chat/pnlMenu");
    };
    const auto entries = [&] {
        std::string shown;
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string button = fmt::format("pop_chat/btnMenu{}", slot);
            if (game.isShown(button))
                shown += dynamic_cast<Text&>(game.waitFor(button + "/txtLabel")).getString() + "|";
        }
        return shown;
    };

    offer(900003, 50);
    EXPECT_EQ(entries(), "加仇敌|私 聊|加好友|");
    game.tap("pop_chat/pnlMenu/@加好友");
    EXPECT_FALSE(game.isShown("pop_chat/pnlMenu"));
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Relation::applicationFriend).empty(); }));
    EXPECT_EQ(game.server().received(M_Relation::applicationFriend).back().roleId, RoleId(900003));

    offer(900011, 50);
    EXPECT_EQ(entries(), "私 聊|加好友|");
    game.tap("pop_chat/pnlMenu/@加好友");
    game.expectText("pop_two_btn", "对方为仇敌");
    game.tap("pop_two_btn/@取  消");
    EXPECT_EQ(game.server().received(M_Relation::applicationFriend).size(), 1u);

    offer(900003, 1);
    EXPECT_EQ(entries(), "私 聊|");
    game.tap("pop_chat/pnlMenu");
    game.waitForGone("pop_chat/pnlMenu");

    offer(900001, 58);
    EXPECT_EQ(entries(), "加仇敌|私 聊|");
    game.tap("pop_chat/pnlMenu/@私 聊");
    game.waitFor("pop_chat/txtPeerHead@与某人对话");
    EXPECT_EQ(*chat().getPrecentPrivateInfo().senderRoleId, RoleId(900001));
}

// Two accounts on one server, one after the other on this device: each reads what the other wrote, in the world
// and in private.
TEST(ChatBetweenPlayers, TwoAccountsReadEachOthersLines) {
    Game game;
    game.enter("veteran2");
    const RoleId second = model<RoleModel>().getRoleId();
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.type("pop_chat/editText", "有谁同去天梯");
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "有谁同去天梯");

    game.restart();
    game.enter("veteran");
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "有谁同去天梯");
    const ChatMsg& line = model<ChatModel>().getMsgByChannel(Channel::WORLD).back();
    ASSERT_EQ(*line.senderRoleId, second);
    game.tap("pop_chat/unitChat/pnlItem_2#4/head");
    game.tap("pop_chat_player/btnPrivateChat");
    game.type("pop_chat/editPrivate", "我去");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "我去");

    const std::string first = model<RoleModel>().getName();
    game.restart();
    game.enter("veteran2");
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@" + first + "/btnChat");
    game.expectText("pop_chat/unitChat", "我去");
}

// Each of two players keeps his own record of their conversation: the one who deletes it, or all of his, sees only
// what is said afterwards, and the other still sees it all.
TEST(ChatBetweenPlayers, DeletingAConversationDeletesOnlyOnesOwnRecordOfIt) {
    Game game;
    game.enter("veteran");
    const std::string first = model<RoleModel>().getName();
    const RoleId self = model<RoleModel>().getRoleId();
    standin::Player& other = game.server().player("veteran2");
    const std::string second = *standin::roleOf(other).nickname;
    const auto says = [&](const char* line) {
        game.serve([&] { standin::speak(other, {.messageType = Channel::P2P, .content = line, .receiverId = self}); });
    };
    const auto conversationWith = [&](const std::string& peer) {
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatPrivate");
        game.tap("pop_chat/pnlPrivateList/pnlPeerRow@" + peer + "/btnChat");
        game.waitFor("pop_chat/unitChat");
    };
    says("明日同去天梯");
    ctrl<ChatCtrl>().delRoleP2pMsgCache(RoleId(other.roleId()));
    game.awaitReplies();
    says("卯时再约");

    game.restart();
    game.enter("veteran");
    conversationWith(second);
    game.expectText("pop_chat/unitChat", "卯时再约");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat@明日同去天梯"));

    game.restart();
    game.enter("veteran2");
    conversationWith(first);
    game.expectText("pop_chat/unitChat", "明日同去天梯");
    game.expectText("pop_chat/unitChat", "卯时再约");
    ctrl<ChatCtrl>().delAllP2pMsgCache();
    game.awaitReplies();

    game.restart();
    game.enter("veteran");
    conversationWith(second);
    game.expectText("pop_chat/unitChat", "卯时再约");
}

// Strangers send a player as much as every bound lets them, in the longest voice lines, while he is away: from two
// accounts with a role on each of 12 servers, of which those of other servers than his reach no one, or from 60
// players. As he enters, his conversation with a friend is given whole and each stranger's of his server its newest
// lines, and the answers that the server keeps of his enter-game load stay far below what it keeps of an account's
// answers.
TEST(ChatBetweenPlayers, WhatStrangersSayNeitherCrowdsOutAConversationNorFillsTheEnterGameLoad) {
    struct Flood {
        const char* what;
        size_t accounts;
        size_t rolesEach;
    };
    const std::vector<std::string> conversation{"道友近来可好", "尚好", "明日同去天梯否", "同去", "卯时见"};
    // Characters that no compression shortens, as long as a line may be, beside a file id as long as one may be.
    std::uint32_t state = 12345;
    const auto longest = [&](RoleId to) {
        std::u32string characters;
        std::string fileId;
        while (characters.size() < MAX_UTF8_STR) {
            state = state * 1664525u + 1013904223u;
            characters += static_cast<char32_t>(0x4e00 + (state >> 12) % 0x5000);
        }
        while (fileId.size() < 256) {
            state = state * 1664525u + 1013904223u;
            fileId += static_cast<char>('a' + (state >> 24) % 26);
        }
        return M_Chat::Line{.messageType = Channel::P2P,
                            .content = utf8::encode(characters),
                            .receiverId = to,
                            .fileId = fileId,
                            .recordTime = 15};
    };
    for (const Flood& flood : {Flood{"two accounts with 12 roles each", 2, 12}, Flood{"60 players", 60, 1}}) {
        SCOPED_TRACE(flood.what);
        Game game;
        standin::Server& server = game.server();
        standin::Player& veteran = server.player("veteran");
        standin::Player& peer = server.player("veteran2");
        const std::string peerName = *standin::roleOf(peer).nickname;
        // Each account's roles, in the order they speak.
        std::vector<std::vector<standin::Player*>> strangers(flood.accounts);
        server.run([&] {
            for (size_t account = 0; account < flood.accounts; ++account) {
                for (std::int64_t serverId = standin::kHomeServerId; strangers[account].size() < flood.rolesEach;
                     --serverId) {
                    if (serverId == standin::kStoppedServerId) continue;
                    strangers[account].push_back(
                        &service<standin::GameServer>().role(fmt::format("stranger{}", account), serverId));
                }
            }
            for (size_t said = 0; said < conversation.size(); ++said) {
                standin::Player& from = said % 2 == 0 ? peer : veteran;
                standin::Player& to = said % 2 == 0 ? veteran : peer;
                standin::speak(
                    from,
                    {.messageType = Channel::P2P, .content = conversation[said], .receiverId = RoleId(to.roleId())});
            }
            for (const std::vector<standin::Player*>& roles : strangers) {
                for (standin::Player* stranger : roles) {
                    for (size_t said = 0; said < MAX_MSG_NUM; ++said) {
                        try {
                            standin::speak(*stranger, longest(RoleId(veteran.roleId())));
                        } catch (const standin::Refusal& refusal) {
                            EXPECT_NE(stranger->serverId(), veteran.serverId());
                            EXPECT_EQ(refusal.code, ChatError::targetnotExist);
                        }
                    }
                }
            }
        });

        game.enter("veteran");
        const size_t kept = standin::Server::keptAnswerBytes(veteran);
        fmt::print("{}: the answers of the enter-game load keep {} bytes\n", flood.what, kept);
        EXPECT_LT(kept, standin::Mailbox::keptBytesOfAccount / 4);
        std::vector<std::string> withPeer;
        std::set<std::int64_t> heard;
        for (const ChatMsg& line : model<ChatModel>().getMsgByChannel(Channel::P2P)) {
            const std::int64_t from = line.senderRoleId->value();
            if (from == peer.roleId() || line.receiverId->value() == peer.roleId()) withPeer.push_back(*line.content);
            heard.insert(from);
        }
        EXPECT_EQ(withPeer, conversation);
        for (const std::vector<standin::Player*>& roles : strangers) {
            for (const standin::Player* stranger : roles) {
                EXPECT_EQ(heard.contains(stranger->roleId()), stranger->serverId() == veteran.serverId());
            }
        }
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatPrivate");
        game.scrollUntilShown("pop_chat/pnlPrivateList", "pop_chat/pnlPrivateList/pnlPeerRow@" + peerName);
        game.tap("pop_chat/pnlPrivateList/pnlPeerRow@" + peerName + "/btnChat");
        game.expectText("pop_chat/unitChat", "卯时见");
    }
}

// A player with long conversations, 12 of 60 lines as long as a line may be, in which he spoke, is away while two
// newcomers write to him, each a short line and then a voice line, as long as one may be. As he enters he is given
// the newest line of every conversation, the newcomers' among them, and sees them in his private list.
TEST(ChatBetweenPlayers, ANewcomersNewestLineReachesAPlayerWithLongConversations) {
    constexpr size_t kConversations = 12;
    constexpr size_t kLines = 60;
    Game game;
    standin::Server& server = game.server();
    standin::Player& veteran = server.player("veteran");
    std::uint32_t state = 54321;
    // Characters that no compression shortens, as many as that.
    const auto incompressible = [&](size_t length, char32_t first, char32_t count) {
        std::u32string characters;
        while (characters.size() < length) {
            state = state * 1664525u + 1013904223u;
            characters += first + (state >> 12) % count;
        }
        return utf8::encode(characters);
    };
    std::vector<standin::Player*> peers;
    std::vector<standin::Player*> newcomers;
    for (size_t n = 0; n < kConversations; ++n) peers.push_back(&server.player(fmt::format("companion{}", n)));
    for (size_t n = 0; n < 2; ++n) newcomers.push_back(&server.player(fmt::format("newcomer{}", n)));
    const auto line = [](standin::Player& to, const std::string& text) {
        return M_Chat::Line{.messageType = Channel::P2P, .content = text, .receiverId = RoleId(to.roleId())};
    };
    // The newest line of each conversation, by the peer's role id.
    std::map<std::int64_t, std::string> newest;
    server.run([&] {
        for (size_t said = 0; said < kLines; ++said) {
            for (standin::Player* peer : peers) {
                const std::string text = incompressible(MAX_UTF8_STR, 0x4e00, 0x5000);
                if (said % 2 == 0) {
                    standin::speak(*peer, line(veteran, text));
                } else {
                    standin::speak(veteran, line(*peer, text));
                }
                newest[peer->roleId()] = text;
            }
        }
        for (size_t n = 0; n < newcomers.size(); ++n) {
            standin::Player& newcomer = *newcomers[n];
            standin::changeRole(newcomer, {.nickname = n == 0 ? "新客甲" : "新客乙", .changeNameCount = 1});
            standin::speak(newcomer, line(veteran, "久仰道友大名"));
            M_Chat::Line voice = line(veteran, incompressible(MAX_UTF8_STR, 0x4e00, 0x5000));
            voice.fileId = incompressible(256, 'a', 26);
            voice.recordTime = 15;
            standin::speak(newcomer, voice);
            newest[newcomer.roleId()] = *voice.content;
        }
    });

    game.enter("veteran");
    std::set<std::string> given;
    for (const ChatMsg& msg : model<ChatModel>().getMsgByChannel(Channel::P2P)) given.insert(*msg.content);
    size_t newcomersHeard = 0;
    for (const standin::Player* newcomer : newcomers) newcomersHeard += given.contains(newest[newcomer->roleId()]);
    fmt::print("{} of {} newcomers' newest lines came\n", newcomersHeard, newcomers.size());
    for (const auto& [peer, text] : newest) EXPECT_TRUE(given.contains(text)) << "the newest line with " << peer;
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    for (standin::Player* newcomer : newcomers) {
        const std::string row = "pop_chat/pnlPrivateList/pnlPeerRow@" + *standin::roleOf(*newcomer).nickname;
        game.scrollUntilShown("pop_chat/pnlPrivateList", row);
        game.tap(row + "/btnChat");
        // The first characters of its newest line, which a row shows whole.
        game.expectText("pop_chat/unitChat", newest[newcomer->roleId()].substr(0, 9));
        game.tap("pop_chat/btnBack");
    }
}

// A build that names a voice service on a machine without one: the player is told once, and the button says so again
// when pressed, without recording anything.
TEST(ChatWithoutVoiceService, TheButtonSaysThatVoiceIsUnavailable) {
    Game game({.settings = {"VOICE_APP_ID=cloudstep"}});
    game.enter("veteran");
    game.expectToast("麦克风授权失败,无法使用语音聊天功能");
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.hold("pop_chat/btnVoice", 0.5);
    game.expectToast("麦克风授权失败,无法使用语音聊天功能");
    EXPECT_FALSE(game.isShown("pop_chat/pnlVoice"));
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());
}

// A line of the player's own keeps the quality it went out with, as other clients show it, whatever the leader's is
// now.
TEST_F(Chat, TheOwnHeadStandsOnTheQualityOfItsLine) {
    game.tap("pop_chat/chatWorld");
    const int sent = model<RoleModel>().getRoleQuality() == 2 ? 3 : 2;
    const M_Chat::Line line{
        .messageType = Channel::WORLD,
        .content = "旧日一句",
        .senderRoleId = model<RoleModel>().getRoleId(),
        .sendTime = model<RoleModel>().getServerTime(),
        .sendRoleInfo = M_Chat::SenderCard{.nickname = model<RoleModel>().getName(), .quality = sent}};
    game.serve([&] { player.push(M_Chat::onMessageCast, line); });
    game.expectText("pop_chat/unitChat", "旧日一句");
    const auto& ground = dynamic_cast<const Image&>(game.waitFor("pop_chat/unitChat/pnlItem_1@旧日一句/head/img_bg"));
    EXPECT_EQ(ground.getTexturePath(), getHeadBgQuality(sent));
}

// Two clients at once: a horn line of the peer reaches the player's open chat as a notice and on its horn strip, and
// a private line of the player reaches the peer, who sees the private tab lit.
TEST(ChatBetweenPlayers, AHornAndAPrivateLineReachTheOtherClientAsTheyAreSent) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    game.tap("chat_btn_layer/pnlChat");
    game.waitFor("pop_chat/unitChat");
    model<ChatModel>().delHornMsg();
    game.onPeer([] { model<ChatModel>().sendChatMsg(Channel::HORN, "今夜子时，太虚观论道"); });
    game.expectText("pop_chat/unitChat", "今夜子时，太虚观论道");
    game.expectText("pop_chat/lblHorn", peerName);

    model<ChatModel>().setPrivateInfo({.senderRoleId = peer, .receiverName = peerName}, true);
    game.type("pop_chat/editPrivate", "道友同去否");
    game.tap("pop_chat/btnPrivateSend");
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([] { return model<ChatModel>().isChannelRedPoint(Channel::P2P); }); }));
    const ChatMsg heard = game.onPeer([] { return model<ChatModel>().getMsgByChannel(Channel::P2P).back(); });
    EXPECT_EQ(*heard.content, "道友同去否");
    EXPECT_EQ(*heard.senderRoleId, model<RoleModel>().getRoleId());
}

// One player's head stands on the same quality ground in both clients' chat: that of the line's sender card, which
// the server gives as the leading disciple's quality, as the sender's own client shows it elsewhere.
TEST(ChatBetweenPlayers, ASendersHeadStandsOnTheSameQualityInBothClients) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const std::int64_t quality = game.onPeer([] { return model<RoleModel>().getRoleQuality(); });
    game.onPeer([] { model<ChatModel>().sendChatMsg(Channel::WORLD, "谁去论剑"); });
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "谁去论剑");
    const auto ground = [](Driver& client, std::string_view row) {
        const Node* shown = client.find(fmt::format("pop_chat/unitChat/{}@谁去论剑/head/img_bg", row));
        return shown ? static_cast<const Image*>(shown)->getTexturePath() : std::string("none");
    };
    EXPECT_EQ(ground(game, "pnlItem_2"), getHeadBgQuality(quality));

    // The sender's own row, on the tab that a chat opens on.
    game.onPeer([] { viewMgr().showUI(pop_chat, {}); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return ground(game, "pnlItem_1") != "none"; }); }));
    const std::string own = game.onPeer([&] { return ground(game, "pnlItem_1"); });
    EXPECT_EQ(own, getHeadBgQuality(quality));
}

// A role that never set a name speaks to everyone under the default name of its sex, and beside it others see the
// title it wears and the badge of its post, where its lines went out under an empty name and without either.
TEST(ChatBetweenPlayers, OthersSeeTheNameTitleAndPostOfWhoSpeaks) {
    TwoClients game;
    standin::Player& player = game.enter("veteran");
    standin::Player& peer = game.namelessMember("veteran2", player);
    game.server().run([&] { standin::takeOverAlliance(peer); });
    game.startPeer("veteran2");
    EXPECT_EQ(game.onPeer([] { return model<RoleModel>().getName(); }), "神秘仙君");
    const int title = game.onPeer([] {
        for (const M_Title::Title& earned : model<RoleModel>().getTitleInfo().list) {
            const TitleRow* row = config<TitleRow>().find(earned.titleId);
            if (row && row->desc && row->showIcon) return row->id;
        }
        return 0;
    });
    ASSERT_NE(title, 0);
    game.onPeer([title] { ctrl<RoleCtrl>().putOnTitle(title); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return session().pendingCount() == 0; }); }));
    game.onPeer([] { model<ChatModel>().sendChatMsg(Channel::WORLD, "初来乍到，请多指教"); });

    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    const std::string row = "pop_chat/unitChat/pnlItem_2@初来乍到，请多指教";
    game.expectText(row + "/txtName", "神秘仙君");
    const auto picture = [&](const std::string& name) {
        const Node* shown = game.find(row + "/" + name);
        return shown && shown->isVisible() ? static_cast<const Image*>(shown)->getTexturePath() : std::string("none");
    };
    EXPECT_EQ(picture("imgTitle"), iconMgr::getTitleIcon(config<TitleRow>().at(title).showIcon));
    EXPECT_EQ(picture("imgPos"), *GuildConst::imgPosPath2(GuildConst::LEADER));
}

// "#@gm" opens the console only where the build lets the client handle console words itself.
TEST(ChatConsole, OpensFromItsWordAndSendsWhatTheSteppersSay) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local);
        Game game({.settings = {local ? "CAN_USE_LOCAL_GM=true" : "CAN_USE_LOCAL_GM=false"}});
        game.enter("veteran");
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatWorld");
        game.type("pop_chat/editText", "#@gm");
        game.tap("pop_chat/btnSend");
        game.awaitReplies();
        EXPECT_EQ(game.isShown("pop_add_gm"), local);
        EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), local ? 0u : 1u);
        if (!local) continue;

        for (const char* step : {"btnStep4", "btnStep4", "btnStep4", "btnStep2"}) {
            game.tap(std::string("pop_add_gm/pnlRow1/") + step);
        }
        const std::int64_t silver = model<RoleModel>().getResNum(ResType::SILBER);
        game.tap("pop_add_gm/pnlRow1/btnSend");
        game.awaitReplies();
        EXPECT_EQ(*game.server().received(M_Chat::sendMessage).back().content, "#@additem 100001 299");
        EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 299);

        game.tap("pop_add_gm/pnlRow13/btnSend");
        game.awaitReplies();
        EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), 7u);
    }
}

// Where a bubble's rim runs above and below a point of its body, in the rows of the picture; nothing when it runs
// neither way.
std::optional<std::pair<int, int>> rimAround(const Bitmap& picture, int x, int y) {
    const auto isRim = [&](int row) {
        const Pixel pixel = picture.at(x, row);
        return pixel.r > 150 && pixel.b < 120 && pixel.r - pixel.b > 70;
    };
    int top = y, bottom = y;
    while (top > 0 && !isRim(top)) --top;
    while (bottom + 1 < picture.height && !isRim(bottom)) ++bottom;
    if (!isRim(top) || !isRim(bottom)) return std::nullopt;
    return std::pair{top, bottom};
}

// The first and the last rows of the picture in which a letter of the box is inked.
std::optional<std::pair<int, int>> inkedRows(const Bitmap& picture, const Rect& box) {
    std::optional<std::pair<int, int>> rows;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min<int>(picture.height, box.maxY()); ++y) {
        for (int x = std::max(0, static_cast<int>(box.x)); x < std::min<int>(picture.width, box.maxX()); ++x) {
            const Pixel pixel = picture.at(x, y);
            if (pixel.r > 110 || pixel.g > 110 || pixel.b > 110) continue;
            rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
            break;
        }
    }
    return rows;
}

// A line too long for one row wraps into two, and its bubble's body holds both, 17 points higher than they are, the
// letters clear of its rim: the player's own and another's, under a line of one row.
TEST_F(Chat, ALineOfTwoRowsStandsInsideItsBubble) {
    game.tap("pop_chat/chatWorld");
    const std::string others = "明日卯时太虚观前论道，诸位道友务必早到，迟者罚抄经文三遍";
    chat().addMsg(Channel::WORLD, {.messageType = Channel::WORLD,
                                   .content = others,
                                   .senderRoleId = RoleId(900002),
                                   .sendTime = 2,
                                   .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6}});
    const std::string own = "太虚观今夜开坛论道，诸位道友速来听讲，共参大道莫负良宵";
    game.type("pop_chat/editText", own);
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "莫负良宵");
    game.wait(1);
    const Bitmap picture = game.picture();
    const float scale = static_cast<float>(picture.width) / display().width;
    // A box of the stage in the picture's rows, which run from the top.
    const auto inPicture = [&](const Rect& box) {
        return Rect{box.x * scale, (display().height - box.maxY()) * scale, box.width * scale, box.height * scale};
    };
    std::set<std::string> seen;
    for (const char* kind : {"pnlItem_1", "pnlItem_2"}) {
        for (Node* found : game.findAll(fmt::format("pop_chat/unitChat/{}", kind))) {
            auto& item = static_cast<Widget&>(*found);
            const auto& label = child<HTMLLabel>(item, "lblText");
            const std::string text = label.getContentString();
            if (text != own && text != others && text != "今日的天梯谁去？") continue;
            seen.insert(text);
            const Rect letters = inPicture(label.getWorldBox());
            const Rect bubble = inPicture(widget(item, "btnChat").getWorldBox());
            const auto rim =
                rimAround(picture, static_cast<int>(bubble.maxX() - 12 * scale), static_cast<int>(letters.center().y));
            const auto inked = inkedRows(picture, {letters.x, letters.y - 20, letters.width, letters.height + 40});
            ASSERT_TRUE(rim && inked) << text;
            EXPECT_GE(inked->first - rim->first, 4 * scale) << text << ": the letters touch the rim above";
            EXPECT_GE(rim->second - inked->second, 4 * scale) << text << ": the letters touch the rim below";
            EXPECT_NEAR(rim->second - rim->first + 1, letters.height + 17 * scale, 3 * scale) << text;
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Where a row's parts stand, in points from the top of the row, which is its cell.
struct RowGeometry {
    float height = 0;
    float text = 0;
    float bubbleTop = 0;
    float bubbleHeight = 0;
    float headCentre = 0;
    float nameCentre = 0;
    float timeCentre = 0;
    std::string tagPicture;
};

// The row of each kind whose text holds `words`.
std::optional<RowGeometry> geometryOf(Game& game, std::string_view words) {
    for (const char* kind : {"pnlItem_1", "pnlItem_2", "pnlItem4"}) {
        for (Node* found : game.findAll(fmt::format("pop_chat/unitChat/{}", kind))) {
            auto& item = static_cast<Widget&>(*found);
            const auto& label = child<HTMLLabel>(item, "lblText");
            const bool voice = item.find("txtVoice") && text(item, "txtVoice").isVisible() &&
                               text(item, "txtVoice").getString() == words;
            if (!voice && label.getContentString().find(words) == std::string::npos) continue;
            const Rect row = static_cast<Widget&>(*item.getParent()).getWorldBox();
            const bool notice = std::string_view(kind) == "pnlItem4";
            const Rect bubble = notice ? item.getWorldBox() : widget(item, "btnChat").getWorldBox();
            RowGeometry geometry{.height = row.height,
                                 .text = label.getContentSize().height,
                                 .bubbleTop = row.maxY() - bubble.maxY(),
                                 .bubbleHeight = bubble.height};
            if (notice) {
                const Rect tag = widget(item, "txtTag").getWorldBox();
                EXPECT_EQ(tag.height, 22) << words;
                EXPECT_EQ(tag.minX(), bubble.minX()) << words << ": the tag stands at the card's left";
                EXPECT_EQ(tag.maxY(), bubble.maxY()) << words << ": the tag stands at the card's top";
                for (Node* part : widget(item, "txtTag").getChildren()) {
                    if (const auto* behind = dynamic_cast<Image*>(part)) geometry.tagPicture = behind->getTexturePath();
                }
                return geometry;
            }
            const auto centre = [&](const char* part) {
                const Widget& shown = widget(item, part);
                return shown.isVisible() ? row.maxY() - shown.getWorldBox().center().y : 0;
            };
            geometry.headCentre = centre("head");
            geometry.nameCentre = centre("txtName");
            geometry.timeCentre = centre("lblTime");
            return geometry;
        }
    }
    return std::nullopt;
}

// Each kind of row stands as the chat's rows do: a talk row is its text and 112 high, its name centred 44 below its
// top (the time line, in private, 54), its head centred 82 and its bubble 70 below it, the bubble's body 17 higher
// than its text, whose rows stand 5 apart as the row was measured; a horn's or system line's row of one text row is
// 110 high, a marquee's its text and 112, each card 8 above the row's bottom and 17 higher than its text, at least 89.
TEST_F(Chat, EachKindOfRowStandsWhereItsRulesPutIt) {
    const auto say = [&](int channel, std::string content, std::int64_t time, ChatMsg line = {}) {
        line.messageType = channel;
        line.content = std::move(content);
        if (!line.senderRoleId.has()) line.senderRoleId = RoleId(900002);
        line.sendTime = time;
        if (!line.sendRoleInfo.has()) line.sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6};
        chat().addMsg(channel, std::move(line));
    };
    struct Row {
        const char* what;
        std::string words;
        bool talk = true;
        bool privately = false;
        std::optional<float> height;
        // A voice line's bubble holds its icon, not its text.
        bool ofText = true;
        bool alliance = false;
    };
    // A line of one text row is measured as a row is within a wrapped text, its gap below it.
    const float oneRow = 143 - 112;
    const auto check = [&](const Row& row) {
        SCOPED_TRACE(row.what);
        game.wait(0.3);
        ASSERT_TRUE(game.waitUntil([&] { return geometryOf(game, row.words).has_value(); }));
        const std::optional<RowGeometry> shown = geometryOf(game, row.words);
        fmt::print("{}: row {}, text {}, bubble {} high at {}, head at {}, name at {}, time at {}\n", row.what,
                   shown->height, shown->text, shown->bubbleHeight, shown->bubbleTop, shown->headCentre,
                   shown->nameCentre, shown->timeCentre);
        if (!row.talk) {
            // A notice too long for its row's least grows the row to hold its card 8 from each edge.
            EXPECT_EQ(shown->height, row.height.value_or(std::max(110.0F, shown->text + 17 + 16)));
            EXPECT_EQ(shown->height - shown->bubbleTop - shown->bubbleHeight, 8)
                << "the card stands 8 above the bottom";
            EXPECT_EQ(shown->bubbleHeight, std::max(89.0F, shown->text + 17));
            // An alliance's marquee wears the alliance's tag.
            EXPECT_EQ(shown->tagPicture, row.alliance ? "res/csbimages/chat/liaotian-0009.png" : "theme/tag.png");
            return;
        }
        EXPECT_EQ(shown->height, *row.height);
        if (row.ofText && shown->text > oneRow) {
            EXPECT_EQ(shown->height, 112 + shown->text) << "the rows stand as measured";
        }
        EXPECT_EQ(shown->bubbleTop, 70);
        EXPECT_NEAR(shown->headCentre, 82, 0.5);
        if (row.privately) {
            EXPECT_NEAR(shown->timeCentre, 54, 0.5);
        } else {
            EXPECT_NEAR(shown->nameCentre, 44, 0.5);
        }
    };

    game.tap("pop_chat/chatWorld");
    say(Channel::WORLD, "今日的天梯谁同去？", 11);
    check({"another's line of one row", "今日的天梯谁同去？", true, false, 112 + oneRow});
    say(Channel::WORLD, "明日卯时太虚观前论道，诸位道友务必早到，迟者罚抄经文三遍", 12);
    check({"another's line of two rows", "迟者罚抄经文三遍", true, false, 112 + 2 * oneRow});
    say(Channel::WORLD, "", 13, {.fileId = "voice-7", .recordTime = 9});
    check({"another's voice line", "9''", true, false, 112 + 23, false});
    game.type("pop_chat/editText", "同去同去，我带上丹药");
    game.tap("pop_chat/btnSend");
    check({"the player's own line", "我带上丹药", true, false, 112 + oneRow});

    game.tap("pop_chat/chatBtn");
    say(Channel::HORN, "太虚观招收弟子，欢迎各位道友！", 14,
        {.sendRoleInfo = M_Chat::SenderCard{.nickname = "太虚子"}});
    check({"a horn's line", "欢迎各位道友", false, false, 110});
    say(Channel::SYSTEM, "子时起服务器维护一个时辰", 15);
    check({"a system line", "服务器维护", false, false, 110});
    say(Channel::SYSTEM,
        "子时起服务器维护一个时辰，维护期间无法登录游戏，维护结束后诸位道友可在邮件中领取补偿，包括元宝二百、体力丹五枚"
        "与"
        "洗髓丹三枚，请诸位道友互相转告，早做准备",
        16);
    check({"a system line of four rows", "互相转告", false});
    say(Channel::MARQUEE, "", 17,
        {.sendRoleInfo = M_Chat::SenderCard{.nickname = "顾长风"}, .maqueeId = 2, .maqueeData = {{.desc = "太虚观"}}});
    check({"an alliance's marquee", "太虚观", false, false, 112 + oneRow, true, true});

    game.tap("pop_chat/chatPrivate");
    chat().setPrivateInfo({.senderRoleId = RoleId(900002), .nickname = "南宫听雪"}, true);
    say(Channel::P2P, "道友，明日论道可来？", 18,
        {.receiverId = model<RoleModel>().getRoleId(), .receiverName = model<RoleModel>().getName()});
    check({"another's private line", "明日论道可来", true, true, 112 + oneRow});
}

}  // namespace
}  // namespace cloudstep
