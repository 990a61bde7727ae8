/*
 * Keeps one rule per hub place in a shared service and runs it when asked. Modes register through
 * addLilianRd, and installLilianRedDots ties the questions to start-up, to the opening of the hub
 * and to the visit that clears an entry's badge. Those hooks drop the rule's answer, so whatever a
 * rule wants shown on its nodes it must set itself.
 */
#include "game/challenges/lilian/lilian_reddots.h"

#include <map>

#include "game/challenges/lilian/lilian_rules.h"
#include "game/challenges/lilian/lilian_windows.h"
#include "game/challenges/lundao/lundao_reddots.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr int kFragmentPlace = 2;
constexpr std::string_view kLilianReddotsTemp = "temp";

struct LilianRules {
    std::map<int, std::function<bool()>> byPlace;
};

bool runLilianReddots(int position) {
    const auto& rules = service<LilianRules>().byPlace;
    const auto rule = rules.find(position);
    if (rule == rules.end()) return false;
    // Stays false when the rule doesn't get as far as giving an answer.
    bool lit = false;
    contain("trials hub red-dot rule", [&] { lit = rule->second(); });
    return lit;
}

// The mode at that place was opened: its entry's first-visit badge (temp 1) gives way to its conditions.
void cleanLilianExRed(int position) {
    // Only a mark of 1 is acted on. An absent mark or the 2 set below ends here, so opening the
    // mode again cleans nothing twice.
    if (entryMark(position, kLilianReddotsTemp) != 1) return;
    setEntryMark(position, kLilianReddotsTemp, 2);
    redDots().cleanRedDotId(lilianEntryDot(position));
    redDots().sendUpEvent();
}

}  // namespace

void addLilianRd(int position, std::function<bool()> rule) {
    // A second rule for the same place replaces the first.
    service<LilianRules>().byPlace[position] = std::move(rule);
}

bool lilianRd(std::optional<int> index) {
    if (!index) {
        runLilianReddots(kFragmentPlace);
        return false;
    }
    if (*index < 1 || *index >= LilianConst::kDebateNumber) return false;
    return runLilianReddots(*index);
}

bool lilianModeOpen(int position, std::string_view mainWindow) {
    return RedDotModel::openVisible(hubButtonName(position), mainWindow);
}

int lilianEntryDot(int position) {
    // Places count from 1 and the table from 0, so place 1 reads entry 0; a place below 1 must not
    // be passed.
    return LilianRedDotCfg.at(static_cast<size_t>(position - 1));
}

std::optional<int> entryMark(int position, std::string_view name) {
    const auto& marks = redDots().node(lilianEntryDot(position)).marks;
    const auto found = marks.find(name);
    return found == marks.end() ? std::nullopt : std::optional(found->second);
}

void setEntryMark(int position, std::string_view name, int value) {
    redDots().node(lilianEntryDot(position)).marks[std::string(name)] = value;
}

void installLilianRedDots() {
    RedDotRules& rules = redDotRules();
    rules.cleanLilianExRed = [](int position) { cleanLilianExRed(position); };
    rules.startUp.add({.name = "lilianRd", .rank = 50}, [] { lilianRd(); });
    // The hub asks each mode, and the debate, as it opens.
    rules.onSwitch(sys_lilian.name, [] {
        for (int place = 1; place < LilianConst::kDebateNumber; ++place) lilianRd(place);
        lundaoRd();
        // Sent once after all the rules have run, not once for each.
        redDots().sendUpEvent();
    });
}

}  // namespace cloudstep
