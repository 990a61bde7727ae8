#include <gtest/gtest.h>

#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "game/challenges/lilian/lilian_rules.h"
#include "support/screen/screen.h"

namespace cloudstep {
namespace {

// The row is 688 wide on a layout 720 wide, and its balance pictures 680 wide in its middle.
constexpr float kRowWidth = 688;
constexpr float kPictureWidth = 680;

bool isRed(Pixel pixel) {
    return pixel.r > 200 && pixel.b < 60;
}

bool isBlue(Pixel pixel) {
    return pixel.b > 200 && pixel.r < 60;
}

// Where the right camp's ground begins, on the picture's middle line, in points from its left end.
float cutOf(Screen& screen, ViewBase& bench, std::string_view picture) {
    auto& holder = bench.add<Node>();
    holder.setPosition({20, 400});
    auto& left = holder.add<ColorLayer>(Color{0, 0, 255, 255}, Size{kPictureWidth, 300});
    auto& mask = holder.add<MaskNode>(debateBalanceImage(picture));
    mask.setAnchorPoint({0, 0});
    mask.add<ColorLayer>(Color{255, 0, 0, 255}, mask.getContentSize());
    screen.step();
    const Bitmap shot = screen.picture();
    holder.removeFromParent();
    EXPECT_EQ(mask.getContentSize().width, left.getContentSize().width);

    const Vec2 middle = left.convertToWorldSpace({0, 150});
    const int row = static_cast<int>(static_cast<float>(shot.height) * (1 - middle.y / 1280));
    int first = -1;
    int cut = -1;
    int end = -1;
    for (int x = 0; x < shot.width; ++x) {
        const Pixel pixel = shot.at(x, row);
        if (first < 0 && isBlue(pixel)) first = x;
        if (cut < 0 && isRed(pixel)) cut = x;
        if (isRed(pixel)) end = x + 1;
    }
    if (first < 0 || cut < 0) return -1;
    return static_cast<float>(cut - first) * kPictureWidth / static_cast<float>(end - first);
}

TEST(TrialsHubBalance, TheRightCampsGroundIsCutWhereTheCentreIconStandsForTheShares) {
    Screen screen;
    ViewBase& bench = screen.bench();
    const struct {
        std::optional<int> camp;
        int left;
    } cases[] = {{std::nullopt, 20}, {1, 30}, {2, 44}, {1, 45}, {2, 55}, {1, 56}, {2, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left share " << c.left);
        const DebateBalance balance = debateBalance(c.camp, c.left);
        const float icon = balance.iconX * kRowWidth / 720 - (kRowWidth - kPictureWidth) / 2;
        EXPECT_NEAR(cutOf(screen, bench, balance.right), icon, 12);
        // The left side's picture, turned end over end, leaves the same divide within the icon's reach.
        EXPECT_NEAR(kPictureWidth - cutOf(screen, bench, balance.left), icon, 36);
    }
}

}  // namespace
}  // namespace cloudstep
