// The window table: for every window its layout, its class and how the window manager treats it.
// A window's row is written beside its class, at the end of the window's own file:
//
//     VIEW_CLASS(pop_bag_item_use, PopBagItemUse, {.desc = "使用道具", .wtype = VC::POPUP})
//
// Its layout is then res/layout/<feature>/<key>.xml, <feature> being the folder that holds the file's views/, unless
// the row names another `file`. addDeclaredWindows() puts every such row in the table when the game starts.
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
// The `file` of a declared row whose window has no layout file.
inline constexpr std::string_view NO_FILE = "-";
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
WindowRow rowOf(WindowRow row) {
    row.name = key.name;
    row.argsType = &typeid(typename std::remove_reference_t<decltype(key)>::Args);
    row.make = &makeView<key>;
    return row;
}

// For rows made while the game runs, as tests do.
template <const auto& key>
void addWindow(WindowRow row) {
    viewConf().add(rowOf<key>(std::move(row)));
}

// A row written by VIEW_CLASS. They are chained before main(), the latest first, and each row is made when the game
// starts, so that it may depend on the device.
class DeclaredWindow {
public:
    DeclaredWindow(WindowRow (*row)(), std::string_view name, std::string_view sourceFile);
    DeclaredWindow(const DeclaredWindow&) = delete;
    DeclaredWindow& operator=(const DeclaredWindow&) = delete;

private:
    friend void addDeclaredWindows();

    WindowRow (*_row)();
    std::string _file;  // The layout that the row's folder gives, for a row that names none.
    const DeclaredWindow* _next;
};

// "<feature>/<key>" for a window declared in .../<feature>/views/<file>.cpp; empty elsewhere.
std::string layoutOfDeclared(std::string_view sourceFile, std::string_view key);

// Adds every declared row to the window table. It fails on a row without a layout that its folder can give.
void addDeclaredWindows();

}  // namespace cloudstep
