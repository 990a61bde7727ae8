#include <gmock/gmock.h>

#include <map>

#include <fmt/ranges.h>

#include "game/base/relations.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_view_util.h"
#include "game/social/chat/marquee.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

ChatModel& chat() {
    return model<ChatModel>();
}

constexpr RoleId kStranger{900004};

ChatMsg lineOf(int channel, std::string content, RoleId sender = kStranger, std::int64_t time = 1) {
    return {.messageType = channel,
            .content = std::move(content),
            .senderRoleId = sender,
            .sendTime = time,
            .sendRoleInfo = M_Chat::SenderCard{.nickname = "顾长风", .quality = 5}};
}

// A refused line leaves the list, its red dot, the bubble and every listener as they were.
TEST(Chat, ARefusedLineChangesNothing) {
    Game game;
    game.enter("wanderer");
    service<Relations>().isFriendBlack = [](RoleId roleId) { return roleId == RoleId(900002); };
    ASSERT_EQ(model<RoleModel>().getGuildId().value_or(0), 0);

    const std::pair<int, ChatMsg> refused[] = {
        {Channel::WORLD, lineOf(Channel::WORLD, "看#41#这个")},
        {Channel::WORLD, lineOf(Channel::WORLD, "黑名单里的人", RoleId(900002))},
        {Channel::UNION, lineOf(Channel::UNION, "没有道盟也收到了")},
        {Channel::P2P, lineOf(Channel::P2P, "#1##99#")},
        {9, lineOf(9, "没有这个频道")},
    };
    for (const auto& [channel, line] : refused) {
        SCOPED_TRACE(*line.content);
        const int listed = isChannel(channel) ? channel : Channel::WORLD;
        chat().setCurrentChannelId(listed);
        chat().setChatWindowShown(true);
        chat().delChannelMsg(listed);
        for (int n = 0; n < static_cast<int>(MAX_MSG_NUM); ++n) {
            chat().getRecentMsg({.messageList = {lineOf(listed, "旧话", kStranger, n)}}, listed);
        }
        chat().getRecentMsg({.messageList = std::vector<ChatMsg>(MAX_MSG_NUM, lineOf(listed, "旧话"))}, listed);
        chat().setChatWindowShown(false);
        chat().setCurrentChannelId(Channel::SYSTEM);
        redDots().cleanRedDotId(ChatRedDotCfg[static_cast<size_t>(listed - 1)], true);

        Owner listener;
        int heard = 0;
        chat().EVENT_CHAT_MSG_ADDED.subscribe(listener.guard([&] { ++heard; }));
        chat().EVENT_PRIVATE_BUBBLE.subscribe(listener.guard([&] { ++heard; }));
        chat().EVENT_SHOW_BARRAGE.subscribe(listener.guard([&] { ++heard; }));
        EXPECT_NE(chat().addMsg(channel, line), Taken::KEPT);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(chat().getMsgByChannel(listed).size(), MAX_MSG_NUM);
        EXPECT_FALSE(chat().isChannelRedPoint(listed));
        EXPECT_FALSE(redDots().isLit(ChatRedDotCfg[static_cast<size_t>(listed - 1)]));
    }
}

TEST(Chat, AFullListDropsItsOldestAndLightsTheDotOfAnUnseenChannel) {
    Game game;
    game.enter("veteran");
    chat().setCurrentChannelId(Channel::SYSTEM);
    std::vector<ChatMsg> old;
    for (int n = 0; n < static_cast<int>(MAX_MSG_NUM); ++n) old.push_back(lineOf(Channel::WORLD, "旧话", kStranger, n));
    chat().getRecentMsg({.messageList = old}, Channel::WORLD);
    chat().setCurrentChannelId(Channel::SYSTEM);
    ASSERT_EQ(chat().addMsg(Channel::WORLD, lineOf(Channel::WORLD, "新话#12#", kStranger, 500)), Taken::KEPT);

    const ChatList& world = chat().getMsgByChannel(Channel::WORLD);
    EXPECT_EQ(world.size(), MAX_MSG_NUM);
    EXPECT_EQ(world.front().sendTime, 1);
    EXPECT_EQ(*world.back().content, "新话#12#");
    EXPECT_TRUE(chat().isChannelRedPoint(Channel::WORLD));
    EXPECT_TRUE(redDots().isLit(2030));

    // The player's own line and the line of the tab in sight light nothing.
    chat().delChannelRedPoint(Channel::WORLD);
    redDots().cleanRedDotId(2030, true);
    chat().addMsg(Channel::WORLD, lineOf(Channel::WORLD, "我说的", model<RoleModel>().getRoleId()));
    chat().setCurrentChannelId(Channel::WORLD);
    chat().setChatWindowShown(true);
    chat().addMsg(Channel::WORLD, lineOf(Channel::WORLD, "看着呢"));
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::WORLD));
    EXPECT_FALSE(redDots().isLit(2030));
}

TEST(Chat, OnlyTheSenderHearsThatAnEmotionDoesNotExist) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    game.server().run([&] { player.push(M_Chat::onMessageCast, lineOf(Channel::WORLD, "#77#")); });
    game.awaitReplies();
    EXPECT_FALSE(game.waitUntil([&] { return game.isShown("*/@没有这个表情"); }, 1));
    game.server().run([&] { player.push(M_Chat::onMessageCast, lineOf(Channel::WORLD, "#77#", self)); });
    game.expectToast("没有这个表情");
    EXPECT_TRUE(std::ranges::none_of(chat().getMsgByChannel(Channel::WORLD),
                                     [](const ChatMsg& msg) { return *msg.content == "#77#"; }));
}

TEST(Chat, SendingRules) {
    const std::pair<const char*, InputKind> inputs[] = {
        {"", InputKind::EMPTY},   {"   ", InputKind::EMPTY},  {"\t", InputKind::TEXT},
        {" a ", InputKind::TEXT}, {"#@", InputKind::COMMAND}, {"#@gm", InputKind::COMMAND},
    };
    for (const auto& [text, kind] : inputs) EXPECT_EQ(ChatModel::checkInputText(text), kind) << text;

    const std::pair<const char*, const char*> prefixes[] = {
        {"你好", "你好"},       {"/仙人:你好", "你好"}, {"前/a/b:c:后", "后"},
        {"/未闭合", "/未闭合"}, {"/只有前缀:", ""},     {"a:b/c", "a:b/c"},
    };
    for (const auto& [text, sent] : prefixes) EXPECT_EQ(ChatModel::cutPrefix(text), sent) << text;
}

TEST(Chat, HistoriesFilterAndSetTheChannel) {
    Game game;
    game.enter("veteran");
    service<Relations>().isFriendBlack = [](RoleId roleId) { return roleId == RoleId(900002); };
    std::vector<int> selected;
    Owner listener;
    chat().EVENT_SELECT_CHANNEL.subscribe(listener.guard([&](int channel) { selected.push_back(channel); }));

    chat().getRecentMsg({.messageList = {lineOf(Channel::HORN, "喇叭", kStranger, 5)}, .lastChatTime = 7},
                        Channel::HORN);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(chat().getCurrentChannelId(), Channel::HORN);

    chat().getRecentMsg({.messageList = {lineOf(Channel::WORLD, "坏蛋", RoleId(900002), 3),
                                         lineOf(Channel::WORLD, "好人", kStranger, 9)}},
                        Channel::WORLD);
    EXPECT_THAT(selected, testing::ElementsAre(Channel::WORLD));
    ASSERT_EQ(chat().getMsgByChannel(Channel::WORLD).size(), 1u);
    chat().addMsg(Channel::SYSTEM, {.messageType = Channel::SYSTEM, .content = "系统", .sendTime = 6});
    std::vector<std::string> merged;
    for (const ChatMsg& msg : chat().getMsgByChannel2()) merged.push_back(msg.content);
    EXPECT_THAT(merged, testing::ElementsAre("喇叭", "系统", "好人"));
}

TEST(Chat, PrivateLinesBubbleAndMarkTheirPeer) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    int bubbles = 0;
    PrivateBubble told;
    Owner listener;
    chat().EVENT_PRIVATE_BUBBLE.subscribe(listener.guard([&](const PrivateBubble& bubble) {
        ++bubbles;
        told = bubble;
    }));
    chat().setCurrentChannelId(Channel::WORLD);

    ChatMsg toMe = lineOf(Channel::P2P, "在吗");
    toMe.receiverId = self;
    chat().addMsg(Channel::P2P, toMe);
    ChatMsg mine = lineOf(Channel::P2P, "在", self);
    mine.receiverId = kStranger;
    chat().addMsg(Channel::P2P, mine);
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(told.senderRoleId, kStranger);
    EXPECT_EQ(told.nickname, "顾长风");
    EXPECT_EQ(told.tag, "siliao");
    EXPECT_TRUE(chat().isP2pRedPoint(kStranger));
    EXPECT_TRUE(chat().isChannelRedPoint(Channel::P2P));
    EXPECT_EQ(chat().getPrivateMsgById(kStranger).size(), 2u);
    EXPECT_EQ(chat().getP2pMsgCacheSort().front(), kStranger);

    chat().readRoleP2pMsgCache(kStranger);
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));

    chat().setCurrentChannelId(Channel::P2P);
    chat().addMsg(Channel::P2P, toMe);
    EXPECT_EQ(bubbles, 1);
}

// The second after the player asked for his lists: what was said from then on is news, and before, history.
std::int64_t since() {
    return model<RoleModel>().getServerTime() + 1;
}

// What a reading again raised: bubbles, lines taken in as news, and the red dots lit.
struct Raised {
    int bubbles = 0;
    int added = 0;
    std::vector<std::string> bubbled;
    Owner listener;

    Raised() {
        chat().EVENT_PRIVATE_BUBBLE.subscribe(listener.guard([this](const PrivateBubble& bubble) {
            ++bubbles;
            bubbled.push_back(bubble.nickname);
        }));
        chat().EVENT_CHAT_MSG_ADDED.subscribe(listener.guard([this](const ChatAdded&) { ++added; }));
    }
};

std::vector<std::string> contentsOf(const std::vector<ChatMsg>& lines) {
    std::vector<std::string> contents;
    for (const ChatMsg& line : lines) contents.push_back(*line.content);
    return contents;
}

// What the channel's list holds of that second, in its order.
std::vector<std::string> saidAt(int channel, std::int64_t time) {
    std::vector<std::string> contents;
    for (const ChatMsg& line : chat().getMsgByChannel(channel)) {
        if (*line.sendTime == time) contents.push_back(*line.content);
    }
    return contents;
}

// The conversations and a history read again once pushes were missed: what is not there yet and was said since the
// player asked for them comes in as a pushed line, with its bubble and red points, in the order said, and neither
// what was there nor the same line pushed afterwards shows twice.
TEST(Chat, ListsReadAgainAddThePushesLetGoWithTheirBubbleAndRedPointsOnce) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId passer(920001);
    const std::int64_t now = since();
    chat().setCurrentChannelId(Channel::WORLD);
    int bubbles = 0;
    Owner listener;
    chat().EVENT_PRIVATE_BUBBLE.subscribe(listener.guard([&](const PrivateBubble&) { ++bubbles; }));
    const auto privately = [&](RoleId sender, const char* content, std::int64_t time) {
        ChatMsg line = lineOf(Channel::P2P, content, sender, time);
        line.receiverId = self;
        return line;
    };
    chat().addMsg(Channel::P2P, privately(passer, "早", now + 10));
    ASSERT_EQ(bubbles, 1);
    chat().readRoleP2pMsgCache(passer);

    M_Chat::P2pMsgCache cache;
    cache.list.push_back({.messageList = {privately(passer, "在吗", now), privately(passer, "早", now + 10),
                                          privately(passer, "午后同去？", now + 20)}});
    chat().readP2pMsgCacheAgain(cache);
    EXPECT_THAT(contentsOf(chat().getPrivateMsgById(passer)), testing::ElementsAre("在吗", "早", "午后同去？"));
    EXPECT_EQ(bubbles, 3);
    EXPECT_TRUE(chat().isP2pRedPoint(passer));
    chat().addMsg(Channel::P2P, privately(passer, "午后同去？", now + 20));
    EXPECT_EQ(chat().getPrivateMsgById(passer).size(), 3u) << "the same line pushed after it is filed once";

    const size_t world = chat().getMsgByChannel(Channel::WORLD).size();
    chat().setCurrentChannelId(Channel::P2P);
    M_Chat::RecentMsg history{.lastChatTime = 0};
    history.messageList.push_back(lineOf(Channel::WORLD, "同去百鬼洞", passer, now + 30));
    chat().readRecentMsgAgain(history, Channel::WORLD);
    chat().readRecentMsgAgain(history, Channel::WORLD);
    EXPECT_EQ(chat().getMsgByChannel(Channel::WORLD).size(), world + 1);
    EXPECT_TRUE(chat().isChannelRedPoint(Channel::WORLD));
}

// Lines carry only their second: those of one second that were let go take the order of the server's list when they
// are read again, whichever of them came by push before, across two readings, and a line pushed that the server did
// not list stays where it came, the one before all it listed first and the one after them last. A channel's history
// is read so too.
TEST(Chat, LinesOfOneSecondReadAgainShowInTheOrderSaid) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId passer(920001);
    const std::int64_t now = since();
    chat().setCurrentChannelId(Channel::WORLD);
    const auto privately = [&](int number) {
        ChatMsg line = lineOf(Channel::P2P, fmt::format("第{}句", number), passer, now);
        line.receiverId = self;
        return line;
    };
    const auto cacheOf = [&](std::vector<int> numbers) {
        M_Chat::P2pMsgCache cache;
        M_Chat::PeerCache& peer = cache.list.emplace_back();
        for (const int number : numbers) peer.messageList.push_back(privately(number));
        return cache;
    };
    const auto conversation = [&] {
        std::vector<std::string> said;
        for (const ChatMsg& line : chat().getPrivateMsgById(passer)) said.push_back(*line.content);
        return said;
    };
    for (const int number : {602, 604, 608, 609}) chat().addMsg(Channel::P2P, privately(number));
    chat().readP2pMsgCacheAgain(cacheOf({603, 604, 605, 606, 607, 608, 609}));
    EXPECT_THAT(conversation(), testing::ElementsAre("第602句", "第603句", "第604句", "第605句", "第606句", "第607句",
                                                     "第608句", "第609句"));

    for (const int number : {605, 610, 612}) chat().addMsg(Channel::P2P, privately(number));
    chat().readP2pMsgCacheAgain(cacheOf({606, 607, 608, 609, 610, 611}));
    EXPECT_THAT(conversation(), testing::ElementsAre("第602句", "第603句", "第604句", "第605句", "第606句", "第607句",
                                                     "第608句", "第609句", "第610句", "第611句", "第612句"))
        << "the pushed line given again is filed once, and the one the server did not list stays last";

    const auto world = [&](const char* content) { return lineOf(Channel::WORLD, content, passer, now + 1); };
    chat().addMsg(Channel::WORLD, world("乙"));
    M_Chat::RecentMsg history{.lastChatTime = 0};
    for (const char* content : {"甲", "乙", "丙"}) history.messageList.push_back(world(content));
    chat().readRecentMsgAgain(history, Channel::WORLD);
    EXPECT_THAT(saidAt(Channel::WORLD, now + 1), testing::ElementsAre("甲", "乙", "丙"));
}

// What was said before the player asked for his lists is their history, which a slow link's reading gives a part at
// a time and its readings again the rest: it raises no bubble, marks no one and lights no red point, whether its
// conversation was given in part or not at all, and goes before what the list holds of its conversation, the lines
// of one second in the order given, with the newest line last; and a full list takes it in, as the login's reading.
TEST(Chat, AHistoryReadAgainRaisesNothingAndGoesBeforeWhatTheListHolds) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId given(920031);
    const RoleId unseen(920032);
    // What he asked for as he logged in; all was said in the second before.
    const std::int64_t said = since() - 2;
    const auto privately = [&](RoleId sender, int number) {
        ChatMsg line = lineOf(Channel::P2P, fmt::format("第{}句", number), sender, said);
        line.receiverId = self;
        return line;
    };
    const auto cacheOf = [&](RoleId sender, std::vector<int> numbers) {
        M_Chat::P2pMsgCache cache;
        M_Chat::PeerCache& peer = cache.list.emplace_back();
        for (const int number : numbers) peer.messageList.push_back(privately(sender, number));
        return cache;
    };
    const struct {
        const char* name;
        // Of his conversation with `given` the login gave the newest three; each reading again gives what it left out,
        // the newest beside it or not.
        std::vector<std::vector<int>> readings;
    } cases[] = {
        {"with the newest", {{1, 2, 3, 4, 5, 6, 7, 10}}},
        {"without it", {{1, 2, 3, 4, 5, 6, 7}}},
        {"in two parts", {{5, 6, 7}, {1, 2, 3, 4, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chat().delAllP2pMsg();
        chat().setCurrentChannelId(Channel::WORLD);
        chat().setP2pMsgCache(cacheOf(given, {8, 9, 10}));
        chat().setCurrentChannelId(Channel::WORLD);
        const Raised raised;
        for (const std::vector<int>& reading : c.readings) chat().readP2pMsgCacheAgain(cacheOf(given, reading));
        chat().readP2pMsgCacheAgain(cacheOf(unseen, {1, 2}));
        EXPECT_EQ(raised.bubbles, 0);
        EXPECT_EQ(raised.added, 0);
        EXPECT_FALSE(chat().isP2pRedPoint(given));
        EXPECT_FALSE(chat().isP2pRedPoint(unseen));
        EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
        EXPECT_FALSE(redDots().isLit(ChatRedDotCfg[Channel::P2P - 1]));
        EXPECT_THAT(contentsOf(chat().getPrivateMsgById(given)),
                    testing::ElementsAre("第1句", "第2句", "第3句", "第4句", "第5句", "第6句", "第7句", "第8句",
                                         "第9句", "第10句"));
        EXPECT_THAT(contentsOf(chat().getPrivateMsgById(unseen)), testing::ElementsAre("第1句", "第2句"));
    }

    // A reading's lines come whatever the list holds, as the login's reading gives them: a full list gives up none.
    chat().delAllP2pMsg();
    for (size_t n = 0; n < MAX_MSG_NUM; ++n) {
        ChatMsg line = lineOf(Channel::P2P, fmt::format("路过{}", n), RoleId(921000 + static_cast<std::int64_t>(n)));
        line.sendTime = since() + 1;
        line.receiverId = self;
        chat().addMsg(Channel::P2P, line);
    }
    chat().readP2pMsgCacheAgain(cacheOf(unseen, {1, 2}));
    EXPECT_EQ(chat().getMsgByChannel(Channel::P2P).size(), MAX_MSG_NUM + 2);
    EXPECT_THAT(contentsOf(chat().getPrivateMsgById(unseen)), testing::ElementsAre("第1句", "第2句"));

    chat().delChannelRedPoint(Channel::WORLD);
    const auto world = [&](const char* content, std::int64_t time) {
        return lineOf(Channel::WORLD, content, given, time);
    };
    chat().getRecentMsg({.messageList = {world("丙", said)}}, Channel::WORLD);
    chat().setCurrentChannelId(Channel::SYSTEM);
    const Raised raised;
    chat().readRecentMsgAgain({.messageList = {world("甲", said), world("乙", said)}, .lastChatTime = 0},
                              Channel::WORLD);
    EXPECT_EQ(raised.added, 0);
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::WORLD));
    EXPECT_THAT(saidAt(Channel::WORLD, said), testing::ElementsAre("甲", "乙", "丙"));
}

// Lines said while the player logs in are in his lists' first readings and come by push too, before the reading's
// answer or after it: each is listed once, and a line said twice is listed twice.
TEST(Chat, ALineBothReadAndPushedIsListedOnce) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId passer(920041);
    const std::int64_t now = since();
    const auto privately = [&](const char* content) {
        ChatMsg line = lineOf(Channel::P2P, content, passer, now);
        line.receiverId = self;
        return line;
    };
    chat().delAllP2pMsg();
    chat().addMsg(Channel::P2P, privately("一"));
    chat().addMsg(Channel::P2P, privately("二"));
    M_Chat::P2pMsgCache cache;
    cache.list.push_back({.messageList = {privately("一"), privately("二"), privately("三"), privately("三")}});
    chat().setP2pMsgCache(cache);
    for (const char* pushed : {"三", "三", "三", "四"}) chat().addMsg(Channel::P2P, privately(pushed));
    EXPECT_THAT(contentsOf(chat().getPrivateMsgById(passer)), testing::ElementsAre("一", "二", "三", "三", "三", "四"));

    const auto world = [&](const char* content) { return lineOf(Channel::WORLD, content, passer, now); };
    chat().addMsg(Channel::WORLD, world("甲"));
    chat().getRecentMsg({.messageList = {world("甲"), world("乙")}}, Channel::WORLD);
    for (const char* pushed : {"乙", "丙"}) chat().addMsg(Channel::WORLD, world(pushed));
    EXPECT_THAT(saidAt(Channel::WORLD, now), testing::ElementsAre("甲", "乙", "丙"));
}

// Of a full private list a stranger's line goes before one of the player's own conversations, and of the strangers'
// the busiest conversation's oldest, so that one sender's flood drops no one else's conversation. Where each line is
// another stranger's, as more write than the list holds, the oldest goes: a sender whose lines have all left it leaves
// no mark behind, which no row would show and no tap clear, so that the private tab's dot goes once the peers still
// listed are read. A friend's conversation stays through it all.
TEST(Chat, AFullPrivateListGivesUpStrangersLinesBusiestFirstAndLeavesNoMarkOfOneGone) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId passer(920001);
    const RoleId flooder(920002);
    ASSERT_TRUE(service<Relations>().isFriend(kStranger));
    ASSERT_FALSE(service<Relations>().isFriend(passer) || service<Relations>().isFriend(flooder));
    chat().setCurrentChannelId(Channel::WORLD);
    const auto say = [&](RoleId sender, const char* content) {
        ChatMsg line = lineOf(Channel::P2P, content, sender);
        line.receiverId = self;
        chat().addMsg(Channel::P2P, line);
    };
    say(kStranger, "道友在吗");
    say(passer, "道友在吗");
    for (size_t n = 0; n < MAX_MSG_NUM; ++n) say(flooder, "道友在吗");
    EXPECT_EQ(chat().getPrivateMsgById(passer).size(), 1U);
    EXPECT_EQ(chat().getMsgByChannel(Channel::P2P).size(), MAX_MSG_NUM);
    EXPECT_TRUE(chat().isP2pRedPoint(passer));

    for (size_t n = 0; n < MAX_MSG_NUM; ++n) say(RoleId(910000 + static_cast<std::int64_t>(n)), "路过");
    EXPECT_TRUE(chat().getPrivateMsgById(passer).empty());
    EXPECT_FALSE(chat().isP2pRedPoint(passer));
    EXPECT_EQ(chat().getPrivateMsgById(kStranger).size(), 1U) << "a friend's conversation stays";
    EXPECT_EQ(chat().getMsgByChannel(Channel::P2P).size(), MAX_MSG_NUM);
    for (const RoleId peer : chat().getP2pMsgCacheSort()) chat().readRoleP2pMsgCache(peer);
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
}

// What the server keeps of what was said to the player, and gives when his lists are read again: each conversation's
// newest lines, and a channel's newest, as many as a list shows.
struct Said {
    std::map<std::int64_t, std::vector<ChatMsg>> conversations;
    std::map<int, std::vector<ChatMsg>> channels;

    // Says a line and pushes it: a private line goes under whom the player speaks with.
    void push(int channel, ChatMsg line) {
        const RoleId self = model<RoleModel>().getRoleId();
        if (channel == Channel::P2P) {
            const RoleId peer = *line.senderRoleId == self ? *line.receiverId : *line.senderRoleId;
            conversations[peer.value()].push_back(line);
        } else {
            channels[channel].push_back(line);
        }
        chat().addMsg(channel, std::move(line));
    }
    void readAgain() const {
        M_Chat::P2pMsgCache cache;
        for (const auto& [peer, lines] : conversations) {
            const auto from = lines.size() > MAX_MSG_NUM ? lines.end() - MAX_MSG_NUM : lines.begin();
            cache.list.push_back({.messageList = {from, lines.end()}});
        }
        chat().readP2pMsgCacheAgain(cache);
        for (const auto& [channel, lines] : channels) {
            const auto from = lines.size() > MAX_MSG_NUM ? lines.end() - MAX_MSG_NUM : lines.begin();
            chat().readRecentMsgAgain({.messageList = {from, lines.end()}, .lastChatTime = 0}, channel);
        }
    }
};

ChatMsg privateLine(RoleId sender, RoleId receiver, std::string content, std::int64_t time,
                    std::string nickname = "路人") {
    ChatMsg line = lineOf(Channel::P2P, std::move(content), sender, time);
    line.receiverId = receiver;
    line.sendRoleInfo = M_Chat::SenderCard{.nickname = std::move(nickname), .quality = 5};
    return line;
}

int linesWith(RoleId peer) {
    return static_cast<int>(chat().getPrivateMsgById(peer).size());
}

// One stranger's 60 lines and another's 100, all pushed and read; then three readings again, the busier writing once
// between them, read too: no reading raises a bubble or a red point for what was heard long before, and where the
// player had written to both, his one line that scrolled out keeps the conversation his own, whose lines stay.
TEST(Chat, ALineHeardOnceRaisesNothingWhenReadAgain) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId jia(920011);
    const RoleId yi(920012);
    ASSERT_FALSE(service<Relations>().isFriend(jia) || service<Relations>().isFriend(yi));
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "he had written to both" : "strangers alone");
        chat().delAllP2pMsg();
        chat().setCurrentChannelId(Channel::WORLD);
        Said said;
        std::int64_t now = 1000;
        if (written) {
            said.push(Channel::P2P, privateLine(self, jia, "甲兄安好", now++));
            said.push(Channel::P2P, privateLine(self, yi, "乙兄安好", now++));
        }
        for (int n = 0; n < 60; ++n)
            said.push(Channel::P2P, privateLine(jia, self, fmt::format("甲第{}句", n), now++, "甲"));
        for (int n = 0; n < 100; ++n)
            said.push(Channel::P2P, privateLine(yi, self, fmt::format("乙第{}句", n), now++, "乙"));
        chat().readRoleP2pMsgCache(jia);
        chat().readRoleP2pMsgCache(yi);
        const int withJia = linesWith(jia);
        const int withYi = linesWith(yi);
        fmt::print("{}: {} lines with 甲 and {} with 乙 kept\n", written ? "written" : "strangers", withJia, withYi);

        for (int reading = 1; reading <= 3; ++reading) {
            SCOPED_TRACE(reading);
            const Raised raised;
            said.readAgain();
            EXPECT_EQ(raised.bubbles, 0) << fmt::format("{}", fmt::join(raised.bubbled, " "));
            EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
            EXPECT_FALSE(chat().isP2pRedPoint(jia));
            EXPECT_EQ(linesWith(jia), withJia);
            said.push(Channel::P2P, privateLine(yi, self, fmt::format("乙又{}句", reading), now++, "乙"));
            chat().readRoleP2pMsgCache(yi);
        }
        EXPECT_EQ(linesWith(jia), withJia) << "甲's conversation keeps its lines";
    }
}

// A line read again that was never heard, of the conversation that gives up its oldest line first, takes the place
// of that oldest when it is newer: the newest line of each conversation reaches the player.
TEST(Chat, ANewerLineReadAgainOfTheBusiestConversationTakesThePlaceOfItsOldest) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    const RoleId quiet(920021);
    const RoleId busy(920022);
    const std::int64_t now = since();
    chat().delAllP2pMsg();
    chat().setCurrentChannelId(Channel::WORLD);
    Said said;
    for (int n = 0; n < 40; ++n) said.push(Channel::P2P, privateLine(quiet, self, fmt::format("第{}句", n), now + n));
    for (int n = 0; n < 60; ++n) {
        said.push(Channel::P2P, privateLine(busy, self, fmt::format("第{}句", n), now + 100 + n));
    }
    said.conversations[busy.value()].push_back(privateLine(busy, self, "最后一句", now + 200));
    const Raised raised;
    said.readAgain();
    EXPECT_EQ(raised.bubbles, 1);
    EXPECT_EQ(chat().getPrivateMsgById(busy).back().content, "最后一句");
    EXPECT_EQ(linesWith(busy), 60);
    EXPECT_EQ(linesWith(quiet), 40);
}

// Past the conversations the private list remembers, a stranger's long one heard and let go is forgotten after the
// many that let go a line each: once he is made a friend, the server gives his newest lines before anyone's, and not
// one of them was missed.
TEST(Chat, AConversationLetGoIsRememberedPastManyStrangersOfALineEach) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    constexpr std::int64_t kFirst = 940000;
    const RoleId first(kFirst);
    std::function<bool(RoleId)>& isFriend = service<Relations>().isFriend;
    const std::function<bool(RoleId)> wasFriend = isFriend;
    for (const int others : {1000, 1400}) {
        SCOPED_TRACE(fmt::format("{} others", others));
        isFriend = wasFriend;
        chat().delAllP2pMsg();
        chat().setCurrentChannelId(Channel::WORLD);
        Said said;
        std::int64_t now = 0;
        for (int n = 0; n < 150; ++n)
            said.push(Channel::P2P, privateLine(first, self, fmt::format("第{}句", n), now++, "甲"));
        for (int n = 1; n <= others; ++n) said.push(Channel::P2P, privateLine(RoleId(kFirst + n), self, "路过", now++));
        isFriend = [&](RoleId peer) { return peer == first || wasFriend(peer); };
        const Raised raised;
        said.readAgain();
        EXPECT_EQ(raised.bubbles, 0) << "of " << fmt::format("{}", fmt::join(raised.bubbled, " ")).substr(0, 60);
        EXPECT_EQ(linesWith(first), 0);
    }
    isFriend = wasFriend;
}

// The kind: however the lists came to be as they are, reading again what the server keeps of what was heard raises
// nothing and changes no list, time after time.
TEST(Chat, ReadingAgainWhatWasHeardRaisesNothing) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    ASSERT_TRUE(service<Relations>().isFriend(kStranger));
    struct History {
        const char* name;
        std::function<void(Said&)> say;
    };
    // Each history speaks with players of its own.
    std::int64_t first = 930000;
    const auto from = [&](int peer) { return RoleId(first + peer); };
    const History histories[] = {
        {"one stranger's 250 lines",
         [&](Said& said) {
             for (int n = 0; n < 250; ++n)
                 said.push(Channel::P2P, privateLine(from(1), self, fmt::format("第{}句", n), n));
         }},
        {"the busier last",
         [&](Said& said) {
             for (int n = 0; n < 60; ++n)
                 said.push(Channel::P2P, privateLine(from(1), self, fmt::format("甲{}", n), n));
             for (int n = 0; n < 100; ++n) {
                 said.push(Channel::P2P, privateLine(from(2), self, fmt::format("乙{}", n), 100 + n));
             }
         }},
        {"three strangers in turn, the player answering one",
         [&](Said& said) {
             for (int n = 0; n < 90; ++n) {
                 said.push(Channel::P2P, privateLine(from(n % 3), self, fmt::format("第{}句", n), n / 2));
                 if (n % 9 == 0) said.push(Channel::P2P, privateLine(self, from(0), fmt::format("答{}", n), n / 2));
             }
         }},
        {"a friend amid 300 strangers of a line each",
         [&](Said& said) {
             said.push(Channel::P2P, privateLine(kStranger, self, "道友在吗", 0));
             for (int n = 0; n < 300; ++n) said.push(Channel::P2P, privateLine(from(n), self, "路过", 1 + n / 10));
         }},
        {"many lines of one second",
         [&](Said& said) {
             for (int n = 0; n < 160; ++n) {
                 said.push(Channel::P2P, privateLine(from(n % 2), self, fmt::format("第{}句", n), 7 + n / 40));
             }
         }},
        {"a busy world and horn",
         [&](Said& said) {
             for (int n = 0; n < 150; ++n) {
                 said.push(Channel::WORLD, lineOf(Channel::WORLD, fmt::format("世界{}", n), from(n % 7), n / 3));
             }
             for (int n = 0; n < 4; ++n) {
                 said.push(Channel::HORN, lineOf(Channel::HORN, fmt::format("喇叭{}", n), from(n), n));
                 chat().delHornMsg();
             }
         }},
    };
    for (const History& history : histories) {
        SCOPED_TRACE(history.name);
        first += 1000;
        chat().delAllP2pMsg();
        for (const int channel : {Channel::WORLD, Channel::HORN}) chat().delChannelMsg(channel);
        chat().setCurrentChannelId(Channel::SYSTEM);
        Said said;
        history.say(said);
        for (const RoleId peer : chat().getP2pMsgCacheSort()) chat().readRoleP2pMsgCache(peer);
        for (const int channel : {Channel::WORLD, Channel::HORN, Channel::P2P}) chat().delChannelRedPoint(channel);
        const std::vector<ChatMsg> before = chat().getPrivateMsgOf({});
        const size_t world = chat().getMsgByChannel(Channel::WORLD).size();
        for (int reading = 0; reading < 3; ++reading) {
            const Raised raised;
            said.readAgain();
            EXPECT_EQ(raised.bubbles, 0);
            EXPECT_EQ(raised.added, 0);
            for (const int channel : {Channel::WORLD, Channel::HORN, Channel::P2P}) {
                EXPECT_FALSE(chat().isChannelRedPoint(channel)) << channel;
            }
        }
        EXPECT_EQ(chat().getPrivateMsgOf({}).size(), before.size());
        EXPECT_EQ(chat().getMsgByChannel(Channel::WORLD).size(), world);
    }
}

// The relay pushes the player's own line back, which starts the channel's cooldown.
TEST(Chat, AWorldLineComesBackByPushAndCoolsTheChannel) {
    Game game;
    game.enter("veteran");
    ctrl<ChatCtrl>().getRecentMsg(Channel::WORLD);
    game.awaitReplies();
    const size_t before = chat().getMsgByChannel(Channel::WORLD).size();
    EXPECT_GE(before, 3u);

    chat().sendChatMsg(Channel::WORLD, "诸位道友好");
    game.awaitReplies();
    const ChatList& world = chat().getMsgByChannel(Channel::WORLD);
    ASSERT_EQ(world.size(), before + 1);
    EXPECT_EQ(*world.back().senderRoleId, model<RoleModel>().getRoleId());
    EXPECT_EQ(*world.back().sendRoleInfo->nickname, model<RoleModel>().getName());
    EXPECT_EQ(chat().isChatCdMiddle(Channel::P2P), std::nullopt);

    // The server refuses an empty or oversized line.
    chat().sendChatMsg(Channel::WORLD, std::string(61 * 3, 'a'));
    game.expectToast("发言含有非法内容");
    EXPECT_EQ(world.size(), before + 1);
}

// The ticker plays the system's notices off a queue of its own, so the system tab keeps what was played.
TEST(Chat, TheTickerTakesNothingFromTheSystemTab) {
    Game game;
    game.enter("veteran");
    int dropped = 0;
    Owner listener;
    chat().EVENT_DEL_SYSMSG.subscribe(listener.guard([&] { ++dropped; }));
    for (const char* notice : {"维护", "开服"}) {
        chat().addMsg(Channel::SYSTEM, {.messageType = Channel::SYSTEM, .content = notice, .sendTime = 1});
    }
    chat().addMsg(Channel::WORLD, lineOf(Channel::WORLD, "世界的话"));
    ASSERT_EQ(chat().getSysTicker().size(), 2u);
    chat().delSysMsg();
    chat().delSysMsg();
    chat().delSysMsg();
    EXPECT_EQ(dropped, 3);
    EXPECT_TRUE(chat().getSysTicker().empty());
    EXPECT_EQ(chat().getMsgByChannel(Channel::SYSTEM).size(), 2u);
}

// Under a busy world each barrage lane keeps its flying line and the newest few behind it: the oldest waiting go,
// and what is left flies in the order it came.
TEST(Chat, ABarrageLaneKeepsAFewLinesWaitingBehindTheOneFlying) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(ChatModel::isSystemOpenbarrage());
    std::map<int, std::vector<std::string>> landed;
    for (int n = 0; n < 1000; ++n) {
        ASSERT_EQ(chat().addMsg(Channel::WORLD, lineOf(Channel::WORLD, fmt::format("第{}句", n), kStranger, n)),
                  Taken::KEPT);
        const ChatMsg& kept = chat().getMsgByChannel(Channel::WORLD).back();
        landed[static_cast<int>(kept.randomIndex)].push_back(*kept.content);
    }
    ASSERT_EQ(landed.size(), 7u);
    std::map<int, int> shown;
    Owner listener;
    chat().EVENT_SHOW_BARRAGE.subscribe(listener.guard([&](int lane) { ++shown[lane]; }));
    for (const auto& [lane, lines] : landed) {
        SCOPED_TRACE(lane);
        std::vector<std::string> expected{lines.front()};
        expected.insert(expected.end(), lines.end() - static_cast<std::ptrdiff_t>(MAX_WAITING), lines.end());
        std::vector<std::string> flown;
        for (const ChatMsg& line : chat().getCacheTip().at(lane)) flown.push_back(*line.content);
        fmt::print("lane {}: {} of its {} lines kept\n", lane, flown.size(), lines.size());
        EXPECT_EQ(flown, expected);
        for (size_t left = flown.size(); left > 0; --left) chat().clearMarqueeTip(lane);
        EXPECT_TRUE(chat().getCacheTip().at(lane).empty());
        EXPECT_EQ(shown[lane], static_cast<int>(flown.size()) - 1);
    }
}

// The ticker past a full queue makes room by its oldest notice waiting, never the one playing; the marquees held
// back for a city-defence battle are the newest few.
TEST(Chat, WhatWaitsToBeShownKeepsTheOneShowingAndTheNewest) {
    Game game;
    game.enter("veteran");
    for (size_t n = 0; n <= MAX_MSG_NUM; ++n) {
        chat().addMsg(Channel::SYSTEM, {.messageType = Channel::SYSTEM, .content = fmt::format("公告{}", n)});
    }
    const ChatList& ticker = chat().getSysTicker();
    ASSERT_EQ(ticker.size(), MAX_MSG_NUM);
    EXPECT_EQ(*ticker.front().content, "公告0");
    EXPECT_EQ(*ticker[1].content, "公告2");
    EXPECT_EQ(*ticker.back().content, fmt::format("公告{}", MAX_MSG_NUM));

    std::vector<std::string> shown;
    Owner listener;
    service<MarqueeFeed>().EVENT_ADD_MARQUEE.subscribe(
        listener.guard([&](const MarqueeEntry& entry) { shown.push_back(entry.maqueeData.at(0).desc); }));
    for (int n = 0; n < 10; ++n) {
        chat().addMsg(Channel::MARQUEE, {.messageType = Channel::MARQUEE,
                                         .sendTime = n,
                                         .sendRoleInfo = M_Chat::SenderCard{.nickname = model<RoleModel>().getName()},
                                         .maqueeId = 1,
                                         .maqueeData = {{.desc = fmt::format("第{}波", n)}}});
    }
    EXPECT_TRUE(shown.empty());
    chat().dequeueMarqueeData();
    EXPECT_THAT(shown, testing::ElementsAre("第7波", "第8波", "第9波"));
}

// The private list's players: the server's card wins over what their lines tell; a player only written to is known by
// the name the line went to.
TEST(Chat, APeersCardComesFromTheServerElseFromTheLines) {
    Game game;
    game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    ChatMsg mine = lineOf(Channel::P2P, "在", self);
    mine.receiverId = RoleId(900007);
    mine.receiverName = "白无尘";
    chat().addMsg(Channel::P2P, mine);
    chat().addMsg(Channel::P2P, lineOf(Channel::P2P, "在吗"));
    EXPECT_EQ(chat().getP2pRoleInfoByPrivateId(RoleId(900007)).name, "白无尘");
    EXPECT_EQ(chat().getP2pRoleInfoByPrivateId(kStranger).name, "顾长风");

    int heard = 0;
    Owner listener;
    chat().EVENT_P2P_MSG_CACHE_ROLEINFO.subscribe(listener.guard([&] { ++heard; }));
    ctrl<ChatCtrl>().getP2pRoleInfo();
    game.awaitReplies();
    EXPECT_EQ(heard, 1);
    const P2pRoleInfo card = chat().getP2pRoleInfoByPrivateId(RoleId(900001));
    EXPECT_EQ(card.name, "太虚子");
    EXPECT_EQ(card.level, 58);
    EXPECT_EQ(card.vipLevel, 7);
}

// A goods named in brackets becomes its coloured run, once; the rest of the text reads as written.
TEST(ChatText, AnItemNamedInBracketsTakesItsColour) {
    Services services;
    const GoodsId horn{101009};
    EXPECT_EQ(ChatViewUtil::getWrappedItemName(horn), "[传音号角]");
    const std::string run = ChatViewUtil::formatTextByGoodsTid(horn, 20);
    EXPECT_THAT(run, testing::HasSubstr("size=20>[传音号角]</font>"));
    EXPECT_EQ(ChatViewUtil::formatItemText("吹[传音号角]和[传音号角]<b>", 20, horn),
              "吹" + run + "和[传音号角]&lt;b&gt;");
    EXPECT_EQ(ChatViewUtil::formatItemText("吹[传音号角]", 20, GoodsId(0)), "吹[传音号角]");
    EXPECT_EQ(ChatViewUtil::getFormatedText("[传音号角]#2#", 20, horn), run + "<dynimg path='2/frame' />");
    EXPECT_EQ(ChatViewUtil::getChannelName(Channel::HORN), "喇 叭");
    EXPECT_THROW(ChatViewUtil::getChannelName(Channel::SYSTEM), std::invalid_argument);
}

TEST(ChatText, TheVolumeBarFollowsTheMicrophone) {
    const std::tuple<int, int, int> cases[] = {{0, 10, 1}, {3, 10, 1}, {4, 10, 2}, {10, 10, 5}, {14, 10, 7}, {5, 0, 1}};
    for (const auto& [mic, speaker, bar] : cases) {
        EXPECT_EQ(ChatViewUtil::volumeBar(mic, speaker), bar) << mic << "/" << speaker;
    }
}

TEST(ChatText, EmotionsBecomeImagesAndOnlyThoseThatExist) {
    const std::pair<const char*, const char*> cases[] = {
        {"无表情", "无表情"},
        {"#12#好#41#", "<dynimg path='12/frame' />好#41#"},
        {"#1#2#", "<dynimg path='1/frame' />2#"},
        {"##", "##"},
        {"#0#", "#0#"},
        {"#", "#"},
        {"#007#", "#007#"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ChatViewUtil::formatEmotionText(text), shown) << text;
}

// Whatever a peer typed reads as typed; only the system's and a horn's font runs style anything.
TEST(ChatText, PeersWordsAreNeverMarkup) {
    struct Case {
        ChatMsg msg;
        std::string shown;
    };
    const Case cases[] = {
        {lineOf(Channel::WORLD, "<img path=res/x.png />#3#"), "&lt;img path=res/x.png /&gt;<dynimg path='3/frame' />"},
        {lineOf(Channel::P2P, "<font event=1>点</font>"), "&lt;font event=1&gt;点&lt;/font&gt;"},
        {lineOf(Channel::HORN, "<font color=#ff0000 event=1>喊</font><img path=a.png />"),
         "<font color='#ff0000'>喊</font>"},
        {{.messageType = Channel::SYSTEM, .content = "<font color=#ff0000>维护</font>"},
         "<font color=#ff0000>维护</font>"},
        {{.messageType = Channel::WORLD,
          .content = "看不见",
          .linkType = LinkType::ZIWEI,
          .teamInfo = M_Chat::TeamInfo{.title = "<font size=30>来</font><img path=../a.png />"}},
         "<font size=24>来</font>"},
        // A line longer than the input lets anyone type shows as much as it would.
        {lineOf(Channel::WORLD, std::string(600, 'a') + "#1#"), std::string(60, 'a') + "…"},
        {{.messageType = Channel::UNION,
          .content = "<font color=#00ff00 event=9>入盟</font>",
          .linkType = LinkType::GUILD},
         "<font color='#00ff00'>入盟</font>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatViewUtil::messageText(c.msg), c.shown) << *c.msg.content;

    ChatMsg named = lineOf(Channel::WORLD, "hi");
    named.sendRoleInfo = M_Chat::SenderCard{.nickname = "<img path=res/a.png/>"};
    EXPECT_EQ(ChatViewUtil::barrageText(named).find("<img"), std::string::npos);
}

TEST(ChatText, MarqueesFillTheirSlotsOnce) {
    Services services;
    const MarqueeRow& seek = config<MarqueeRow>().at(5);
    const MarqueeRow& pupil = config<MarqueeRow>().at(3);
    const ChatViewUtil::NameRun run{"[$1|$2]"};
    EXPECT_EQ(
        ChatViewUtil::marqueeText({.infoConf = &seek, .sendRoleInfo = {"甲$2%s", 6}, .maqueeData = {{"<b>", 0}}}, run),
        "[#ff3737|甲$2%s]在搜神中结识了[#ffffff|&lt;b&gt;]，真是仙缘深厚！");
    EXPECT_EQ(
        ChatViewUtil::marqueeText({.infoConf = &pupil, .sendRoleInfo = {"师", 2}, .maqueeData = {{"徒", 3}}}, run),
        "恭喜[#03beed|徒]被[#5fcd0e|师]拜入门下！");
    EXPECT_EQ(ChatViewUtil::marqueeText({.infoConf = &pupil, .sendRoleInfo = {"师", 2}}, run),
              "恭喜[#5fcd0e|师]被%s拜入门下！");
    EXPECT_EQ(ChatViewUtil::fillSlots("%s%s", {"a", "b", "c"}), "ab");

    const std::pair<int, float> widths[] = {{0, 100}, {3, 100}, {9, 180}, {18, 300}, {60, 300}};
    for (const auto& [seconds, width] : widths) EXPECT_FLOAT_EQ(ChatViewUtil::voiceWidth(seconds), width);
}

}  // namespace
}  // namespace cloudstep
