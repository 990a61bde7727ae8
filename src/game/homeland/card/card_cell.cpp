/*
 * Loads a card layout, gives it a fixed size and fills its named images from the goods and card
 * set tables. UnitCardCell can be refilled: updateGoods and goodsRemove switch it between a card
 * and an empty place, while cover, showCard and the flip decide whether its front or back panel is
 * visible. Its gray state lives in the cell and outlasts a change of goods. CardProduct is filled
 * once, in its constructor. Both fit their picture with fitIcon, which has to run after the
 * texture is loaded because it measures that texture.
 */
#include "game/homeland/card/card_cell.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layouts.h"
#include "engine/scene/action.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/sougod_cards.h"
#include "game/base/windows/disciple_windows.h"
#include "game/common/item/item_windows.h"
#include "game/homeland/card/card_config.h"
#include "game/homeland/card/card_const.h"
#include "platform/utf8.h"
#include "runtime/config.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Marks the flip among the actions of the card panel, so that stopFlip ends it without touching
// others that run there.
constexpr int kFlipTag = 7301;

// Qualities outside 1 to 6 take the nearest end: 0 gives the first image, 9 the sixth.
std::string_view byQuality(const std::array<std::string_view, 6>& images, int quality) {
    return images.at(static_cast<size_t>(std::clamp(quality, 1, 6) - 1));
}

}  // namespace

// The place is the card's position in the set's items: the third card has offset 2 and takes
// CardIndex's entry 2. The set's row reads at most five items, so the offset runs from 0 to 4.
std::string cardIndexImage(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    if (!row || !row->cardSet) return {};
    const CardCompoundRow* set = config<CardCompoundRow>().find(row->cardSet);
    if (!set) return {};
    const auto found = std::ranges::find(set->items, goodsId);
    if (found == set->items.end()) return {};
    return std::string(CardConst::CardIndex.at(static_cast<size_t>(found - set->items.begin())));
}

// Shows a picture at its own size or smaller, never larger, within a card's face.
void fitIcon(Image& icon) {
    const Size natural = icon.getTextureSize();
    icon.setContentSize(natural);
    float scale = 1;
    // An empty texture keeps scale 1, which avoids a division by zero. Otherwise the longer side
    // decides: 230 by 100 gives 115 / 230 = 0.5, and 200 by 332 gives 166 / 332 = 0.5. A square
    // picture goes by its height.
    if (natural.width > 0 && natural.height > 0) {
        scale = natural.width > natural.height ? UnitCardCell::width / natural.width
                                               : UnitCardCell::height / natural.height;
    }
    icon.setScale(std::min(scale, 1.0F));
}

CardProduct::CardProduct(GoodsId product) {
    std::unique_ptr<Widget> body = layouts().load("card/unit_card_product");
    // The reference is taken before the pointer is moved; adoptPart receives the ownership, and
    // the face is filled through this reference afterwards.
    Widget& face = *body;
    face.setAnchorPoint(anchor::center);
    face.setPosition({UnitCardCell::width / 2, UnitCardCell::height / 2});
    adoptPart(std::move(body));
    setContentSize({UnitCardCell::width, UnitCardCell::height});
    const GoodsRow* row = config<GoodsRow>().find(product);
    const int quality = row ? row->quality : 1;
    face.get<Image>("imgBg").loadTexture(SougodConst::ITEMBG1(quality));
    face.get<Image>("imgTitle").loadTexture(SougodConst::ITEMBG2(quality));
    // The title strip shows from quality 4 up.
    face.get("imgTitle").setVisible(quality > 3);
    face.get<Image>("imgTag").loadTexture(SougodConst::ITEMBG3(quality));
    // A disciple, and a product without an icon of its own, is shown by its half-body picture: the icon of a
    // disciple's row is its head.
    const bool disciple = row && row->goodsType == GoodsType::DISCIPLE;
    Image& icon = face.get<Image>("imgIcon");
    // The row is tested first, so a product without one falls through to the plain goods icon
    // path.
    icon.loadTexture(row && (disciple || !row->icon) ? getIconById(product, MODEL_ICON_TYPE::HALFBODY)
                                                     : iconMgr::getGoodsIconPath(product));
    fitIcon(icon);
    // Captures the id and the flag by value, so the tap depends neither on the row pointer nor on
    // this widget's members.
    face.setClickFunc(guard([product, disciple] {
        if (disciple) {
            viewMgr().showUI(pop_soul_details, {.goodsId = product, .selectType = DiscipleConst::SelectType::disciple});
        } else {
            viewMgr().showUI(pop_item_des_tip, {.goodsId = product});
        }
    }));
}

Size CardProduct::measure(const Constraint& /*constraint*/) {
    return {UnitCardCell::width, UnitCardCell::height};
}

void fitCardName(Text& name) {
    // Rounds up, counting characters and not bytes: 5 give one line and a height of 26, 6 give two
    // lines and 44. An empty name gives no line and a height of 8.
    const auto lines = static_cast<float>((utf8::length(name.getString()) + 4) / 5);
    name.setContentSize({95, lines * 18 + 8});
}

UnitCardCell::UnitCardCell() {
    std::unique_ptr<Widget> body = layouts().load("card/unit_card_cell");
    // Kept as a plain pointer before the ownership moves on; part() looks up every named piece
    // through it, so it must be set before any other method runs.
    _body = body.get();
    _body->setAnchorPoint(anchor::center);
    adoptPart(std::move(body));
    _card = &_body->get("pnlCard");
    setContentSize({width, height});
    _body->setPosition({width / 2, height / 2});
    setSwallowTouches(false);
    Widget& panel = *_card;
    panel.onTouch(guard([this](const TouchEvent& touch) {
        if (!touch.ended() || !_handler) return;
        // Travel beyond kDragLimit on either axis counts as a drag, so scrolling that starts on a
        // card does not fire the handler.
        if (std::abs(touch.travel().x) > kDragLimit || std::abs(touch.travel().y) > kDragLimit) return;
        _handler();
    }));
    // Touch stays off until setCardTouchHandler is given a handler.
    panel.setTouchEnabled(false);
}

Size UnitCardCell::measure(const Constraint& /*constraint*/) {
    return {width, height};
}

void UnitCardCell::updateGoods(GoodsId goodsId) {
    _goodsId = goodsId;
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    const int quality = row ? row->quality : 1;
    const std::string index = cardIndexImage(goodsId);
    Image& badge = part<Image>("imgIndex");
    if (!index.empty()) badge.loadTexture(index);
    badge.setVisible(row && row->cardSet);
    part<Image>("imgBg").loadTexture(byQuality(CardConst::CardBg1, quality));
    part<Image>("imgFrame").loadTexture(byQuality(CardConst::CardBg2, quality));
    // This and the next line undo what goodsRemove did, so an empty place can be filled again.
    part("imgFrame").setVisible(true);
    part("imgAdd").setVisible(false);
    Image& icon = part<Image>("imgIcon");
    // A disciple card shows the disciple its set makes, and a disciple, as a set's product, itself.
    if (row && row->isDisciple) {
        icon.loadTexture(getIconById(row->cardSet, MODEL_ICON_TYPE::HALFBODY));
    } else if (row && row->goodsType == GoodsType::DISCIPLE) {
        icon.loadTexture(getIconById(goodsId, MODEL_ICON_TYPE::HALFBODY));
    } else {
        icon.loadTexture(iconMgr::getGoodsIconPath(goodsId));
    }
    icon.setVisible(true);
    // Runs on every refill, since the new picture may differ in size from the last one and the old
    // scale would remain.
    fitIcon(icon);
    // Puts the remembered gray state back on the images just loaded.
    setCardGray(_gray);
}

void UnitCardCell::setAmount(const std::string& amount) {
    Text& label = part<Text>("txtAmount");
    label.setString(amount);
    // An empty string hides the label, but the number 0 arrives as "0" and is shown.
    label.setVisible(!amount.empty());
}

void UnitCardCell::setCardGray(bool gray) {
    _gray = gray;
    for (const std::string_view name : {"imgIcon", "imgBg", "imgFrame", "imgIndex"}) part(name).setGray(gray);
}

// Leaves the amount label and the gray state as they were; a caller that wants the amount gone
// passes an empty string to setAmount.
void UnitCardCell::goodsRemove() {
    _goodsId = GoodsId{};
    part("imgAdd").setVisible(true);
    part("imgIcon").setVisible(false);
    part("imgFrame").setVisible(false);
    part("imgIndex").setVisible(false);
    part<Image>("imgBg").loadTexture(CardConst::kEmptyCardBg);
    // Turns the front up, so an earlier cover() does not leave the empty place showing a back.
    showCard();
}

void UnitCardCell::cover() {
    part("pnlFront").setVisible(false);
    part("imgBack").setVisible(true);
}

void UnitCardCell::showCard() {
    part("pnlFront").setVisible(true);
    part("imgBack").setVisible(false);
}

bool UnitCardCell::isFaceUp() const {
    return part("pnlFront").isVisible();
}

// Starts from the back and takes two halves of 0.5 seconds. The front is put up between them, when
// the panel stands edge on at 90 degrees, and the second half begins at 270 so that the front does
// not come out mirrored.
void UnitCardCell::cardFlip() {
    cover();
    const double half = kFlipSeconds / 2;
    _card->runAction(
        act::sequence(act::flip(half, 0, 90), act::call(guard([this] { showCard(); })), act::flip(half, 270, 90)),
        kFlipTag);
}

void UnitCardCell::stopFlip() {
    // Stopping the sequence can drop the step that turns the front up and leave the panel at an
    // angle, so both are settled by hand below.
    _card->stopActionByTag(kFlipTag);
    _card->setRotationY(0);
    showCard();
}

void UnitCardCell::setCardTouchHandler(Callback<> handler) {
    _handler = std::move(handler);
    // An empty handler switches touch off again. The handler is stored first because the test
    // reads the member, the parameter having been moved from.
    _card->setTouchEnabled(static_cast<bool>(_handler));
}

}  // namespace cloudstep
