/*
 * Works out what the hub lists and how it's drawn, apart from any view. Registered rows and the
 * debate are matched to their function and system by button name and window, then sorted by the
 * system's order. The resulting entries also tell guideScrollPercent how far to scroll to reach a
 * button.
 */
#include "game/challenges/lilian/lilian_rules.h"

#include <algorithm>
#include <charconv>

#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/lundao/lundao_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_config.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {

using namespace LilianConst;

std::string hubButtonName(int number) {
    return std::string(kButtonPrefix) + std::to_string(number);
}

namespace {

int orderOf(SystemId system) {
    const SystemOpenRow* row = config<SystemOpenRow>().find(system);
    // A system without a row gets order 0 and so sorts before those with a positive order.
    return row ? row->order : 0;
}

std::optional<HubEntry> entryOf(int number, std::string_view window, const TrialsHubRow* row) {
    const FunctionOpenModel& functions = model<FunctionOpenModel>();
    const std::string button = hubButtonName(number);
    // Without a function the entry is logged and left out, so the entries that are listed always
    // have one.
    const FunctionId function = functions.getBtnFunctionId(button, window);
    if (!function) {
        logw("the trials hub has no function for {} of {}", button, window);
        return std::nullopt;
    }
    return HubEntry{.number = number,
                    .window = std::string(window),
                    .function = function,
                    .system = functions.getBtnSystemId(button, window),
                    .row = row};
}

}  // namespace

std::vector<HubEntry> buildHubEntries() {
    std::vector<HubEntry> entries;
    for (const TrialsHubRow& row : trialsHubRows().rows()) {
        if (row.number == kDebateNumber) {
            logw("the trials hub keeps its row {} for the debate, {} is left out", kDebateNumber, row.window);
            continue;
        }
        if (std::optional<HubEntry> entry = entryOf(row.number, row.window, &row)) entries.push_back(*entry);
    }
    // The debate has no registered row, so its entry carries a null one and readers must check for
    // that. It's also the only entry that is left out here while its system is closed.
    if (std::optional<HubEntry> debate = entryOf(kDebateNumber, sys_lundao_main.name, nullptr)) {
        if (model<OpenModel>().systemIsOpen(debate->system)) entries.push_back(*debate);
    }
    // Stable, so entries of equal order keep the order in which they were added, with the debate
    // last among them.
    std::ranges::stable_sort(
        entries, [](const HubEntry& a, const HubEntry& b) { return orderOf(a.system) < orderOf(b.system); });
    return entries;
}

// Gives the left image, the right image and a number. With a camp, 44 percent puts the left
// behind, 45 to 55 is even and 56 puts it ahead; without one the percentage is ignored.
DebateBalance debateBalance(std::optional<int> camp, int leftPercent) {
    constexpr std::string_view behind = "tianxiald_0012";
    constexpr std::string_view even = "tianxiald_0013";
    constexpr std::string_view ahead = "tianxiald_0014";
    if (!camp) return {even, even, 355};
    if (leftPercent < 45) return {behind, ahead, 250};
    if (leftPercent <= 55) return {even, even, 360};
    return {ahead, behind, 485};
}

std::string debateBalanceImage(std::string_view name) {
    return fillText("res/csbimages/unpack/common/$1.png", name);
}

std::optional<float> guideScrollPercent(std::string_view clickWidget, const std::vector<HubEntry>& entries) {
    if (!clickWidget.starts_with(kButtonPrefix) || entries.empty()) return std::nullopt;
    const std::string_view rest = clickWidget.substr(kButtonPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder must be a number, so a name with nothing or with further letters after
    // the prefix gives no answer.
    if (error != std::errc{} || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
    const auto found = std::ranges::find(entries, number, &HubEntry::number);
    // The place in the sorted list counts, not the button's number; the number stands in only when
    // no entry has it.
    const int place = found == entries.end() ? number : static_cast<int>(found - entries.begin()) + 1;
    // The first three places need no scrolling. Beyond them, place 5 of 8 gives 62.5, and the cap
    // holds a number larger than the list at 100.
    if (place <= 3) return std::nullopt;
    return std::min(100.0F, static_cast<float>(place) * 100.0F / static_cast<float>(entries.size()));
}

}  // namespace cloudstep
