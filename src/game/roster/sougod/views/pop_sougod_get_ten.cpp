// The disciples of a ten-draw: dealt face down, then turned over in batches that stop at each rare one.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_model.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace SougodConst;

constexpr int kDealSound = 6036;
constexpr int kSougodGetTenTurnSound = 6038;
constexpr int kTagEffect = 5911;
constexpr double kCardInterval = 0.2;
// Seconds for half of a card's turn: first the back goes to edge-on, then the front comes round.
constexpr double kHalfTurn = 0.2;
// Seconds from the start of a card's turn to its finish(). The turn itself takes 0.4 of them,
// which leaves about 1.1 to look at the face.
constexpr double kTimeToLook = 1.5;

// What a rare card plays: an effect over the card, then one animation while its tag arrives and
// another once the tag is there.
struct RareLook {
    int cardEffect;
    const char* tagArrives;
    const char* tagShines;
};
// Purple, orange and red.
constexpr std::array<RareLook, 3> kRareLooks{
    {{5910, "effect_3", "effect_6"}, {5908, "effect_2", "effect_5"}, {5906, "effect_1", "effect_4"}}};

struct SougodGetTenCard {
    GoodsId goodsId;
    int quality;
    Widget& body;  // Cards stay for as long as the popup does.

    bool isRare() const { return quality >= kRareQuality; }
};

// Deals all cards face down, then turns them in batches. revealBatch() schedules turn() and
// finish() for each card up to the next rare one, and finish() decides how to go on: it opens the
// introduction, whose closing sends SougodRounds back here, or starts the next batch itself when
// effects are skipped. The popup can be closed only after the last card's finish().
class PopSougodGetTen : public View<SougodGetTenArgs> {
    void initWidget() override {
        widget("pnlFlash").runAction(act::easeExpoOut(act::fadeOut(3)));
        image("imgBg").loadTexture(imagePath(args().searchType == SOUGODID::ONE ? "nssgai_0051" : "nssgai_0001"));
        showGiftLine(getUiNode(), args().searchType, 10);
        const Widget& slot = widget("pnlSlot");
        for (const GoodsId goodsId : args().list) addCard(slot.cloneInto(widget("pnlList")), goodsId);
        // For ten cards this waits 2.5 seconds. The last card starts to fall at 2.0 and needs 0.46
        // to land and lose its glow, so turning starts once all of them lie still.
        callAfter(0.25 * static_cast<double>(_cards.size()), [this] { revealBatch(); });
    }

    void initEventFunc() override {
        onClick("pnlClose", [this] { close(); });
        // Needs the cards that initWidget() has added. With an empty list no finish() would ever
        // run, so closing is allowed at once.
        allowClosing(_cards.empty());
        // Sent by pop_sougod_person as it closes, to go on after a rare card.
        onUpdate<SougodRounds>([this] { revealBatch(); });
    }

    void allowClosing(bool allowed) {
        widget("pnlClose").setTouchEnabled(allowed);
        widget("txtHint").setVisible(allowed);
    }

    void addCard(Widget& slot, GoodsId goodsId) {
        const GoodsRow& row = config<GoodsRow>().at(goodsId);
        const SougodGetTenCard card{goodsId, row.quality, slot.get("pnlCard")};
        card.body.get<Image>("imgFrame").loadTexture(ITEMBG1(card.quality));
        card.body.get<Image>("imgTurning").loadTexture(ITEMBG1(card.quality));
        card.body.get<Image>("imgTag").loadTexture(ITEMBG3(card.quality));
        card.body.get<Image>("imgBanner").loadTexture(ITEMBG2(card.quality));
        card.body.get("imgBanner").setVisible(card.isRare());
        card.body.get<Image>("imgBody").loadTexture(getIconById(goodsId, MODEL_ICON_TYPE::SEARCH_GOD_BODY));
        card.body.get<Text>("txtName").setString(upright(row.name));
        _cards.push_back(card);
        // The card is already in the list, so the first one waits 0.2 seconds, the second 0.4, and
        // so on.
        deal(card.body, kCardInterval * static_cast<double>(_cards.size()));
    }

    void deal(Widget& body, double delay) {
        const auto appear = [&body] {
            body.setVisible(true);
            // Lifted by 135, then lowered by 95 and 40, so that the card ends exactly where the
            // layout put it.
            body.setPositionY(body.getPositionY() + 135);
            audio().playSound(kDealSound);
        };
        const auto swapGlows = [&body] {
            body.get("imgGlow1").setVisible(false);
            body.get("imgGlow2").setVisible(true);
        };
        const auto settle = [&body] { body.get("imgGlow2").runAction(act::fadeOut(0.2)); };
        body.runAction(act::sequence(act::delay(delay), act::call(guard(appear)), act::moveBy(0.15, {0, -95}),
                                     act::call(guard(swapGlows)), act::moveBy(0.11, {0, -40}),
                                     act::call(guard(settle))));
    }

    // With qualities 2, 3, 4, 2 the first call turns three cards, at 0.2, 0.4 and 0.6 seconds, and
    // stops at the rare one. The next call starts with the fourth card, again at 0.2. When no
    // cards are left it does nothing.
    void revealBatch() {
        for (int place = 1; _revealed < _cards.size(); ++place) {
            // Counted when scheduled, not when turned, so that a call in the meantime does not
            // take the same card again.
            const size_t index = _revealed++;
            callAfter(kCardInterval * place, [this, index] { turn(_cards[index]); });
            callAfter(kCardInterval * place + kTimeToLook, [this, index] { finish(index); });
            if (_cards[index].isRare()) return;
        }
    }

    void turn(const SougodGetTenCard& card) {
        card.body.get("imgAsk").setVisible(false);
        card.body.get("imgBack").runAction(act::sequence(act::flip(kHalfTurn, 0, 90), act::hide()));
        Widget& front = card.body.get("imgTurning");
        // The front starts edge-on at 270 degrees and waits while the back turns from 0 to 90. It
        // then turns by 90 more to 360, which faces the player, and gives way to the lasting face.
        front.setRotationY(270);
        front.runAction(act::sequence(
            act::delay(kHalfTurn), act::show(), act::call([] { audio().playSound(kSougodGetTenTurnSound); }),
            act::flip(kHalfTurn, 270, 90), act::hide(), act::call(guard([this, card] { showFace(card); }))));
    }

    void showFace(const SougodGetTenCard& card) {
        card.body.get("pnlFace").setVisible(true);
        Widget& name = card.body.get("pnlName");
        // The layout's position is read before the name is moved, as it is where the name slides
        // to.
        const Vec2 place = name.getPosition();
        name.setPositionY(name.getContentSize().height / 2);
        name.runAction(act::moveTo(0.1, place));
        if (card.isRare()) celebrate(card);
        // Announced only now, so that the marquee does not give away a card that is still face
        // down.
        SougodModel::announce(card.goodsId);
    }

    void celebrate(const SougodGetTenCard& card) {
        // Quality 4 takes the first look, 5 the second, and 6 or more the third. Call this for
        // rare cards only: a lower quality gives a negative index, on which at() throws.
        const RareLook& look = kRareLooks.at(std::min(card.quality - kRareQuality, 2));
        Widget& tag = card.body.get("imgTag");
        // Hidden while the arriving effect plays in its place; showTag brings it back when that
        // ends.
        tag.setVisible(false);
        playEffect(look.cardEffect, {.parent = &card.body});
        // Runs after this method has returned. The references stay good because `look` lies in a
        // constant table and the tag belongs to a card that lasts as long as the popup.
        const auto showTag = [this, &look, &tag] {
            tag.setVisible(true);
            playEffect(kTagEffect,
                       {.parent = tag.getParent(), .animation = look.tagShines, .position = tag.getPosition()});
        };
        playEffect(kTagEffect, {.parent = tag.getParent(),
                                .onEnd = guard(showTag),
                                .animation = look.tagArrives,
                                .position = tag.getPosition()});
    }

    // With _skip, any finished card asks for the next batch and no introduction opens. Without it
    // a common card does nothing here, as the rest of its batch is already scheduled, and a rare
    // one hands over to its introduction.
    void finish(size_t index) {
        if (_skip) {
            revealBatch();
        } else if (_cards[index].isRare()) {
            viewMgr().showUI(pop_sougod_person, {.goodsId = _cards[index].goodsId, .isTenActon = true});
        }
        if (index + 1 == _cards.size()) allowClosing(true);
    }

    // Read once when the popup is made, so that all its cards follow the same course.
    const bool _skip = SougodModel::skipsEffects(SougodModel::getDrawTotal());
    std::vector<SougodGetTenCard> _cards;
    size_t _revealed = 0;  // The cards before it are turned, or about to be.
};

}  // namespace

VIEW_CLASS(pop_sougod_get_ten, PopSougodGetTen, {.desc = "十连搜神结果", .wtype = VC::POPUP})

}  // namespace cloudstep
