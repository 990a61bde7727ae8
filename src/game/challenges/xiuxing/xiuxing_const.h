// Travel's states of a chapter and the names of its three ways.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace cloudstep {

struct XiuXingConst {
    // A chapter's `state`, as the server sends it.
    enum STATE : std::int64_t {
        Stated1 = 0,  // Locked until the role reaches its level.
        Stated2 = 1,  // Its guard levels are being fought.
        Stated3 = 2,  // Cleared: a disciple may be sent.
        Stated4 = 3,  // A disciple travels until its end time.
        Stated5 = 4,  // Returned: the log's goods wait to be claimed.
    };

    // By way, from 1.
    static constexpr std::array<std::string_view, 3> LEVEL{"普通修行", "中级修行", "高级修行"};

    // A way's name; any way past the second reads as the third.
    static std::string_view wayName(std::int64_t way) {
        if (way == 1) return LEVEL[0];
        if (way == 2) return LEVEL[1];
        return LEVEL[2];
    }
    // The hours of a time choice, 1 to 3.
    static std::int64_t hoursOf(std::int64_t choice) {
        if (choice == 1) return 4;
        if (choice == 2) return 8;
        return 12;
    }
    // The time choice that a number of hours comes back as.
    static int choiceOf(std::int64_t hours) {
        if (hours == 4) return 1;
        if (hours == 8) return 2;
        return 3;
    }
};

}  // namespace cloudstep
