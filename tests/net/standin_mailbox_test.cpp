// The stand-in's mailbox keeps who addressed each line said to a role alone beside the line: whatever the line goes
// through, waiting behind others, carried and sent again, what is kept beside it stays its own.
#include "standin/mailbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/social/chat/chat_const.h"
#include "net/net_proto.h"
#include "pb/chat.h"

namespace cloudstep {
namespace {

using standin::Cause;
using standin::LineSender;
using Kept = standin::KeptPushes;

class StandinMailbox : public testing::Test {
protected:
    void SetUp() override {
        box.restart("token");
        box.setLinked(true);
    }

    void say(const std::string& text, LineSender sender) {
        const MessageId id = M_Chat::onMessageCast.id;
        box.lastPushId = nextSerial(box.lastPushId);
        box.keepPush({.messageId = id,
                      .addressed = true,
                      .serial = box.lastPushId,
                      .packet = framePush(id, box.lastPushId, text)},
                     Cause::Lines, {}, sender);
    }

    // A link with room for one line at a time: it takes the oldest, and the rest wait behind it, stamped anew.
    void carryOne() { box.takeUnsent(1); }

    // The texts of the lines kept, sent or not, having checked that each has what is kept beside it and no more is.
    std::vector<std::string> kept() {
        std::vector<std::string> texts;
        const auto& lines = box.pushes[static_cast<size_t>(Cause::Lines)].kept;
        for (const standin::Outgoing& line : lines) {
            const bool beside =
                std::ranges::any_of(box.addressed, [&](const auto& each) { return each.stamp == line.stamp; });
            EXPECT_TRUE(beside) << "who said the line at " << line.stamp;
            PacketStream stream;
            stream.append(line.packet);
            texts.push_back(stream.nextFromServer()->unpackBody().value());
        }
        EXPECT_EQ(box.addressed.size(), lines.size());
        EXPECT_TRUE(std::ranges::is_sorted(box.addressed, {}, &standin::Mailbox::AddressedLine::stamp));
        return texts;
    }

    standin::AccountMail account;
    standin::Mailbox box{account};
};

constexpr LineSender kFlooder{.from = 10001};
constexpr LineSender kPasser{.from = 10002};
constexpr LineSender kFriend{.from = 10003, .kin = true};

// Eight bytes each, as the body of a packet is packed eight at a time.
std::string flood(int n) {
    return fmt::format("flood{:03}", n);
}

// A flooder's lines to a slow link, each put behind the one it carries, push out only his own older lines: a
// stranger's one line and a friend's wait. And a line let go that was made before the client last read again what
// others said to it is none that it has not heard of, however often it was stamped anew.
TEST_F(StandinMailbox, LinesPutBehindAndSentAgainKeepTheirSendersAndWhenTheyWereMade) {
    const std::vector<std::string> survivors{"friend's", "passer's", flood(149)};
    say("friend's", kFriend);
    say("passer's", kPasser);
    for (int n = 0; n < 150; ++n) {
        say(flood(n), kFlooder);
        if (n % 10 == 9) carryOne();
    }
    EXPECT_THAT(kept(), testing::IsSupersetOf(survivors));
    EXPECT_THAT(kept(), testing::Not(testing::Contains(flood(21))));
    EXPECT_TRUE(box.letGoUnheard) << "the flood's lines let go while the link was up";

    box.gaveWhatWasMissed();
    carryOne();
    // What was carried goes again, and waits behind the one line the link has room for.
    ASSERT_TRUE(box.resendFrom(box.oldestPush()->serial));
    carryOne();
    for (int n = 0; n < 3; ++n) say("friend's", kFriend);
    EXPECT_FALSE(box.letGoUnheard) << "only lines made before the client read again were let go";
    EXPECT_THAT(kept(), testing::IsSupersetOf(survivors));

    // Past the bound of the lines kept, the oldest that were carried go, and what was kept beside them.
    for (size_t n = 0; n < standin::Mailbox::kept; ++n) {
        say(flood(static_cast<int>(n % 1000)), kFlooder);
        box.takeUnsent();
    }
    EXPECT_EQ(kept().size(), standin::Mailbox::kept);

    box.restart("token");
    EXPECT_THAT(kept(), testing::IsEmpty());
}

// Each shared channel's lines wait within bounds of their own: a range sent again and put behind all at once lets go of
// the oldest of every channel beyond them, and long lines past the bytes' bound of as many of their channel's oldest
// as bring it within it, none of another channel's.
TEST_F(StandinMailbox, EachSharedChannelLetsGoOfItsOwnOldestLines) {
    const auto shout = [&](int channel, const std::string& text) {
        const MessageId id = M_Chat::onMessageCast.id;
        box.lastPushId = nextSerial(box.lastPushId);
        box.keepPush({.messageId = id,
                      .channel = static_cast<std::uint8_t>(channel),
                      .serial = box.lastPushId,
                      .packet = framePush(id, box.lastPushId, text)},
                     Cause::Lines);
    };
    // A long one packs into no less than its length.
    const auto line = [](int channel, int n, size_t length = 0) {
        std::string text = fmt::format("{}:{:03}", channel, n);
        std::uint32_t bits = 2654435761U * static_cast<std::uint32_t>(n + 1);
        while (text.size() < length) {
            bits = bits * 1664525U + 1013904223U;
            text += static_cast<char>('!' + (bits >> 24) % 90);
        }
        return text;
    };
    // The lines waiting of each channel, their bytes, and the mailbox's own counts of them.
    const auto waiting = [&] {
        std::map<int, std::vector<std::string>> texts;
        std::map<int, size_t> bytes;
        Kept& lines = box.pushes[static_cast<size_t>(Cause::Lines)].kept;
        for (auto push = lines.uncarried(); push != lines.end(); ++push) {
            PacketStream stream;
            stream.append(push->packet);
            std::string text = stream.nextFromServer()->unpackBody().value();
            text.erase(text.find_last_not_of('\0') + 1);
            texts[push->channel].push_back(text);
            bytes[push->channel] += push->packet.size();
        }
        for (const auto& [channel, counted] : box.channelsWaiting) {
            EXPECT_EQ(counted.count, texts[channel].size()) << "channel " << channel;
            EXPECT_EQ(counted.bytes, bytes[channel]) << "channel " << channel;
        }
        return std::pair{texts, bytes};
    };
    constexpr int kWorld = ChatConst::Channel::WORLD;
    constexpr int kAlliance = ChatConst::Channel::UNION;
    for (int n = 0; n < 150; ++n) {
        shout(kWorld, line(kWorld, n));
        shout(kAlliance, line(kAlliance, n));
        box.takeUnsent();
    }
    ASSERT_TRUE(box.resendFrom(box.oldestPush()->serial));
    box.takeUnsent(0);
    std::vector<std::string> world;
    std::vector<std::string> alliance;
    for (int n = 150 - static_cast<int>(standin::LineBound::waiting); n < 150; ++n) {
        world.push_back(line(kWorld, n));
        alliance.push_back(line(kAlliance, n));
    }
    EXPECT_THAT(waiting().first[kWorld], testing::ElementsAreArray(world));
    EXPECT_THAT(waiting().first[kAlliance], testing::ElementsAreArray(alliance));

    for (int n = 0; n < 70; ++n) {
        shout(kWorld, line(kWorld, 500 + n, 1000));
        box.takeUnsent(0);
    }
    const auto [texts, bytes] = waiting();
    EXPECT_THAT(texts.at(kAlliance), testing::ElementsAreArray(alliance)) << "no world's line pushes them out";
    EXPECT_LE(bytes.at(kWorld), standin::LineBound::waitingBytes);
    const size_t longLine = framePush(M_Chat::onMessageCast.id, 1, line(kWorld, 500, 1000)).size();
    EXPECT_GT(bytes.at(kWorld) + longLine, standin::LineBound::waitingBytes)
        << "no more of the world's went than needed";
    ASSERT_FALSE(texts.at(kWorld).empty());
    EXPECT_EQ(texts.at(kWorld).back(), line(kWorld, 569, 1000));
}

// A client asking for the pushes from one that no link was handed asks for what it cannot have missed: it is refused,
// and the pushes before that one still go, in their turn, however many are then taken back or made.
TEST_F(StandinMailbox, AnAskingFromAPushNeverHandedIsRefusedAndLosesNothing) {
    const auto own = [&](const std::string& text, const std::string& about) {
        const MessageId id = M_Chat::onMessageCast.id;
        box.lastPushId = nextSerial(box.lastPushId);
        box.keepPush({.messageId = id, .serial = box.lastPushId, .packet = framePush(id, box.lastPushId, text)},
                     Cause::Own, about);
    };
    own("handed", "");
    box.takeUnsent();
    own("first state", "state");
    own("second state", "state");
    own("news", "");
    EXPECT_FALSE(box.resendFrom(box.lastPushId)) << "none from " << box.lastPushId << " on was handed";
    box.withdrawUncarried("state", 1);
    own("third state", "state");
    std::vector<std::string> texts;
    std::vector<int> ids;
    for (const standin::Outgoing& push : box.takeUnsent()) {
        PacketStream stream;
        stream.append(push.packet);
        const std::optional<Packet> packet = stream.nextFromServer();
        // The body is packed eight bytes at a time.
        std::string text = packet->unpackBody().value();
        text.erase(text.find_last_not_of('\0') + 1);
        texts.push_back(text);
        ids.push_back(packet->serial);
    }
    EXPECT_THAT(texts, testing::ElementsAre("second state", "news", "third state"));
    EXPECT_THAT(ids, testing::ElementsAre(2, 3, 4));
    EXPECT_FALSE(box.hasUnsent());
}

// An account's roles together keep no more others' lines than its bound, whichever role waits with the oldest: one
// whose only line waiting is addressed to it alone, which stays as a role's newest always does, gives way to the
// others.
TEST(StandinAccountMail, OthersLinesBeyondTheAccountsBoundGoFromTheRolesThatCanLetThemGo) {
    standin::AccountMail account;
    std::vector<std::unique_ptr<standin::Mailbox>> roles;
    for (int server = 0; server < 34; ++server) {
        roles.push_back(std::make_unique<standin::Mailbox>(account));
        roles.back()->restart("token");
        roles.back()->setLinked(true);
    }
    const MessageId id = M_Chat::onMessageCast.id;
    // Half a KiB that packs into no less.
    const auto unlikeAny = [](int n) {
        std::string text;
        std::uint32_t bits = 2654435761U * static_cast<std::uint32_t>(n + 1);
        while (text.size() < 512) {
            bits = bits * 1664525U + 1013904223U;
            text += static_cast<char>('!' + (bits >> 24) % 90);
        }
        return text;
    };
    const auto say = [&](standin::Mailbox& box, bool addressed, int n) {
        box.lastPushId = nextSerial(box.lastPushId);
        box.keepPush({.messageId = id,
                      .addressed = addressed,
                      .serial = box.lastPushId,
                      .packet = framePush(id, box.lastPushId, unlikeAny(n))},
                     Cause::Lines, {}, kPasser);
    };
    // The first role's one line is the oldest; then a world channel's lines reach every other role, none read.
    say(*roles.front(), true, 0);
    for (int n = 1; n <= 70; ++n) {
        for (size_t role = 1; role < roles.size(); ++role) say(*roles[role], false, n);
    }
    const auto lines = static_cast<size_t>(Cause::Lines);
    EXPECT_LE(account.pushBytes[lines], standin::Mailbox::keptBytesOfAccount);
    EXPECT_LE(account.pushCount[lines], standin::Mailbox::keptByAccount);
    EXPECT_EQ(roles.front()->pushes[lines].kept.size(), 1u) << "the first role's one line";
}

// A link's pace is what it carried over a second in which something was unread all along; and what it carried to the
// last, 4 KiB or more, faster than that: the link is at least as fast as it carried that. A second with a moment when
// all was read of less shows only how much there was to send, and tells nothing.
TEST(StandinDeliveryPace, IsWhatTheLinkCarriedWhileSomethingWasUnread) {
    struct Case {
        const char* what;
        // Unread at each poll of 50 ms, for two seconds, as the link carries that many bytes a poll.
        std::function<size_t(int poll)> unread;
        std::function<size_t(int poll)> carried;
        double bytesPerSecond;
    };
    const auto steady = [](size_t bytes) { return [bytes](int) { return bytes; }; };
    const Case cases[] = {
        {"always something unread", steady(20'000), steady(500), 10'000},
        {"never anything unread", steady(0), steady(500), 0},
        {"all read now and then, less each time than tells", [](int poll) { return poll % 5 == 0 ? 0 : 2'000; },
         steady(500), 0},
        {"all read now and then, enough each time to tell", [](int poll) { return poll % 15 == 0 ? 0 : 20'000; },
         steady(500), 10'000},
        {"all read once, then unread for a second and more", [](int poll) { return poll == 5 ? 0 : 20'000; },
         steady(500), 10'000},
        // 1.5 KB a second, and then 15,075 bytes carried to the last in 200 ms: never again slow.
        {"slow for a second, then all read as fast as it was handed",
         [](int poll) { return poll <= 21 || poll % 4 != 0 ? 20'000 : 0; },
         [](int poll) { return poll <= 21 ? 75 : 5'000; }, 75'375},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        standin::DeliveryPace pace;
        size_t carried = 0;
        for (int poll = 0; poll <= 40; ++poll) {
            if (poll > 0) carried += each.carried(poll);
            pace.note(poll * 50.0, carried, each.unread(poll));
        }
        EXPECT_DOUBLE_EQ(pace.bytesPerSecond(), each.bytesPerSecond);
    }
}

}  // namespace
}  // namespace cloudstep
