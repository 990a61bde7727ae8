// The tables of xinfa, the mental arts: a type has a chain of up to three levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct XinFaTypeRow {
    static constexpr auto table = "xinfa_type_conf";

    int id = 0;
    int firstId = 0;
    std::string desc;

    void read(RowReader& r) {
        r("id", id);
        r("firstId", firstId);
        r("desc", desc);
    }
};

struct XinFaRow {
    static constexpr auto table = "xinfa_conf";

    int id = 0;
    int typeId = 0;
    int level = 0;
    std::string name;
    std::string desc;  // rich text
    int icon = 0;
    int iconEffect = 0;
    std::optional<int> nextId;
    std::vector<int> tasks;  // any one of them opens this level
    std::vector<AttrPair> addAttrs;

    void read(RowReader& r) {
        r("id", id);
        r("typeId", typeId);
        r("level", level);
        r("name", name);
        r("desc", desc);
        r("icon", icon);
        r.optional("iconEffect", iconEffect);
        r("nextId", nextId);
        r("tasks", tasks);
        r("addAttrs", addAttrs);
    }
};

}  // namespace cloudstep
