// The three face-down cards after a won fight: the player picks one, which shows the drop the server granted. The
// modes that end in it queue their window behind the victory window, and it hands back to the battle as it goes.
//
//     class PopArgueAward : public CardFlip { void showAwards(int card) override { turn(card, won, ...); } };
#pragma once

#include "game/base/goods.h"
#include "ui/view.h"

namespace cloudstep {

class CardFlip : public View<> {
protected:
    static constexpr int kCards = 3;

    void initWidget() override;
    void initEventFunc() override;
    void destroy() override;

    // Turns the picked card.
    virtual void showAwards(int card) = 0;
    // Shows the goods on that card, with its face up image.
    void turn(int card, const GoodsAmount& goods, std::string_view face, bool fadeIn = false);
    int picked() const { return _picked; }

private:
    void pick(int card);

    int _picked = 0;
};

}  // namespace cloudstep
