// What the trials hub works out before it draws: its rows in their order, the picture of the debate's balance, and
// how far a guide's step scrolls the list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/ids.h"

namespace cloudstep {

struct TrialsHubRow;

namespace LilianConst {
inline constexpr int kDebateNumber = 8;
inline constexpr std::string_view kButtonPrefix = "btnLilian";
}  // namespace LilianConst

// A listed row: the mode's registered row, or none for the debate's.
struct HubEntry {
    int number = 0;
    std::string window;
    FunctionId function;
    SystemId system;
    const TrialsHubRow* row = nullptr;
};

std::string hubButtonName(int number);

// Every registered mode whose button has a function, whether open or not; the debate only while its system is open.
// By the `order` of their systems.
std::vector<HubEntry> buildHubEntries();

// The side pictures of the debate's balance and where its centre icon stands, on a row 720 wide.
struct DebateBalance {
    std::string_view right;
    std::string_view left;
    float iconX = 0;
};
DebateBalance debateBalance(std::optional<int> camp, int leftPercent);
// The path of a side picture. Its alpha marks the right camp's part of the row, and the left picture turned end over
// end the left camp's.
std::string debateBalanceImage(std::string_view name);

// The share of the list's height that a guide's step at that widget scrolls to; none leaves the list at its top.
std::optional<float> guideScrollPercent(std::string_view clickWidget, const std::vector<HubEntry>& entries);

}  // namespace cloudstep
