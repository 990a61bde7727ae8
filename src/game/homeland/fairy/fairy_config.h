// The fairy lotus's tables: the wordings of a guidance record.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep {

// Its text takes, in order: how long ago, the guide's colour and name, the disciple's colour and name twice, and the
// experience of one guidance.
struct DirectWordRow {
    static constexpr auto table = "direct_word";

    int id = 0;
    std::string text;

    void read(RowReader& r) {
        r("id", id);
        r("text", text);
    }
};

}  // namespace cloudstep
