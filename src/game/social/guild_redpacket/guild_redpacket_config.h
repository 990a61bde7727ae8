// The table of the alliance's red packets: each kind's design, line, yuanbao, shares and the task that grants it.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/config.h"

namespace cloudstep {

struct RedPacketRow {
    static constexpr auto table = "red_packet_conf";

    int id = 0;
    int packetType = 1;  // which of the two designs; type 2 lists first
    std::string text;
    std::int64_t total = 0;  // yuanbao in the packet
    std::int64_t count = 0;  // shares
    bool isRepeat = false;   // the task grants its packet again
    int condId = 0;          // the task's row of task_condition_conf

    void read(RowReader& r) {
        r("id", id);
        r("packetType", packetType);
        r("text", text);
        r("total", total);
        r("count", count);
        r.optional("isRepeat", isRepeat);
        r("condId", condId);
    }
};

}  // namespace cloudstep
