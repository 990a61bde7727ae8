// Fills a row made of the part common/path_row.
#pragma once

#include <string_view>

#include "game/common/approach/source_paths.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Widget;

struct PathRowNames {
    std::string_view title = "lbl_path";
    std::string_view desc = "lbl_pathDes";
    std::string_view go = "btn_ahead";
    std::string_view locked = "lblNotOpen";
    std::string_view icon = "img_icon";
};

void showPath(Widget& row, const PathRowNames& names, const SourcePath& path, Callback<> onGo);

}  // namespace cloudstep
