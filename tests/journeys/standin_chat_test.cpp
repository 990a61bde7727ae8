// When the stand-in takes a line: one that a client sends as its countdown ends is taken however its clock's seconds
// fall against the server's.
#include <gtest/gtest.h>

#include <cmath>

#include "game/social/chat/chat_const.h"
#include "game/stores/role/vip.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/errors/chat.h"
#include "pb/role.h"
#include "platform/clock.h"
#include "runtime/server_time.h"
#include "standin/features/role.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

class StandinChat : public testing::Test {
protected:
    // The server's clock in milliseconds.
    std::int64_t serverMs() {
        return server.run([] { return serverTime().getMilliTime(); });
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// Players log in at each moment of the server's second, and their clients set their clock of the server from the
// start time that the role's detail gives in whole seconds, so that it lags the server's by up to a second. Each says
// a world line, and another as his client's countdown, run on that clock, ends: every one of them is taken. A line
// sent when a second less than the cooldown has run since the first is refused, and so is a voice line as soon after
// the last.
TEST_F(StandinChat, ALineSentAsTheClientsCountdownEndsIsTakenAndOneASecondEarlyIsRefused) {
    constexpr int kPlayers = 24;
    // Moves the clock on until the server's is that many milliseconds into its second.
    const auto toPhase = [&](std::int64_t ms) {
        clock.advance(static_cast<double>((ms - serverMs() % 1000 + 1000) % 1000) / 1000);
    };
    int taken = 0;
    for (int n = 0; n < kPlayers; ++n) {
        SCOPED_TRACE(n);
        const std::string account = fmt::format("talker{}", n);
        standin::Player& player = server.player(account);
        const double cooldown =
            server.run([&] { return chatCdOf(standin::levelOf(player), standin::vipLevelOf(player)); });
        ASSERT_GT(cooldown, 2);
        toPhase(n * 1000 / kPlayers + 10);
        Wire wire(server, account);
        const std::optional<M_Role::roleDetailInfo> detail = wire.ask(M_Role::getDetailInfo);
        ASSERT_TRUE(detail);
        // The client's clock of the server, as the role model sets it from the detail.
        const double setAt = clock.nowMs();
        const std::int64_t startMs = detail->startTime * 1000 + detail->nowTime * 10;
        const auto clientSeconds = [&] {
            const std::int64_t ms = startMs + std::llround(clock.nowMs() - setAt);
            return ms / 1000;
        };
        toPhase((n * 11 % kPlayers) * 1000 / kPlayers + 5);
        const std::int64_t firstMs = serverMs();
        ASSERT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "第一句"}), 0);
        // The client stamps the line it was told was taken, and lets the next go once its cooldown has run.
        const std::int64_t stamped = clientSeconds();
        const std::int64_t allowedAt = static_cast<std::int64_t>(std::ceil(static_cast<double>(stamped) + cooldown));

        clock.advance(static_cast<double>(firstMs + std::llround(cooldown * 1000) - 1000 - serverMs()) / 1000);
        EXPECT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "早了一秒"}),
                  ChatError::speakTooOfen);
        while (clientSeconds() < allowedAt) clock.advance(0.001);
        const std::optional<ErrorCode> second =
            wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "第二句"});
        EXPECT_EQ(second, 0) << (serverMs() - firstMs) << " ms after the first, of a cooldown of " << cooldown << " s";
        if (second == 0) ++taken;
        EXPECT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .fileId = "v1", .recordTime = 3}),
                  ChatError::speakTooOfen);
    }
    fmt::print("{} of {} lines sent as the countdown ended were taken\n", taken, kPlayers);
}

}  // namespace
}  // namespace cloudstep
