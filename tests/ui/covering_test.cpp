/*
 * Lays a single drawing over a window that holds four texts and asks coveringFault whether it
 * hides them. The answer is empty while the window can still be seen, and otherwise a message that
 * names the drawing. Size, opacity, kind of node and drawing order are changed one at a time to
 * find where the answer turns.
 */
#include "support/screen/covering.h"

#include <gmock/gmock.h>

#include "engine/scene/color_layer.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/screen/screen.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::Optional;

struct Covering : testing::Test {
    Covering() {
        for (int row = 0; row < 4; ++row) {
            Text& text = bench.add<Text>("道盟动态", 28, Color::black);
            // Rows stand at one to four fifths of the height, so a cover of half the height lies
            // over two of them and leaves two clear.
            text.setPosition(window.center().x, window.y + window.height * (row + 1) / 5);
        }
    }
    ColorLayer& cover(Node& parent, Size size, int zOrder = 0) {
        ColorLayer& layer = parent.add<ColorLayer>(Color::white, size);
        layer.setName("clouds");
        layer.setAnchorPoint({0, 0});
        // A position counts from the parent, so the parent's own place is taken off and the cover
        // starts at the window's corner under whichever parent it is given.
        layer.setPosition(window.origin() - parent.getWorldBox().origin());
        layer.setLocalZOrder(zOrder);
        return layer;
    }
    std::optional<std::string> look() {
        return coveringFault({&bench}, [this] { screen.picture(); });
    }

    Screen screen;
    ViewBase& bench = screen.bench();
    const Rect window = display().gameWindow();
};

TEST_F(Covering, FindsOneDrawingThatLiesOverTheWindowAndItsTexts) {
    EXPECT_EQ(look(), std::nullopt);
    ColorLayer& clouds = cover(stage(), window.size());
    EXPECT_THAT(look(), Optional(HasSubstr("clouds")));
    // Half parted, or as a dark mask behind a panel, they let the window be seen.
    clouds.setContentSize({window.width, window.height / 2});
    EXPECT_EQ(look(), std::nullopt);
    clouds.setContentSize(window.size());
    clouds.setOpacity(0xD0);
    EXPECT_EQ(look(), std::nullopt);
}

TEST_F(Covering, APictureHidesWhatIsBeneathUntilItFades) {
    Image& clouds = stage().add<Image>("theme/cloud.png");
    clouds.setName("clouds");
    clouds.setContentSize(window.size());
    clouds.setPosition(window.center());
    screen.step();
    EXPECT_THAT(look(), Optional(HasSubstr("clouds")));
    // 0xD0 is 208 of 255, which parts a plain layer enough to pass, yet a picture that strong
    // still counts as hiding. It passes at 150.
    clouds.setOpacity(0xD0);
    EXPECT_THAT(look(), Optional(HasSubstr("clouds")));
    clouds.setOpacity(150);
    EXPECT_EQ(look(), std::nullopt);
}

TEST_F(Covering, LeavesABackdropBeneathTheTexts) {
    cover(bench, window.size(), -1);
    EXPECT_EQ(look(), std::nullopt);
}

}  // namespace
}  // namespace cloudstep
