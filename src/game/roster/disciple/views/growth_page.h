// What the pages of the disciple detail screen and their popups share.
#pragma once

#include <string>
#include <string_view>

#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/disciple/disciple_growth.h"
#include "game/roster/disciple/disciple_pages.h"
#include "ui/view.h"

namespace cloudstep {

// A page changes the bag many times a second, so the red dots rest while it is in sight.
class GrowthPage : public View<DisciplePageArgs> {
protected:
    const Item& disciple() const { return model<BagModel>().item(args().itemId); }
    const DiscipleData& data() const { return disciple().discipleData; }

    void active(bool show) override;
    void destroy() override;
};

// The flash over the whole screen that comes before a success popup.
inline constexpr int kSuccessFlash = 5168;
inline constexpr int kSuccessSound = 6033;

// "lblA" and 0 give "lblA1".
std::string numbered(std::string_view prefix, size_t index);
void showValues(ViewBase& view, std::string_view prefix, const ThreeValues& values);

// Fills a copy of the layout part "disciple/portrait".
void showPortrait(Widget& portrait, const Item& disciple, std::string_view nameLabel = "lblName");
// Plays "effect_1" once and then loops "effect_2".
void playAndLinger(int effectId, Node& parent);

// The three bonuses of that refine level; empty beyond the top.
void showRefineBonuses(ViewBase& view, std::string_view prefix, std::int64_t level);
// A realm's name and its two bonuses.
void showRealm(std::int64_t realmLv, Text& name, Text& first, Text& second);

// The arrow of a potential that rose or fell.
void showArrow(Image& arrow, bool rose);
// A change of a training: green and up, red and down, or for nothing, in the plain colour and without an arrow.
void showTrainingChange(Text& label, Image& arrow, std::int64_t change, Color risen, Color fallen);
// "+3", or the bare number for anything else.
std::string changeText(std::int64_t change);
// Fills the layout part "disciple/bill".
void showBill(ViewBase& view, const TrainingBill& bill);

}  // namespace cloudstep
