// Where the go button of a letter leads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct MailRow {
    static constexpr auto table = "mail_conf";

    int id = 0;
    FunctionId goSys;
    std::string goDesc;

    void read(RowReader& r) {
        r("id", id);
        r.optional("goSys", goSys);
        r.optional("goDesc", goDesc);
    }
};

}  // namespace cloudstep
