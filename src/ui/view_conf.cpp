#include "ui/view_conf.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

bool WindowRow::wantsBar(VC::Bars bar) const {
    return wneed == bar || wneed == VC::BOTH || (wneed == VC::BY_KIND && wtype == VC::SYSTEM);
}

void ViewConf::add(const WindowRow& row) {
    if (!_rows.emplace(row.name, row).second) fail("the window {} has two rows", row.name);
}

const WindowRow* ViewConf::find(std::string_view name) const {
    const auto found = _rows.find(name);
    return found == _rows.end() ? nullptr : &found->second;
}

ViewConf& viewConf() {
    return service<ViewConf>();
}

}  // namespace cloudstep
