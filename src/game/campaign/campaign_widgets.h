// Small pieces that several of the campaign's windows draw with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "ui/components/effect_play.h"
#include "ui/lookup.h"

namespace cloudstep {

// The scale at which a picture of the design size covers the screen.
float coverScale();

// Stepping stones between two places of a map; they are faint on a way not yet taken.
void drawTrail(Node& map, Vec2 from, Vec2 to, bool walked);

// Fills a row with an icon and an amount for each goods.
void showPassRewards(Widget& row, const GoodsAmounts& goods);

// Shows the button while its system is visible. A press opens the window, which gates it, if the system is open.
void gateButton(Widget& button, std::string_view window);

// A window's pointing hand. While it shows, any touch on the catcher dismisses it and goes on to what lies beneath.
class SoftHand : public Owner {
public:
    static constexpr double kSeconds = 5;

    void setCatcher(Widget& catcher);
    // Nothing is shown while the guide's own layer is up.
    void show(Node& parent, Vec2 position);
    void remove();

private:
    Weak<Widget> _catcher;
    Weak<Node> _hand;
};

}  // namespace cloudstep
