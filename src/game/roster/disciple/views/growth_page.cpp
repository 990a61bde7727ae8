/*
 * Provides the drawing helpers that the disciple pages and popups call with their own widgets, and
 * pauses the red dots while a page is in sight. The helpers keep no state: each call writes texts,
 * pictures and visibility from the values it is given. Widget names are built from a prefix and a
 * number that starts at 1, so the layouts must follow that numbering.
 */
#include "game/roster/disciple/views/growth_page.h"

#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/stores/reddot/reddot_model.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

// Reads a missing bonus as 0, so rows with fewer attributes than the layout has labels are
// allowed.
std::int64_t valueAt(const std::vector<AttrPair>& attrs, size_t index) {
    return index < attrs.size() ? attrs[index].attrValue : 0;
}

}  // namespace

void GrowthPage::active(bool show) {
    View::active(show);
    show ? redDots().stopMonitor() : redDots().startMonitor();
}

void GrowthPage::destroy() {
    // Restarts the monitor whether or not the page was still in sight, so that closing it can't
    // leave the red dots stopped.
    redDots().startMonitor();
}

std::string numbered(std::string_view prefix, size_t index) {
    return fmt::format("{}{}", prefix, index + 1);
}

void showValues(ViewBase& view, std::string_view prefix, const ThreeValues& values) {
    for (size_t index = 0; index < values.size(); ++index) view.text(numbered(prefix, index)).setString(values[index]);
}

void showPortrait(Widget& portrait, const Item& disciple, std::string_view nameLabel) {
    const auto quality = static_cast<int>(disciple.discipleData.quality);
    portrait.get<DiscipleFigure>("imgDisciple").showModel(model<BagModel>().getGoodsModel(disciple.goodsId), quality);
    image(portrait, "imgDiscipleRank").loadTexture(ImgQualityTagNotBlank(quality));
    text(portrait, nameLabel).setString(nameWithBreak(disciple));
    text(portrait, nameLabel).setTextColor(getColorByQuality(quality));
}

void playAndLinger(int effectId, Node& parent) {
    const auto start = [effectId, &parent](std::string_view animation, bool loop, Callback<> onEnd) {
        auto& effect = parent.add<Effect>(effectId, true, std::move(onEnd));
        effect.setPosition(parent.getContentSize().center());
        effect.play(animation, loop);
    };
    // The loop is started by the end of the first animation. The callback holds its own copy of
    // start, because the local one is gone by then, and the guard ties it to the parent that start
    // refers to.
    start("effect_1", false, parent.guard([start] { start("effect_2", true, {}); }));
}

void showRefineBonuses(ViewBase& view, std::string_view prefix, std::int64_t level) {
    const SoulRefineRow* row = DiscipleModel::getSoulRefineConf(level);
    for (size_t index = 0; index < 3; ++index) {
        // Level 0 reads "0%" without needing a row; any other level without a row clears the
        // labels.
        const std::string bonus = level == 0 ? "0%" : row ? percentText(valueAt(row->addAttrs, index)) : "";
        view.text(numbered(prefix, index)).setString(bonus);
    }
}

void showRealm(std::int64_t realmLv, Text& name, Text& first, Text& second) {
    const SoulRealmRow* row = DiscipleModel::getSoulReaimConf(realmLv);
    name.setString(row ? row->name : "未激活");
    // The first bonus is a plain number and the second a percentage. An unknown realm shows both
    // as zero.
    first.setString(row ? valueAt(row->addAttrs, 0) : 0);
    second.setString(percentText(row ? valueAt(row->addAttrs, 1) : 0));
}

void showArrow(Image& arrow, bool rose) {
    arrow.loadTexture(rose ? "res/csbimages/common/zbqianghua_0004.png" : "res/csbimages/common/zbqianghua_0012.png");
    arrow.setVisible(true);
}

void showTrainingChange(Text& label, Image& arrow, std::int64_t change, Color risen, Color fallen) {
    label.setString(changeText(change));
    label.setTextColor(change > 0 ? risen : change < 0 ? fallen : Color::white);
    // The arrow is hidden explicitly, since the same widget may still show an earlier change;
    // showArrow makes it visible again.
    if (change == 0) return arrow.setVisible(false);
    showArrow(arrow, change > 0);
}

std::string changeText(std::int64_t change) {
    return fmt::format("{}{}", change > 0 ? "+" : "", change);
}

void showBill(ViewBase& view, const TrainingBill& bill) {
    // The layout has three slots. Unused ones are hidden, and lines beyond the third are not
    // drawn.
    for (size_t index = 0; index < 3; ++index) {
        view.widget(numbered("pnlConsume", index)).setVisible(index < bill.lines.size());
        if (index >= bill.lines.size()) continue;
        const TrainingBill::Line& line = bill.lines[index];
        view.image(numbered("imgConsume", index)).loadTexture(iconMgr::getGoodsSmallIconPath(line.needed.goodsId));
        // The need comes first: 10 needed with 250 held reads "10/250".
        view.text(numbered("lblConsume", index)).setString(fmt::format("{}/{}", line.needed.amount, line.held));
    }
}

}  // namespace cloudstep
