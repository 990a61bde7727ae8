// The trial hall: ten rows of the same summit, whose names stand one character a line; the first leads to the
// ranking path.
#include "engine/widgets/text.h"
#include "game/challenges/experience/experience_windows.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kExperienceRows = 10;
// The width of the name's text box, narrow enough to hold one character a line. Its height is four
// times this, one step for each of the name's four characters, so a longer name needs a larger
// factor.
constexpr float kColumn = 30;
constexpr float kPressed = 1.2F;

class SysExperience : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem"), .interval = 12},
                     [this](TableViewCell& row, const int& number, int) { fillRow(row, number); });
        // The list's data is just the numbers 1 to 10; fillRow uses the number to tell the first
        // row from the rest.
        std::vector<int> numbers;
        for (int number = 1; number <= kExperienceRows; ++number) numbers.push_back(number);
        _rows.set(numbers);
    }

    void fillRow(TableViewCell& row, int number) {
        Text& name = row.text("txtName");
        const std::string text = "华山之巅";
        name.setString(text);
        name.setContentSize({kColumn, kColumn * 4});
        // Held weakly because the touch handler may run after the panel has gone; it's looked up
        // again at each touch.
        Weak<Widget> desc = row.widget("pnlDes");
        row.widget("pnlTouch")
            .onTouch(guard([this, desc, number](const TouchEvent& touch) {
                         // The panel grows when a touch begins, and any later event of that touch
                         // sets it back to 1, so a cancelled touch doesn't leave it enlarged.
                         if (Widget* grown = desc.get()) grown->setScale(touch.began() ? kPressed : 1);
                         if (touch.ended() && number == 1) viewMgr().showUI(sys_experience_qualify);
                     }),
                     false);
    }

    ListOf<int> _rows;
};

}  // namespace

VIEW_CLASS(sys_experience, SysExperience, {.desc = "历练大厅", .wtype = VC::SYSTEM})

}  // namespace cloudstep
