// The window table: for every window its layout, its class and how the window manager treats it.
// A feature adds its rows in install():
//
//     addWindow<pop_bag_item_use>({.desc = "使用道具", .file = "bag/pop_bag_item_use", .wtype = VC::POPUP});
#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "ui/window.h"

namespace cloudstep {

class ViewBase;

namespace VC {
// UNIT rows are parts that other windows embed; they are never shown on their own.
enum Kind { UNIT, SYSTEM, NEED, POPUP, GUIDE, SYS_POPUP };
enum CloseType { HIDE = 1, DESTORY };
// BY_KIND is both bars for a full screen and none for anything else.
enum Bars { BY_KIND, NO, BOTTON, TOP, BOTH };
enum OpenAction { NONE, TOBIG, MIDOPEN, TOLEFT, TORIGHT, TOTOP, TOBOTTON, MIDCLOSE };

inline constexpr int MASK_DELAY_TIME = 400;  // Milliseconds.
}  // namespace VC

struct WindowRow {
    std::string_view desc;
    std::string_view file;  // Below res/layout/, without ".xml"; empty for a window without a layout.
    VC::Kind wtype = VC::UNIT;
    VC::CloseType ctype = VC::DESTORY;
    VC::Bars wneed = VC::BY_KIND;
    VC::OpenAction open = VC::NONE;
    bool mask = true;
    bool close = false;  // A tap on the mask closes the window.
    float maskText = 0;  // Where the mask's hint stands, as a share of the screen's height (usually 0.1); 0 for none.
    std::string_view bg;
    std::optional<int> z;
    bool noreport = false;
    bool closeCheck = false;

    // Filled in by addWindow().
    std::string_view name;
    const std::type_info* argsType = nullptr;
    ViewBase* (*make)() = nullptr;

    int zOrder() const { return z.value_or(wtype * 10); }
    bool wantsBar(VC::Bars bar) const;
};

class ViewConf {
public:
    void add(const WindowRow& row);
    void remove(std::string_view name) { _rows.erase(name); }
    const WindowRow* find(std::string_view name) const;
    const std::map<std::string_view, WindowRow>& rows() const { return _rows; }

private:
    std::map<std::string_view, WindowRow> _rows;
};

ViewConf& viewConf();

// Defined by VIEW_CLASS in the window's own file, which keeps the class private to that file.
template <const auto& key>
ViewBase* makeView();

template <const auto& key>
void addWindow(WindowRow row) {
    row.name = key.name;
    row.argsType = &typeid(typename std::remove_reference_t<decltype(key)>::Args);
    row.make = &makeView<key>;
    viewConf().add(row);
}

}  // namespace cloudstep
