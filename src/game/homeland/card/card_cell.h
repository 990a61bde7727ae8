// The face of one card, 115 by 166: its background, picture, frame and place in its set, or its back, or an empty
// place with a plus. The forge's windows lay cards out with it, and so do the reward popups for the card bag's goods.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/goods.h"

namespace cloudstep {

class UnitCardCell : public Widget {
public:
    static constexpr float width = 115;
    static constexpr float height = 166;
    // How long a turn from back to front takes.
    static constexpr double kFlipSeconds = 1;

    UnitCardCell();

    // Face up.
    void updateGoods(GoodsId goodsId);
    // "" clears it.
    void setAmount(const std::string& amount);
    void setAmount(Amount amount) { setAmount(std::to_string(amount)); }
    // A card shows no name; callers treat card and item cells alike.
    void showGoodsName(int /*fontSize*/) {}
    void setCardGray(bool gray);
    // An empty place.
    void goodsRemove();
    // Back up at once, or front up at once.
    void cover();
    void showCard();
    bool isFaceUp() const;
    // Turns from back to front about the upright axis.
    void cardFlip();
    // Ends a turn under way, face up.
    void stopFlip();
    // Runs at the end of a touch on the card; without one a touch does nothing.
    void setCardTouchHandler(Callback<> handler);

    GoodsId goodsId() const { return _goodsId; }
    // The panel that turns, on which effects play.
    Widget& cardPanel() const { return *_card; }

protected:
    Size measure(const Constraint& constraint) override;

private:
    template <class T = Widget>
    T& part(std::string_view name) const {
        return _body->get<T>(name);
    }

    Widget* _body = nullptr;
    Widget* _card = nullptr;
    GoodsId _goodsId;
    bool _gray = false;
    Callback<> _handler;
};

// What a card set makes, as a drawn disciple's card of its quality; a tap tells what it is.
class CardProduct : public Widget {
public:
    explicit CardProduct(GoodsId product);

protected:
    Size measure(const Constraint& constraint) override;
};

// A name under a card in the box and the catalogue: 95 wide, with a line of 18 for each five characters.
void fitCardName(Text& name);

// The image of a card's place in its set, or nothing for a loose card or a set that does not list it.
std::string cardIndexImage(GoodsId goodsId);

}  // namespace cloudstep
