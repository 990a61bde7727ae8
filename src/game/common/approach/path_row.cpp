/*
 * Fills one source row from a path: a closed path greys its icon and shows the locked label, and
 * the go button needs a path that is both open and offered.
 */
#include "game/common/approach/path_row.h"

#include "ui/lookup.h"

namespace cloudstep {

void showPath(Widget& row, const PathRowNames& names, const SourcePath& path, Callback<> onGo) {
    text(row, names.title).setString(path.title);
    text(row, names.desc).setString(path.desc);
    text(row, names.desc).setVisible(!path.desc.empty());
    image(row, names.icon).loadTexture(path.icon);
    image(row, names.icon).setGray(!path.open);
    widget(row, names.locked).setVisible(!path.open);
    widget(row, names.go).setVisible(path.open && path.offersGo);
    widget(row, names.go).setClickFunc(std::move(onGo));
}

}  // namespace cloudstep
