// The camp debate's tables: the two camps of each day's picture, and the tasks with their kinds.
#pragma once

#include <string>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

struct LdImageRow {
    static constexpr auto table = "ld_image_conf";

    int id = 0;
    GoodsId LDisciple;  // The disciples that stand for the left and the right camp.
    GoodsId RDisple;
    std::string Ldesc;  // Markup of our own tables.
    std::string Rdesc;

    void read(RowReader& r) {
        r("id", id);
        r("LDisciple", LDisciple);
        r("RDisple", RDisple);
        r.optional("Ldesc", Ldesc);
        r.optional("Rdesc", Rdesc);
    }
};

struct LdTaskRow {
    static constexpr auto table = "ld_task_conf";
    static constexpr int kMainTask = 2;  // A camp's main task, whose reward the trials hub shows.

    int id = 0;
    int condId = 0;
    int type = 1;

    void read(RowReader& r) {
        r("id", id);
        r("condId", condId);
        r.optional("type", type);
    }
};

}  // namespace cloudstep
