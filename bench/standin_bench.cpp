// What the stand-in's mailbox of one role spends on a crowd's world lines, said within one poll, over a link that took
// what it had room for and then reads nothing, as a busy server's links often do: the newest lines wait, and each that
// comes takes the place of the oldest waiting. A server hands each line to each player, so what it spends in all
// grows with the square of the crowd, and what each line costs a mailbox must not grow with it too, however much the
// mailbox holds: the figure sets the cost of a line among ten times the players against its cost among a tenth of them.
// A private line goes to its receiver alone, whom the server finds by his id, so what it costs must not grow with the
// players on the server at all.
#include <string>
#include <vector>

#include "budget.h"
#include "game/social/chat/chat_const.h"
#include "game/stores/role/vip.h"
#include "net/net_proto.h"
#include "pb/chat.h"
#include "platform/clock.h"
#include "standin/features/chat.h"
#include "standin/features/role.h"
#include "standin/mailbox.h"
#include "standin/server.h"

namespace cloudstep {
namespace {

constexpr MessageId kLine = M_Chat::onMessageCast.id;

// A world line as the server frames it, some hundred bytes.
std::string lineOf(int speaker, int serial) {
    return framePush(kLine, serial, fmt::format("第一轮，道友{}路过，云海今夜有雨，可愿同游？", speaker));
}

// The processor time, in microseconds for each line, of one role's mailbox taking a line from each of that many
// players, and then its link's taking of what it has room for.
double microsecondsForEachLine(int players) {
    std::vector<double> samples;
    for (int sample = 0; sample < 15; ++sample) {
        standin::AccountMail account;
        standin::Mailbox box(account);
        box.restart("token");
        box.setLinked(true);
        // The link took its fill of what came before, which the mailbox keeps for a reconnection.
        size_t handed = 0;
        int said = 0;
        while (handed < standin::LineBound::unread) {
            box.lastPushId = nextSerial(box.lastPushId);
            box.keepPush({.messageId = kLine, .serial = box.lastPushId, .packet = lineOf(said++, box.lastPushId)},
                         standin::Cause::Lines);
            for (const standin::Outgoing& push : box.takeUnsent()) handed += push.packet.size();
        }
        std::vector<std::string> lines;
        for (int n = 0; n < players; ++n) lines.push_back(lineOf(n, box.lastPushId + 1 + n));
        const double ms = cpuMilliseconds([&] {
            for (std::string& line : lines) {
                box.lastPushId = nextSerial(box.lastPushId);
                box.keepPush({.messageId = kLine, .serial = box.lastPushId, .packet = std::move(line)},
                             standin::Cause::Lines);
            }
            box.takeUnsent(standin::LineBound::roomWith(handed));
        });
        samples.push_back(ms * 1000 / players);
    }
    return percentile(samples, 50);
}

// Reports what a line costs among 1,100 players over what it costs among 110, which may be no more than twice.
void reportAmongAThousand(benchmark::State& state, const std::string& name, double (*microsecondsAmong)(int players)) {
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few = microsecondsAmong(110);
        many = microsecondsAmong(1100);
    }
    reportFigure(state, name, many / few, "x", 2);
}

void linesToOneRoleOfACrowd(benchmark::State& state) {
    reportAmongAThousand(state, "standin_line_among_1100_against_110", microsecondsForEachLine);
}
BENCHMARK(linesToOneRoleOfACrowd)->Iterations(1);

// The processor time, in microseconds for each line, of a hundred players' private lines to one of them, on a server of
// that many players, each speaking as often as the pace lets him.
double microsecondsForEachPrivateLine(int players) {
    constexpr int kSpeakers = 100;
    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
    std::vector<standin::Player*> roles;
    for (int n = 0; n < players; ++n) roles.push_back(&server.player(fmt::format("passer{}", n)));
    const double pace = server.run([&] { return chatCdOf(standin::levelOf(*roles[1]), 0) + 1; });
    const M_Chat::Line line{.messageType = ChatConst::Channel::P2P,
                            .content = "道友，云海今夜有雨，可愿同游？",
                            .receiverId = RoleId(roles.front()->roleId())};
    std::vector<double> samples;
    for (int sample = 0; sample < 15; ++sample) {
        clock.advance(pace);
        samples.push_back(server.run([&] {
            return cpuMilliseconds([&] {
                for (int n = 1; n <= kSpeakers; ++n) standin::speak(*roles[n], line);
            });
        }) * 1000 / kSpeakers);
    }
    return percentile(samples, 50);
}

void privateLinesOnABusyServer(benchmark::State& state) {
    reportAmongAThousand(state, "standin_private_line_among_1100_against_110", microsecondsForEachPrivateLine);
}
BENCHMARK(privateLinesOnABusyServer)->Iterations(1);

}  // namespace
}  // namespace cloudstep
