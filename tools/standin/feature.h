// What a feature of the stand-in server is written with. A file in features/ looks like this:
//
//     namespace cloudstep::standin {
//     struct MallState {
//         std::int64_t day = 0;  // the day that `bought` counts
//         std::map<std::int64_t, Amount> bought;
//     };
//
//     STANDIN_FEATURE(mall) {
//         on(M_Mall::reqData, [](Player& player) { return M_Mall::MallData{...}; });
//         on(M_Mall::buyGoods, [](Player& player, const M_Mall::Purchase& purchase) {
//             MallState& state = player.state<MallState>();
//             if (state.day != today()) state = {.day = today()};  // a new day (features/role.h)
//             require(state.bought[purchase.id]++ < 5, ShopError::todayCantBuy);
//             const int potions = rng().between(1, 3);                // platform/random.h
//             grant(player, {{potion, purchase.times * potions}});  // pushes the goods (features/bag.h)
//         });
//         onVeteran([](Player& player) { ... });
//     }
//     }
//
// The server has a Services scope of its own: state that all players share is a `service<T>()`. Its clock is the
// client's in a test: `now()` is the time in seconds and `today()` (features/role.h) when the present day began, so
// what starts afresh each day keeps the day it counts and starts again when a request finds `today()` moved on, as
// above; nothing runs at midnight unless a feature asks for it with `player.after()`. Its chance is `rng()`, a stream
// of its own that starts the same at every start of the server, so that a test sees the same draws each run; what the
// seeds of a new role draw does not shift it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/message.h"
#include "net/net_proto.h"
#include "pb/errors/game.h"
#include "pb/errors/system.h"
#include "platform/services.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Ends the running handler with that error code. Nothing is undone, so check before changing anything.
[[noreturn]] void refuse(ErrorCode code);
void require(bool condition, ErrorCode otherwise);
// A text that a player sends: valid UTF-8 of `least` to `most` characters, as the client's own checks count them.
void requireText(std::string_view text, size_t least, size_t most, ErrorCode otherwise);

// The server's time in seconds.
std::int64_t now();
// Whether a cooldown of that many seconds that the client counts from `last` has run by now, allowing the second by
// which its clock, set from a start time floored to the second, and the server's may differ. A `last` of 0 is never.
bool cooldownHasRun(std::int64_t last, std::int64_t seconds);
// Whether a moment that the client reads on a clock counting a second begun as whole has come, allowing that second:
// what the client shows as ripe or due, a second early by the server's clock, is taken.
bool momentHasCome(std::int64_t moment);

// Runs `work` for the role at that moment of the server's clock, once however often the role asks for it before then,
// as each login does: a role that logs in again and again is told of a moment once.
void atMoment(Player& player, std::string_view what, std::int64_t moment, std::function<void(Player&)> work);
// Every role on every server, online or not.
std::vector<Player*> players();
// The roles on that server, online or not: what a ranking or an alliance of the server may hold.
std::vector<Player*> playersOn(std::int64_t serverId);
Player* findPlayer(std::int64_t roleId);
// One of the accounts that `--console-accounts` names, the developers': their console commands run, and they always
// log in.
bool isDeveloper(const std::string& account);

// Takes the encoded request and gives the encoded reply. A request of a message whose handler only reads is answered
// again when it is sent again; any other is carried out once.
using RawHandler = std::function<std::string(Player&, std::string_view)>;
enum class Access { Changes, OnlyReads };
void onRaw(const Message& message, RawHandler handler, Access access = Access::Changes);
// Runs `work` for each request of that message that its handler accepted, before the reply goes out.
void afterAccepted(const Message& message, std::function<void(Player&)> work);
// A read of a list where other players' lines to the role are kept, which its client reads again where some were let
// go on the way. It is carried out once its link takes its answer at once, so that what the player asks for meanwhile
// goes before it, and it answers with what the list holds then.
void readsOthersLines(const Message& message);
// The most bytes of others' lines that the answer of such a reading, carried out now, may hold: what the link carries
// in a few seconds (`LineBound::readingRoomAt`), so that what the player asks for after it never waits long behind it,
// and no bound where the reading is carried out otherwise. The reading gives the newest within it.
size_t roomForOthersLines();
// Where such a reading left out lines for want of that room, the role's client is told to read the list again once
// its link has carried what waits, and the reading then gives what the last one on the same link did not: `linkOf`
// changes with each link that the role's pushes take. A reading that leaves nothing out says so (`owes` false), and
// until then the word goes again where the client may have passed it over.
void owesReadingAgain(const Player& player, bool owes = true);
std::uint64_t linkOf(const Player& player);
// What the client's reading again of such a list of lines said to the role alone would cost now, the bytes of its
// answer (`answerBytes`), by which the server spaces out the word that such lines were let go (see `LineBound`).
void costsToReadAgain(std::function<size_t(Player&)> bytes);
// The bytes of the answer that carries that reply.
template <class Reply>
size_t answerBytes(const Reply& reply) {
    return frameReply(0, 1, 0, encodeBody(reply)).size();
}
// A login whose role is not made yet is refused every request with `notLogin`, but making the role and those named
// here, which the client sends before it has a role.
void servedBeforeTheRole(const Message& message);

// The handler takes (player) or (player, body) and returns the reply, or nothing for a blank one. One that takes the
// player as const only reads.
template <class Body, class Reply, class Handler>
void on(Request<Body, Reply> message, Handler handler) {
    constexpr bool onlyReads = std::is_invocable_v<const Handler&, const Player&> ||
                               std::is_invocable_v<const Handler&, const Player&, const Body&>;
    RawHandler raw = [handler](Player& player, std::string_view bytes) {
        Body body{};
        require(decodeBody(bytes, body), SystemError::serialize);
        const auto handle = [&]() -> decltype(auto) {
            if constexpr (std::is_invocable_v<const Handler&, Player&>) {
                return handler(player);
            } else {
                return handler(player, std::as_const(body));
            }
        };
        if constexpr (std::is_void_v<decltype(handle())>) {
            handle();
            return std::string();
        } else {
            return encodeBody<Reply>(handle());
        }
    };
    onRaw(message, std::move(raw), onlyReads ? Access::OnlyReads : Access::Changes);
}

// Seeds run by rising order, then by feature name, and their pushes are not sent.
inline constexpr int kUsualOrder = 100;
// Gives every role what it starts with.
void onNewRole(std::function<void(Player&)> seed, int order = kUsualOrder);
// Then gives the role of an account whose name begins with "veteran" what a long-time player has.
void onVeteran(std::function<void(Player&)> seed, int order = kUsualOrder);
// Runs at each login of a role (not at a reconnection), before the reply.
void onLogin(std::function<void(Player&)> hook, int order = kUsualOrder);

// One of these exists for each feature linked into the program.
struct Feature {
    Feature(const char* name, void (*install)());

    const char* name;
    void (*install)();
    const Feature* next;
};

#define STANDIN_FEATURE(name)                                                          \
    static void install_##name();                                                      \
    static const ::cloudstep::standin::Feature feature_##name{#name, &install_##name}; \
    static void install_##name()

}  // namespace cloudstep::standin
