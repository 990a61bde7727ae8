/*
 * Fills the widgets that the draw's windows share, finding them by name under the given root, so
 * each layout must contain the parts that the called function writes to. showIntroduction() builds
 * on showPortrait() and adds the texts and the exclusive equipment. Everything shown comes from
 * the disciple's goods row or the search's config row.
 */
#include "game/roster/sougod/views/draw_parts.h"

#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/sougod/sougod_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kEquipEffect = 5023;
constexpr SystemId kDrawHelp{1000};

void showExclusiveEquip(Widget& root, GoodsId equipId) {
    // An id of zero means no exclusive equipment: the panel is hidden, and the icon and name are
    // not looked up.
    root.get("pnlExclusive").setVisible(static_cast<bool>(equipId));
    if (!equipId) return;
    Widget& holder = root.get("pnlEquipGlow");
    // Each call adds another effect to the holder, so a window should be filled once.
    Effect& glow = holder.add<Effect>(kEquipEffect);
    glow.setPosition(holder.getContentSize().center());
    glow.play("effect", true);
    root.get<Image>("imgEquip").loadTexture(iconMgr::getGoodsIconPath(equipId));
    Text& name = root.get<Text>("txtEquipName");
    name.setString(getGoodsName(equipId));
    name.setTextColor(getColorByGoodsId(equipId));
}

}  // namespace

std::string upright(std::string_view text) {
    // Trimmed after the breaks are put in, so that none at either end leaves an empty line.
    return std::string(trimText(Text::addLineBreakChar(text)));
}

void showPortrait(Widget& root, GoodsId disciple) {
    const GoodsRow& row = config<GoodsRow>().at(disciple);
    root.get<DiscipleFigure>("figure").showModel(row.model, row.quality);
    Text& name = root.get<Text>("txtName");
    name.setString(upright(row.name));
    name.setTextColor(getColorByQuality(row.quality));
    root.get<Text>("txtEpithet").setString(upright(row.fromDes2));
    root.get<Image>("imgQuality").loadTexture(SougodConst::ImgQualityTag(row.quality));
}

void showIntroduction(Widget& root, GoodsId disciple) {
    showPortrait(root, disciple);
    const GoodsRow& row = config<GoodsRow>().at(disciple);
    root.get<Text>("txtBone").setString(row.bone);
    // The label and its value share the colour of the disciple's quality.
    for (const char* name : {"lblBone", "txtBone"}) root.get<Text>(name).setTextColor(getColorByQuality(row.quality));
    root.get<RichText>("txtDesc").setString(row.desc);
    showExclusiveEquip(root, row.equipId);
}

void showGiftLine(Widget& root, SOUGODID kind, Amount draws) {
    const GoodsAmount gift = SougodModel::getGetGoods(kind);
    // The config holds the gift for one draw, so a gift of 5 is written as 50 after ten draws. $1
    // takes the icon's path, $2 the amount and $3 the caption.
    root.get<RichText>("txtGift").setString(fillText(
        "<img scale=0.5 path='$1'/> <font color=#ffffff size=20>$2</font><font color=#ffffff size=20>$3</font>",
        iconMgr::getGoodsIconPath(gift.goodsId), gift.amount * draws, "    额外赠送"));
}

void showDrawHelp() {
    viewMgr().showUI(pop_game_tips, {.systemId = kDrawHelp});
}

}  // namespace cloudstep
