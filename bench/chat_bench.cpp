// Reading the private list again, as after every return: the whole of what the server gives, most of it there
// already and each conversation's newest lines new. What it costs grows with the lines read, not with their square.
#include "budget.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

constexpr int kEach = 25;
constexpr int kNew = 2;

// As many strangers' conversations of kEach lines each, one line a second; with `fresh`, each has kNew newer ones.
M_Chat::P2pMsgCache cacheOf(int conversations, bool fresh) {
    const RoleId self = model<RoleModel>().getRoleId();
    M_Chat::P2pMsgCache cache;
    for (int peer = 0; peer < conversations; ++peer) {
        M_Chat::PeerCache& lines = cache.list.emplace_back();
        for (int line = 0; line < kEach + (fresh ? kNew : 0); ++line) {
            lines.messageList.push_back({.messageType = Channel::P2P,
                                         .content = fmt::format("道友第{}句，可愿同游云海", line),
                                         .senderRoleId = RoleId(940000 + peer),
                                         .sendTime = 1000 + line * 60 + peer,
                                         .sendRoleInfo = M_Chat::SenderCard{.nickname = "路人", .quality = 3},
                                         .receiverId = self});
        }
    }
    return cache;
}

// The processor time of one reading again of the list that `conversations` conversations fill.
double readingAgain(int conversations) {
    ChatModel& chat = model<ChatModel>();
    const M_Chat::P2pMsgCache given = cacheOf(conversations, false);
    const M_Chat::P2pMsgCache again = cacheOf(conversations, true);
    std::vector<double> samples;
    for (int sample = 0; sample < 5; ++sample) {
        chat.delAllP2pMsg();
        chat.setP2pMsgCache(given);
        chat.setCurrentChannelId(Channel::WORLD);
        samples.push_back(cpuMilliseconds([&] { chat.readP2pMsgCacheAgain(again); }));
    }
    return percentile(samples, 50);
}

void readingTheFullListAgain(benchmark::State& state) {
    Game game;
    game.enter("veteran");
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = readingAgain(20);
        large = readingAgain(80);
    }
    reportFigure(state, "chat_read_again_2000_lines", large, "ms", 20);
    reportFigure(state, "chat_read_again_2000_against_500", large / small, "x", 8);
}
BENCHMARK(readingTheFullListAgain)->Iterations(1);

}  // namespace
}  // namespace cloudstep
