/*
 * Holds the functions through which features register themselves and their handlers, and the
 * checks and timers that handlers use while they run. Features link themselves into a list as the
 * program starts; installFeatures() later runs their install functions, which fill the Registry.
 * Most of the rest passes straight on to the Registry or the GameServer.
 */
#include "standin/feature.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/fault.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "standin/game_server.h"
#include "standin/registry.h"
#include "standin/server.h"

namespace cloudstep::standin {
namespace {

// The second by which the client's clock and the server's may differ.
constexpr std::int64_t kClocksDiffer = 1;

// Linked up while the program starts and only read afterwards.
constinit const Feature* latestFeature = nullptr;

}  // namespace

// Puts the new feature at the head of the list. `latestFeature` is constinit, so it is already
// null before the first of these constructors runs, whichever source file that is in.
Feature::Feature(const char* name, void (*install)()) : name(name), install(install), next(latestFeature) {
    latestFeature = this;
}

// The list's order depends on how the program was linked, so the features are sorted by name
// first, which makes the order of installation the same in every build.
void Registry::installFeatures() {
    std::multimap<std::string_view, const Feature*> byName;
    for (const Feature* feature = latestFeature; feature; feature = feature->next)
        byName.emplace(feature->name, feature);
    for (const auto& [name, feature] : byName) feature->install();
    installed = true;
}

void refuse(ErrorCode code) {
    throw Refusal{code};
}

void require(bool condition, ErrorCode otherwise) {
    if (!condition) refuse(otherwise);
}

// Validity is checked before the characters are counted. Both bounds are allowed lengths.
void requireText(std::string_view text, size_t least, size_t most, ErrorCode otherwise) {
    require(utf8::isValid(text), otherwise);
    const size_t length = utf8::length(text);
    require(length >= least && length <= most, otherwise);
}

std::int64_t now() {
    return serverTime().getTime();
}

// With `last` 1000 and 60 seconds this holds from 1059 on, one second before the full time.
bool cooldownHasRun(std::int64_t last, std::int64_t seconds) {
    return last == 0 || now() >= last + seconds - kClocksDiffer;
}

bool momentHasCome(std::int64_t moment) {
    return moment <= now() + kClocksDiffer;
}

// A moment already past is dropped, while one equal to now() still runs, with a delay of 0. `what`
// and the moment together form the key, so a second request with the same pair is ignored even if
// its `work` differs.
void atMoment(Player& player, std::string_view what, std::int64_t moment, std::function<void(Player&)> work) {
    struct Moments {
        std::set<std::pair<std::string, std::int64_t>> due;
    };
    std::pair<std::string, std::int64_t> key{what, moment};
    if (moment < now() || !player.state<Moments>().due.insert(key).second) return;
    player.after(static_cast<double>(moment - now()), [key = std::move(key), work = std::move(work)](Player& role) {
        // Forgotten before the work runs, so that the work itself may ask for the same key again.
        role.state<Moments>().due.erase(key);
        work(role);
    });
}

std::vector<Player*> players() {
    return service<GameServer>().players();
}

std::vector<Player*> playersOn(std::int64_t serverId) {
    std::vector<Player*> roles = players();
    std::erase_if(roles, [serverId](const Player* role) { return role->serverId() != serverId; });
    return roles;
}

Player* findPlayer(std::int64_t roleId) {
    return roleId == 0 ? nullptr : service<GameServer>().findRole(roleId);
}

bool isDeveloper(const std::string& account) {
    return std::ranges::count(service<Options>().consoleAccounts, account) > 0;
}

void onRaw(const Message& message, RawHandler handler, Access access) {
    Registry& registry = service<Registry>();
    // Two handlers for a message are an error just during installation; afterwards a new one
    // replaces the old.
    if (!registry.installed && registry.handlers.contains(message.id)) fail("{} has two handlers", message.name);
    registry.handlers[message.id] = std::move(handler);
    if (access == Access::OnlyReads) {
        registry.reads.insert(message.id);
    } else {
        // A replacement that changes things must not inherit the mark of a handler that only read.
        registry.reads.erase(message.id);
    }
}

// Work added by afterAccepted() makes a message count as changing, since answering a repeated
// request again would run that work twice.
bool Registry::onlyReads(MessageId id) const {
    return reads.contains(id) && !afterAccepted.contains(id);
}

void afterAccepted(const Message& message, std::function<void(Player&)> work) {
    service<Registry>().afterAccepted.emplace(message.id, std::move(work));
}

void readsOthersLines(const Message& message) {
    service<Registry>().othersLines.insert(message.id);
}

size_t roomForOthersLines() {
    return service<GameServer>().roomForOthersLines();
}

void owesReadingAgain(const Player& player, bool owes) {
    GameServer::owesReadingAgain(player, owes);
}

std::uint64_t linkOf(const Player& player) {
    return GameServer::linkOf(player);
}

void costsToReadAgain(std::function<size_t(Player&)> bytes) {
    service<Registry>().readingAgainCosts.push_back(std::move(bytes));
}

void servedBeforeTheRole(const Message& message) {
    service<Registry>().beforeTheRole.insert(message.id);
}

void onNewRole(std::function<void(Player&)> seed, int order) {
    service<Registry>().newRoleSeeds.emplace(order, std::move(seed));
}

void onVeteran(std::function<void(Player&)> seed, int order) {
    service<Registry>().veteranSeeds.emplace(order, std::move(seed));
}

void onLogin(std::function<void(Player&)> hook, int order) {
    service<Registry>().loginHooks.emplace(order, std::move(hook));
}

}  // namespace cloudstep::standin
