// The table that names the attributes.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct AttrDefineRow {
    static constexpr auto table = "attr_define_conf";

    int id = 0;
    std::string enumName;
    std::string name;
    std::string attrDesc;
    bool isRatio = false;             // the value is in hundredths of a per cent
    std::optional<AttrPair> convert;  // one point of it gives this much of another attribute

    void read(RowReader& r) {
        r("id", id);
        r("enumName", enumName);
        r("name", name);
        r("attrDesc", attrDesc);
        r.optional("isRatio", isRatio);
        r("convert", convert);
    }
};

}  // namespace cloudstep
