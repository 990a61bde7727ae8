/*
 * Fills the widget parts that several daofa windows share, from a record and its attributes. Both
 * functions set the visibility of each line they own as well as its text, so a part can be filled
 * again for another item without leftovers.
 */
#include "game/inventory/daofa/views/daofa_widgets.h"

#include "game/common/gear/gear_texts.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "game/inventory/gear/gear_widgets.h"
#include "runtime/text_format.h"

namespace cloudstep {

void showDaofaRow(Widget& row, const Item& item, std::string (*attrText)(const AttrPair&)) {
    constexpr size_t attrLines = 3;
    row.get<ItemCell>("pnlItemView").showGoods(item.goodsId);
    showGoodsName(text(row, "lbl_name"), item.goodsId);
    text(row, "lbl_level").setString(item.daofaData.level.orElse(1));
    text(row, "lbl_stage").setString(fillText("$1阶", item.daofaData.refineLv.orElse(1)));
    showWearer(row, Gear::daofa, item.itemId);

    std::vector<std::string> lines;
    for (const AttrPair& attr : allAttrsOf(item.daofaData)) lines.push_back(attrText(attr));
    // An item without daofa data has no attributes to list, so its single line tells the
    // experience it gives when eaten.
    if (!item.daofaData.has()) lines = {fmt::format("经验:{}", config<GoodsRow>().at(item.goodsId).param1)};
    // Fixes the count at three: two attributes leave an empty third line, which is hidden below,
    // and a fourth would be cut.
    lines.resize(attrLines);
    for (size_t index = 0; index < attrLines; ++index) {
        Text& label = text(row, fmt::format("lbl_attr{}", index + 1));
        label.setVisible(!lines[index].empty());
        label.setString(lines[index]);
    }
}

void showRefineLines(Widget& lines, const DaofaData& data, const std::vector<AttrPair>& gains, std::string_view colon,
                     const std::string& instead) {
    for (size_t index = 0; index < 2; ++index) {
        Widget& line = widget(lines, fmt::format("pnlLine{}", index + 1));
        line.setVisible(index < gains.size());
        // Hidden lines are skipped because `gains` has no entry for them.
        if (!line.isVisible()) continue;
        const auto [attrType, gain] = gains[index];
        const std::int64_t value = attrValueIn(data.refineAttrs, attrType);
        for (const char* name : {"lbl_curTitle", "lbl_nextTitle"}) {
            text(line, name).setString(getAttrName(attrType).append(colon));
        }
        text(line, "lbl_curAttr").setString(attrTextCutOff({attrType, value}));
        // With a value of 120 and a gain of 30 the right side shows 150. A text in `instead` takes
        // that place, and the arrow goes because there is no next value to point to.
        text(line, "lbl_nextAttr").setString(instead.empty() ? attrTextCutOff({attrType, value + gain}) : instead);
        widget(line, "img_arrow").setVisible(instead.empty());
    }
}

}  // namespace cloudstep
