/*
 * Keeps the window table and fills it from the declared rows. Each DeclaredWindow links itself
 * into a chain during static initialization; addDeclaredWindows() later walks it, settles each
 * row's layout and adds the row.
 */
#include "ui/view_conf.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

bool WindowRow::wantsBar(VC::Bars bar) const {
    // With BY_KIND a SYSTEM row wants either bar and a POPUP row neither.
    return wneed == bar || wneed == VC::BOTH || (wneed == VC::BY_KIND && wtype == VC::SYSTEM);
}

void ViewConf::add(const WindowRow& row) {
    if (!_rows.emplace(row.name, row).second) fail("the window {} has two rows", row.name);
}

// Views keep this pointer as their row; a map does not move its entries, so it holds until the row
// is removed.
const WindowRow* ViewConf::find(std::string_view name) const {
    const auto found = _rows.find(name);
    return found == _rows.end() ? nullptr : &found->second;
}

namespace {

// Set to null before any constructor runs, so the files may initialize in any order.
const DeclaredWindow* latestDeclared = nullptr;

}  // namespace

DeclaredWindow::DeclaredWindow(WindowRow (*row)(), std::string_view name, std::string_view sourceFile)
    : _row(row), _file(layoutOfDeclared(sourceFile, name)), _next(latestDeclared) {
    latestDeclared = this;
}

// "src/bag/views/pop.cpp" with the key "pop_bag" gives "bag/pop_bag". A file in a folder below
// views/ gives an empty string.
std::string layoutOfDeclared(std::string_view sourceFile, std::string_view key) {
    constexpr std::string_view kViews = "/views/";
    const size_t views = sourceFile.rfind(kViews);
    if (views == std::string_view::npos || views == 0) return {};
    if (sourceFile.find('/', views + kViews.size()) != std::string_view::npos) return {};
    const size_t folder = sourceFile.rfind('/', views - 1);
    const size_t start = folder == std::string_view::npos ? 0 : folder + 1;
    return std::string(sourceFile.substr(start, views - start)) + '/' + std::string(key);
}

void addDeclaredWindows() {
    for (const DeclaredWindow* declared = latestDeclared; declared; declared = declared->_next) {
        WindowRow row = declared->_row();
        if (row.file == VC::NO_FILE) {
            row.file = {};
        } else if (row.file.empty()) {
            if (declared->_file.empty()) fail("the window {} names no layout and is declared outside views/", row.name);
            // The row only views this string, which the static DeclaredWindow owns.
            row.file = declared->_file;
        }
        viewConf().add(row);
    }
}

ViewConf& viewConf() {
    return service<ViewConf>();
}

}  // namespace cloudstep
