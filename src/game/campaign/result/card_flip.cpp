/*
 * Runs a window of face-down cards that allows a single pick. initWidget puts a hidden ItemCell
 * into each card face, pick records the choice and passes the card number to the subclass's
 * showAwards, and turn shows goods on a given card. The shared state is _picked: 0 until a card is
 * chosen, then that card's number, and pnlTouch closes the window only once it is set.
 */
#include "game/campaign/result/card_flip.h"

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/battle/battle_ctrl.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr int kCardFlipOpeningEffect = 5130;
constexpr int kPickedGlow = 5053;
constexpr int kCardFlipPickSound = 6014;

}  // namespace

void CardFlip::initWidget() {
    for (const char* decoration : {"pnl_line1", "pnl_line2", "imgLine"}) widget(decoration).setVisible(false);
    playOnce(widget("node_effect"), kCardFlipOpeningEffect, "effect", guard([this] {
                 for (const char* decoration : {"pnl_line1", "pnl_line2", "imgLine"})
                     widget(decoration).setVisible(true);
             }));
    for (int card = 1; card <= kCards; ++card) {
        Widget& face = widget(fillText("img_award$1", card));
        auto& cell = face.add<ItemCell>();
        // turn finds the cell again by this name, so the two must change together.
        cell.setName("cell");
        cell.setScale(0.8F);
        cell.setPosition(face.getContentSize().at({0.5F, 0.55F}));
        cell.setVisible(false);
        cell.setTouchEnabled(false);
    }
}

void CardFlip::initEventFunc() {
    // Cards count from 1, both to match the widget names and because 0 in _picked means that none
    // is chosen.
    for (int card = 1; card <= kCards; ++card) onClick(fillText("btn_award$1", card), [this, card] { pick(card); });
    onClick("pnlTouch", [this] {
        if (_picked) close();
    });
}

void CardFlip::pick(int card) {
    if (_picked) return;
    audio().playSound(kCardFlipPickSound);
    // Set before showAwards runs, so a further click on any card returns at the top.
    _picked = card;
    widget("txtPick").setVisible(false);
    widget("txtContinue").setVisible(true);
    showAwards(card);
}

void CardFlip::turn(int card, const GoodsAmount& goods, std::string_view face, bool fadeIn) {
    Image& picture = image(fillText("img_award$1", card));
    picture.loadTexture(face);
    auto& cell = picture.get<ItemCell>("cell");
    cell.show(goods);
    cell.setVisible(true);
    Text& name = text(fillText("lbl_name$1", card));
    name.setString(getGoodsName(goods.goodsId));
    name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(goods.goodsId)));
    // A card turned with fadeIn has its goods fade in and gets no glow. Without it the goods
    // appear at once and the glow loops on the card.
    if (fadeIn) {
        cell.setOpacity(0);
        cell.runAction(act::fadeIn(0.1));
    } else {
        playLoop(picture, kPickedGlow);
    }
}

// However the window goes, the battle is told once.
void CardFlip::destroy() {
    ctrl<BattleCtrl>().closeCacheView();
}

}  // namespace cloudstep
