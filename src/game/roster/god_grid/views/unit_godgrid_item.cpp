// The god grid card.
#include "game/roster/god_grid/views/unit_godgrid_item.h"

#include "engine/scene/action.h"
#include "engine/scene/clipping_node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/components/effect.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

// Draws one grid's state onto a card widget that the caller owns. The constructor adds the quality
// effect and two round pictures once and keeps weak handles to them, which are tested before use.
// updateItem can then be called again and again, as it only swaps textures and texts and shows or
// hides parts. The remaining methods tint, scale, float or make tappable the pnlAll panel inside
// the card.
constexpr int kGodgridItemQualityEffect = 5382;
constexpr std::string_view kRoundMask = "res/csbimages/chat/unpack/liaotianxin_0056.png";
constexpr Color kDimmed = Color::hex(0x7F7F7F);

// A picture cut round by the mask, centred in `holder`.
Sprite& roundPicture(Widget& holder) {
    auto& clip = holder.add<StencilNode>();
    clip.setPosition(holder.getContentSize().center());
    auto& mask = clip.makeStencil<Sprite>(kRoundMask);
    const Size room = holder.getContentSize();
    const Size masked = mask.getContentSize();
    // Fits the mask to the holder's width: a holder 80 wide and a mask 160 wide give a scale of
    // 0.5. A mask with no width is left unscaled, which avoids dividing by zero.
    if (masked.width > 0) mask.setScale(room.width / masked.width);
    // With a threshold the cut follows the mask's alpha; without one its full rectangle would
    // show.
    clip.setAlphaThreshold(0.5F);
    auto& picture = clip.add<Sprite>();
    return picture;
}

// Call it after setTexture, because the scale comes from the picture's present size: 200 wide in a
// holder of 100 gives 0.5. Height is not looked at.
void fitInto(Sprite& picture, const Widget& holder) {
    const Size size = picture.getContentSize();
    if (size.width > 0) picture.setScale(holder.getContentSize().width / size.width);
}

}  // namespace

UnitGodgridItem::UnitGodgridItem(Widget& card) : _card(card) {
    Widget& all = _card.get("pnlAll");
    auto effect = std::make_unique<Effect>(SpineId(kGodgridItemQualityEffect), false);
    effect->setPosition({all.getContentSize().width / 2, all.getContentSize().height * 0.55F});
    effect->setScale(0.6F);
    effect->setVisible(false);
    // Over the ground, under the head and the name.
    _effect = all.get("imgBg").addChild(std::move(effect));
    _head = roundPicture(all.get("pnlAvatar"));
    _icon = roundPicture(all.get("pnlIcon"));
}

void UnitGodgridItem::updateItem(int grid) {
    Widget& all = _card.get("pnlAll");
    // Hidden before anything else, so that a card redrawn for a closed grid does not keep the
    // effect of the one it showed before.
    if (_effect) _effect->setVisible(false);
    const GodGridModel& grids = model<GodGridModel>();
    const GodGridRecord* record = grids.getRecord(grid);
    const GodGridRow* row = GodGridModel::getGodGridList().find(grid);
    // Open means all three hold, so past the early return below both `record` and `row` can be
    // dereferenced.
    const bool open = record && row && GodGridModel::isXiangeOpen(grid);
    const auto& look = GodGridConst::grid(grid);
    all.get("lblLock").setVisible(!open);
    all.get("imgTitleBg").setVisible(open);
    all.get("pnlLevel").setVisible(open);
    // Both pictures start hidden and come back only when their lookups succeed, so a reused card
    // shows no stale head or element.
    all.get("pnlAvatar").setVisible(false);
    all.get("pnlIcon").setVisible(false);
    if (!record || !row) logw("god grid {} has no record or row", grid);
    if (!open) {
        image(all, "imgBg").loadTexture(GodGridConst::image(look.BgGray));
        const std::optional<int> level = OpenModel::getSystemOpenLv(SystemId(look.SystemId));
        text(all, "lblLock").setString(fmt::format("{}级开启", level.value_or(0)));
        return;
    }
    image(all, "imgBg").loadTexture(GodGridConst::image(look.Bg));
    // The name plates are indexed from 0, so quality 1 takes entry 0. Clamping keeps the index
    // within 0 to kGodGridQualities - 1, and the same clamped value picks the name's colour and
    // the effect's animation.
    const std::int64_t quality = std::clamp<std::int64_t>(record->quality, 1, kGodGridQualities);
    image(all, "imgTitleBg").loadTexture(GodGridConst::image(GodGridConst::NameBgQuality.at(quality - 1)));
    text(all, "lblGodgridName").setString(row->name);
    text(all, "lblGodgridName").setTextColor(Color::hex(static_cast<int>(GodGridConst::nameColor(quality))));
    text(all, "lblLevel").setString(fmt::format("Lv.{}", *record->level));
    if (_effect) {
        _effect->setVisible(true);
        _effect->play(fmt::format("effect_{}", quality), true);
    }
    // The record gives a lineup position, the position an item id, and the id the disciple in the
    // bag. If one link is missing the result is null and the head stays hidden.
    const LineupGrid* served = model<LineupModel>().getDiscipleDataFormIndex(record->lineupIdx);
    const Item* disciple =
        served && served->discItemId ? model<BagModel>().getGoodsInfoByItemId(served->discItemId) : nullptr;
    if (disciple && _head) {
        // The lead disciple's head comes from the role's model id, the others' from their goods
        // id.
        const bool leads = RoleModel::isLeadDiscipleByGoodsId(disciple->goodsId);
        _head->setTexture(leads ? getIconByModelId(model<RoleModel>().getLeadModelId(), MODEL_ICON_TYPE::ICON)
                                : getIconById(disciple->goodsId, MODEL_ICON_TYPE::ICON));
        fitInto(*_head, all.get("pnlAvatar"));
        all.get("pnlAvatar").setVisible(true);
    }
    const ItemId inlaid = *record->xianyuan;
    // The record holds an item id. That gives the key of a XianyuanRow, and the row names the
    // goods whose icon is drawn.
    if (const auto goodsId = inlaid ? grids.getXianyuanIdByItemId(inlaid) : std::nullopt; goodsId && _icon) {
        _icon->setTexture(iconMgr::getGoodsIconPath(config<XianyuanRow>().at(*goodsId).goodsId));
        fitInto(*_icon, all.get("pnlIcon"));
        all.get("pnlIcon").setVisible(true);
    }
}

// Tints multiply, so white brings back the original colours. The head and icon are tinted directly
// as well as the panel.
void UnitGodgridItem::setOffLight(bool dimmed) {
    const Color tint = dimmed ? kDimmed : Color::white;
    _card.get("pnlAll").setColor(tint);
    if (_head) _head->setColor(tint);
    if (_icon) _icon->setColor(tint);
}

void UnitGodgridItem::setScale(float scale) {
    _card.get("pnlAll").setScale(scale);
}

// Running actions are stopped first, or a second call would stack another movement on the old one.
// With the defaults the panel moves 15 one way in 2 seconds and back in 2, relative to where it
// stands at the start.
void UnitGodgridItem::runFloatAction(float seconds, float distance) {
    Widget& all = _card.get("pnlAll");
    all.stopAllActions();
    all.runAction(
        act::repeatForever(act::sequence(act::moveBy(seconds, {0, distance}), act::moveBy(seconds, {0, -distance}))));
}

void UnitGodgridItem::stopAllActions() {
    _card.get("pnlAll").stopAllActions();
}

void UnitGodgridItem::setTouchEnabled(bool enabled) {
    _card.get("pnlAll").setTouchEnabled(enabled);
}

void UnitGodgridItem::setTouchHandler(Callback<int> handler, int grid) {
    // The closure holds the handler and grid by value and not `this`, and is guarded by the card.
    // The grid is fixed here, so a card redrawn for another grid needs its handler set again.
    _card.get("pnlAll").setClickFunc(_card.guard([handler = std::move(handler), grid] {
        handler(grid);
        guide().doGuideCB();
    }));
}

}  // namespace cloudstep
