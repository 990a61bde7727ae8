// A disciple's fates, with what its divine fate level adds to those that are active.
#include "game/base/attr/attr_config.h"
#include "game/base/yuanfen_config.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fate_rules.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists a disciple's fates, one line each, with their attributes and, for active fates, the bonus
// of the divine fate level in brackets. The window looks up the row for its level once and passes
// it to fateLine for every fate. fateLine builds the rich text from the fate and attribute tables,
// and the window puts it into a copy of the template panel. A fate missing from the table still
// gets a line, with empty name and attributes.
std::string fateLine(const ListedFate& fate, const HxlFateRow* row) {
    std::string attrs;
    if (const FateRow* conf = config<FateRow>().find(fate.fateId)) {
        for (const AttrPair& pair : conf->fateAttr) {
            const AttrDefineRow* define = config<AttrDefineRow>().find(pair.attrType);
            // Skipped before the separator is added, so an unknown attribute leaves no stray
            // comma.
            if (!define) continue;
            if (!attrs.empty()) attrs += ", ";
            const double value = static_cast<double>(pair.attrValue);
            // Ratios are stored in hundredths of a percent: 1500 reads as 15%. The bonus is added
            // in percentage points and does not depend on the value, so a percentAdd of 300 gives
            // 3%.
            if (define->isRatio) {
                attrs += fillText("$1+$2%", define->name, value / 100);
                if (fate.active && row) attrs += fillText("(+$1%)", static_cast<double>(row->percentAdd) / 100);
            } else {
                attrs += fillText("$1+$2", define->name, pair.attrValue);
                // Here the bonus is a share of the value in ten-thousandths: valueAdd 500 on a
                // value of 2000 gives 0.05 * 2000 = 100.
                if (fate.active && row) attrs += fillText("(+$1)", static_cast<double>(row->valueAdd) / 10000 * value);
            }
        }
    }
    const std::string name = config<FateRow>().find(fate.fateId) ? YuanFenModel::getYuanFenName(fate.fateId) : "";
    return fillText("<font color=$1> $2:$3</font>", fate.active ? "#20a539" : "#000000", name, attrs);
}

class PopNineFate : public View<NineFateArgs> {
    void initWidget() override {
        Widget& list = widget("vwList");
        const Widget& templ = widget("pnlDesc");
        // May be null for a level without a row; the lines are then written without brackets.
        const HxlFateRow* row = fateRowOf(args().level);
        for (const ListedFate& fate : args().data) {
            Widget& line = templ.cloneInto(list);
            line.setVisible(true);
            // Whatever the copy took over from the template is cleared, leaving the label as its
            // sole content.
            line.removeAllChildren();
            auto& label = line.add<HTMLLabel>(
                RichTextParams{.text = fateLine(fate, row), .textWidth = line.getContentSize().width, .fontSize = 26});
            label.setAnchorPoint({0, 0.5F});
            label.setPosition({0, line.getContentSize().height / 2});
        }
    }
};

}  // namespace

VIEW_CLASS(pop_nine_fate, PopNineFate, {.desc = "神缘缘分", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
