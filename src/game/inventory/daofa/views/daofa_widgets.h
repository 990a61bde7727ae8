// What several daofa windows show alike.
#pragma once

#include <string>
#include <string_view>

#include "game/base/goods.h"
#include "pb/goods.h"

namespace cloudstep {

class Widget;

inline constexpr int kDaofaSound = 6020;

// Fills the part daofa/daofa_row with a daofa or a book; `attrText` writes one attribute's line.
void showDaofaRow(Widget& row, const Item& item, std::string (*attrText)(const AttrPair&));
// Fills the part daofa/refine_lines with each attribute and what its gain makes of it, or else `instead`.
void showRefineLines(Widget& lines, const DaofaData& data, const std::vector<AttrPair>& gains, std::string_view colon,
                     const std::string& instead = {});

}  // namespace cloudstep
