/*
 * Builds the shared cells, bars and widgets from the attributes of a layout element.
 * registerCommonElements() hands the layouts one factory for each element name, and the factory
 * runs when such an element is to be made. It reads the attributes, falls back to a default for
 * many of those left out, and passes ownership of the new widget to its caller. The factories keep
 * no state between calls; the cells share makeCell() and the attribute widgets share attrLookOf().
 */
#include "game/common/common_elements.h"

#include "engine/layout/layout_element.h"
#include "engine/layout/layouts.h"
#include "game/common/bars/tab_pages.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/common/widgets/attr_line.h"
#include "game/common/widgets/cost_line.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/common/widgets/star_row.h"
#include "game/common/widgets/stepper.h"

namespace cloudstep {
namespace {

using Made = std::unique_ptr<Widget>;

// The element's style gives it the colour of plain text, which is dark on a pale ground.
bool isOnPaleGround(const LayoutElement& element) {
    // Green alone stands for brightness: text of 0x454545 has green 69 and counts as being on a
    // pale ground, while white has 255 and does not.
    return element.color("color").value().g < 128;
}

// Returns the concrete cell type so that a factory can go on setting it up. Cells that need
// nothing beyond the tap flag are registered with this template directly.
template <class Cell>
std::unique_ptr<Cell> makeCell(const LayoutElement& element) {
    auto cell = std::make_unique<Cell>();
    cell->setTouchEnabled(element.flag("tap", true));
    return cell;
}

Made makeItemCell(const LayoutElement& element) {
    auto cell = makeCell<ItemCell>(element);
    cell->setOnPaleGround(isOnPaleGround(element));
    // Without a name the cell leaves here with its own size untouched.
    if (!element.flag("showName", false)) return cell;
    // The name's size depends on the cell's, which the loader has yet to set.
    const std::string width = element.text("width");
    // Only digits and dots count as a width known here: "96" is parsed, while "50%" or an empty
    // width falls back to the cell's present width.
    const bool sized = !width.empty() && width.find_first_not_of("0123456789.") == width.npos;
    const float side = sized ? element.parseNumber("width", width) : cell->getContentSize().width;
    // Must come before showGoodsName(), because the name is laid out against the cell's size.
    cell->setContentSize({side, side});
    // The name may run 28 wider than the cell, so a side of 96 gives it a box of 124 by 28.
    cell->showGoodsName({.size = Size{side + 28, 28}});
    return cell;
}

Made makeRuneCell(const LayoutElement& element) {
    auto cell = makeCell<RuneCell>(element);
    cell->setVisibleName(element.flag("showName", false));
    return cell;
}

Made makeStepper(const LayoutElement& element) {
    Stepper::Options options;
    options.tens = element.flag("tens", true);
    options.roundTen = element.flag("roundTen", true);
    options.typed = element.flag("typed", false);
    // The option's own initial value is the fallback, so the default is kept in Stepper::Options
    // alone.
    options.countName = element.text("countName", options.countName);
    const std::vector<std::string> names = element.words("names");
    // Four names replace the whole list. Two replace entries 1 and 2 and leave the others at their
    // defaults. Any other number is rejected, and no names at all is fine.
    if (names.size() == 4) {
        options.names = names;
    } else if (names.size() == 2) {
        std::ranges::copy(names, options.names.begin() + 1);
    } else if (!names.empty()) {
        element.reject("names", "two or four names");
    }
    return std::make_unique<Stepper>(std::move(options));
}

Made makeCostLine(const LayoutElement& element) {
    return std::make_unique<CostLine>(CostLine::Options{
        .label = element.text("label"),
        .style = element.textStyle(),
        .labelColor = element.color("labelColor").value(),
        .lackColor = element.color("lackColor").value(),
        .owned = element.flag("owned", false),
        .judge = element.flag("judge", true),
    });
}

Made makeRewardRow(const LayoutElement& element) {
    return std::make_unique<RewardRow>(RewardRow::Options{
        .cell = element.number("cell", 96),
        .most = static_cast<size_t>(element.number("most", 0)),
        .showNames = element.flag("showNames", false),
        .need = element.flag("need", false),
        .tap = element.flag("tap", true),
        .onPaleGround = isOnPaleGround(element),
    });
}

// The layout's "labelColor" colours the name and its plain "color" the value, so a single line and
// a list with the same attributes look alike.
AttrLook attrLookOf(const LayoutElement& element) {
    return {.fontSize = element.number("fontSize", 24),
            .nameWidth = element.number("nameWidth", 0),
            .valueWidth = element.number("valueWidth", 0),
            .nameColor = element.color("labelColor").value(),
            .valueColor = element.color("color").value(),
            .nextColor = element.color("nextColor").value()};
}

Made makeAttrLine(const LayoutElement& element) {
    auto line = std::make_unique<AttrLine>(attrLookOf(element));
    // The layout supplies only the name; the value starts empty.
    line->set(element.text("label"), "");
    return line;
}

Made makeAttrList(const LayoutElement& element) {
    return std::make_unique<AttrList>(attrLookOf(element));
}

Made makeStarRow(const LayoutElement& element) {
    return std::make_unique<StarRow>(static_cast<int>(element.number("most", 0)), element.number("star", 32));
}

Made makeDiscipleFigure(const LayoutElement& element) {
    using enum DiscipleFigure::Look;
    return std::make_unique<DiscipleFigure>(
        element.choice("look", painting, {{"painting", painting}, {"model", model}}), element.flag("pedestal", true));
}

Made makeTabBar(const LayoutElement& element) {
    using enum TabBar::Look;
    // Two unit names lead to the same newtype look, and an element without a unit gets the
    // standard one.
    auto bar = std::make_unique<TabBar>(element.choice("unit", standard,
                                                       {{"unit_top_bar", standard},
                                                        {"unit_top_bar_newtype", newtype},
                                                        {"unit_menu_bar_newtype", newtype},
                                                        {"unit_top_bar_list", list}}));
    bar->setHideBackBtn(element.flag("close", false));
    bar->setHideBackground(element.flag("ground", false));
    return bar;
}

Made makeTitleBar(const LayoutElement& element) {
    auto bar = std::make_unique<TitleBar>();
    bar->setImgPath(element.image("src"));
    return bar;
}

}  // namespace

// The strings are the element names that layouts write, so renaming one here means changing the
// layouts that use it.
void registerCommonElements() {
    Layouts& all = layouts();
    all.registerElement("ItemCell", makeItemCell);
    all.registerElement("RuneCell", makeRuneCell);
    all.registerElement("RuneCellBig", makeCell<RuneCellBig>);
    all.registerElement("HeadCell", makeCell<HeadCell>);
    all.registerElement("Stepper", makeStepper);
    all.registerElement("CostLine", makeCostLine);
    all.registerElement("RewardRow", makeRewardRow);
    all.registerElement("AttrLine", makeAttrLine);
    all.registerElement("AttrList", makeAttrList);
    all.registerElement("StarRow", makeStarRow);
    all.registerElement("DiscipleFigure", makeDiscipleFigure);
    all.registerElement("TabBar", makeTabBar);
    // TabPages takes nothing from its element, so the lambda only drops the argument.
    all.registerElement("TabPages", [](const LayoutElement&) { return std::make_unique<TabPages>(); });
    all.registerElement("TitleBar", makeTitleBar);
}

}  // namespace cloudstep
