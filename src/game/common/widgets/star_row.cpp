/*
 * Keeps a row of star images, adding some when it must grow and hiding the surplus when it
 * shrinks.
 */
#include "game/common/widgets/star_row.h"

#include "engine/widgets/image.h"
#include "platform/fault.h"

namespace cloudstep {

StarRow::StarRow(int most, float starSize) : _most(most), _starSize(starSize) {
    setStars(0);
}

std::unique_ptr<Node> StarRow::cloneSelf() const {
    return std::unique_ptr<Node>(new StarRow(*this));
}

void StarRow::setStars(int earned, int most) {
    const LayoutBatch batch(*this);
    // Three earned of five shows five, two of them dim; six earned of five shows all six.
    const int shown = std::max(earned, most);
    // One is always there, if hidden: an empty panel would take all the room there is.
    for (int number = getChildrenCount() + 1; number <= std::max(shown, 1); ++number) {
        auto& star = add<Image>();
        star.setName(fmt::format("imgStar{}", number));
        star.setContentSize({_starSize, _starSize});
    }
    int number = 0;
    for (Widget* star : getWidgets()) {
        star->setVisible(++number <= shown);
        // The cast holds only while each child is an Image, so nothing else may be added to this
        // row.
        static_cast<Image*>(star)->loadTexture(number <= earned ? "theme/star.png" : "theme/star_off.png");
    }
}

}  // namespace cloudstep
