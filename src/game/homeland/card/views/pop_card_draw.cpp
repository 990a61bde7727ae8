// The cards of a draw: one waits at the centre and turns, or five fly out to their places and turn together; a
// close request during the show puts every card face up at once, the next one closes.
#include <set>

#include "engine/scene/action.h"
#include "game/base/guide.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_reddots.h"
#include "game/homeland/card/card_windows.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr double kUnit = 0.5;
constexpr int kCardDrawGlowEffect = 5358;
constexpr int kCardDrawShineEffect = 5359;
constexpr int kShowTag = 7302;

class PopCardDraw : public View<CardDrawArgs> {
    void initWidget() override {
        Widget& panel = widget("pnlCard");
        const Size size = panel.getContentSize();
        for (const GoodsAmount& drawn : args().goodsList) {
            auto& card = panel.add<UnitCardCell>();
            card.setName("card");
            card.setAnchorPoint(anchor::center);
            card.setPosition({size.width / 2, size.height / 2});
            card.updateGoods(drawn.goodsId);
            card.cover();
            _cards.emplace_back(card);
        }
        widget("txtTip").setVisible(false);
        widget("btnClose").setVisible(false);
        _animating = true;
        // The tap that asked for the draw may come twice: the second does not cut the show short.
        _openLock.hold();
        viewMgr().updateData(sys_card_main, CardDrawing{true});
        // The cards drawn may complete a set.
        cardComposeRd();
        play();
    }

    void destroy() override { guide().checkHasGuide(); }

    void initEventFunc() override {
        onClick("pnlMask", [this] { closeRequest(); });
        onClick("btnClose", [this] { closeRequest(); });
    }

    // Where card i of n comes to rest.
    Vec2 placeOf(size_t index) {
        const Size size = widget("pnlCard").getContentSize();
        const float count = static_cast<float>(_cards.size());
        return {size.width * (static_cast<float>(index) + 0.5F) / count, size.height / 2};
    }

    void play() {
        const size_t count = _cards.size();
        for (size_t i = 0; i < count; ++i) {
            UnitCardCell* card = _cards[i].get();
            if (!card) continue;
            // The glow stands behind the card, which it would otherwise wash out.
            playEffect(kCardDrawGlowEffect, {.parent = card, .loop = true}).setLocalZOrder(-1);
            if (count == 1) {
                card->runAction(act::sequence(act::delay(kUnit), act::call(guard([this, i] { turn(i); }))), kShowTag);
                continue;
            }
            // Each card flies out in turn, and all of them turn together once the last has landed.
            card->setScale(0);
            const double wait = kUnit * static_cast<double>(i);
            const double after = kUnit * static_cast<double>(count - 1 - i);
            card->runAction(
                act::sequence(act::delay(wait), act::spawn(act::scaleTo(kUnit, 1), act::moveTo(kUnit, placeOf(i))),
                              act::delay(after), act::call(guard([this, i] { turn(i); }))),
                kShowTag);
        }
    }

    void turn(size_t index) {
        UnitCardCell* card = _cards[index].get();
        if (!card) return;
        card->cardFlip();
        card->runAction(
            act::sequence(act::delay(UnitCardCell::kFlipSeconds), act::call(guard([this, index] { shine(index); }))),
            kShowTag);
    }

    void shine(size_t index) {
        UnitCardCell* card = _cards[index].get();
        if (!card) return;
        // It bursts once, then keeps shining.
        Effect& effect =
            playEffect(kCardDrawShineEffect, {.parent = &card->cardPanel(),
                                              .onEnd = guard([this, index] {
                                                  UnitCardCell* shown = _cards[index].get();
                                                  if (!shown || !_bursting.erase(index)) return;
                                                  if (auto* glow = shown->cardPanel().find<Effect>("shine"))
                                                      glow->play("effect_2", true);
                                              }),
                                              .animation = "effect_1",
                                              .autoRemove = false});
        effect.setName("shine");
        _bursting.insert(index);
        if (index + 1 == _cards.size() || _cards.size() == 1) settle();
    }

    void settle() {
        _animating = false;
        widget("txtTip").setVisible(true);
        widget("btnClose").setVisible(true);
    }

    void closeRequest() {
        if (_openLock.held()) return;
        if (!_animating) {
            viewMgr().updateData(sys_card_main, CardDrawing{false});
            close();
            return;
        }
        // The show ends at once: every card at its place, face up, shining.
        for (size_t i = 0; i < _cards.size(); ++i) {
            UnitCardCell* card = _cards[i].get();
            if (!card) continue;
            card->stopActionByTag(kShowTag);
            card->stopFlip();
            card->setScale(1);
            card->setPosition(placeOf(i));
            if (!card->cardPanel().find<Effect>("shine")) shine(i);
        }
        settle();
    }

    std::vector<Weak<UnitCardCell>> _cards;
    std::set<size_t> _bursting;
    PressLock _openLock{*this, "openLock", 0.4};
    bool _animating = false;
};

}  // namespace

VIEW_CLASS(pop_card_draw, PopCardDraw, {.desc = "炼卡结果", .wtype = VC::POPUP})

}  // namespace cloudstep
