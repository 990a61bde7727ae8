// The table of the alliance tokens: each token's name, picture and the attribute it gives its holders.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep {

struct LingfuRow {
    static constexpr auto table = "lingfu_conf";

    int id = 0;
    std::string name;
    int quality = 1;
    int icon = 0;
    std::string desc;     // the first line of its details
    std::string txtDesc;  // what it does
    int attrID = 0;       // a row of attr_define_conf
    int attrShow = 0;     // 1: the value is in hundredths of a per cent
    std::int64_t attrValue = 0;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("quality", quality);
        r.optional("icon", icon);
        r.optional("desc", desc);
        r.optional("txtDesc", txtDesc);
        r.optional("attrID", attrID);
        r.optional("attrShow", attrShow);
        r.optional("attrValue", attrValue);
    }
};

}  // namespace cloudstep
