// The modes that the trials hub lists. Each mode adds its own row from its install():
//
//     trialsHubRows().add({.number = 3, .window = sys_bloody_main.name, .desc = "闯十绝阵，合成稀有装备", ...});
//
// The number is the row's identity: its button is `btnLilian` and the number, whose `main_jump_conf` row with the
// mode's window gives the system that gates it and, by that system's `order`, its place in the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

struct TrialsHubRow {
    int number = 0;
    std::string window;  // Opened by name, with no arguments.
    std::string desc;
    // Image names under res/csbimages/lilian/.
    std::string title;
    std::string label;
    std::string background;
    int effect = 0;  // Loops on the row while the mode is open.
    // The row's badge; the hub's own list of ids by number when absent.
    std::optional<int> redDot;
    // Run once the hub has opened the window: its opening flourish, and its own step while a guide runs.
    Callback<> playConfigEffect;
    Callback<> doGuide;
};

class TrialsHubRows {
public:
    // A second row of a number that is taken is logged and left out.
    void add(TrialsHubRow row);
    const std::vector<TrialsHubRow>& rows() const { return _rows; }
    const TrialsHubRow* find(int number) const;

private:
    std::vector<TrialsHubRow> _rows;
};

TrialsHubRows& trialsHubRows();

}  // namespace cloudstep
