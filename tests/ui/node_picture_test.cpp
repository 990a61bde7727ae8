/*
 * Checks the way from a link to a code on disk: a text is encoded into modules, modules are drawn
 * into a bitmap, and a node tree is saved as a PNG. Saving only asks for the picture. The file and
 * the call with its path come in the next screen step, so the tests look at the result before and
 * after stepping.
 */
#include <gtest/gtest.h>

#include "engine/scene/color_layer.h"
#include "engine/widgets/qr_code.h"
#include "platform/files.h"
#include "support/screen/screen.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

struct NodePicture : testing::Test {
    Screen screen;
    ViewBase& bench = screen.bench();
};

TEST(QrCode, ALinkBecomesAFramedCodeAndNothingEncodesToNothing) {
    const QrModules modules = encodeQr("https://cloudstep.example/share?from=game");
    ASSERT_FALSE(modules.empty());
    // A code is 17 modules wide plus 4 for each version, so 21 is the smallest.
    EXPECT_EQ((modules.width - 17) % 4, 0);
    // The finder pattern's dark ring and light ring at the top left.
    EXPECT_TRUE(modules.at(0, 0) && modules.at(6, 0) && modules.at(0, 6) && modules.at(6, 6));
    EXPECT_FALSE(modules.at(1, 1) || modules.at(5, 5));
    EXPECT_TRUE(modules.at(3, 3));

    const Bitmap picture = drawQr(modules, 165);
    ASSERT_EQ(picture.width, 165);
    ASSERT_EQ(picture.height, 165);
    // The quiet border is light, the first module dark.
    EXPECT_EQ(picture.at(2, 2), kWhite);
    EXPECT_EQ(picture.at(162, 162), kWhite);
    const int across = modules.width + 8;
    // Four light modules lie on each side, hence the 8 above. The division rounds up to the first
    // pixel wholly inside the first dark module: for 29 modules, across is 37 and 660 / 37 gives
    // 18.
    const int first = (4 * 165 + across - 1) / across;
    EXPECT_EQ(picture.at(first + 1, first + 1), kBlack);

    EXPECT_TRUE(encodeQr("").empty());
    EXPECT_TRUE(drawQr({}, 165).empty());
    // The largest code holds 2953 bytes, so this text fits in none.
    EXPECT_TRUE(encodeQr(std::string(8000, 'x')).empty());
}

TEST_F(NodePicture, ATreeIsSavedAsItsOwnPictureAndTheCallComesInTheNextStep) {
    auto& root = bench.add<ColorLayer>(Color{0, 0, 255, 255}, Size{200, 100});
    root.setPosition({300, 400});
    auto& code = root.add<QrCode>("https://cloudstep.example/", 60.F);
    // Counted from the lower left, the code takes 20 to 80 of the root's height of 100. In the
    // picture, whose rows run from the top, it therefore starts at row 20.
    code.setPosition({120, 20});
    root.add<ColorLayer>(Color::clear, Size{10, 10});

    std::string saved = "none";
    saveNodePicture(root, {200, 100}, "ShareScreen1.png", bench.guard([&](const std::string& path) { saved = path; }));
    EXPECT_EQ(saved, "none");
    screen.step();
    ASSERT_EQ(saved, files().dataDir() + "ShareScreen1.png");
    const Bitmap picture = decodeImage(*files().read(saved));
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 100);
    EXPECT_EQ(picture.at(5, 5), (Pixel{0, 0, 255, 255}));
    // The code's quiet border, from the top of the picture down.
    EXPECT_EQ(picture.at(122, 100 - 20 - 60 + 2), kWhite);

    std::string qrPath;
    code.saveToFile("QR.png", bench.guard([&](const std::string& path) { qrPath = path; }));
    screen.step();
    EXPECT_EQ(qrPath, files().dataDir() + "QR.png");
    EXPECT_EQ(decodeImage(*files().read(qrPath)).width, 60);
    // Removed so that the last check, that a blank code writes no file, doesn't find this one.
    files().remove("QR.png");

    // With nothing to encode, the code saves nothing and says so.
    auto& blank = root.add<QrCode>("", 60.F);
    // A value other than the empty path, to tell a call that reports failure from no call at all.
    qrPath = "none";
    blank.saveToFile("QR.png", bench.guard([&](const std::string& path) { qrPath = path; }));
    screen.step();
    EXPECT_EQ(qrPath, "");
    EXPECT_FALSE(files().read(files().dataDir() + "QR.png"));
}

TEST_F(NodePicture, ARootThatGoesTakesItsCallWithIt) {
    auto& root = bench.add<ColorLayer>(Color::white, Size{20, 20});
    bool called = false;
    saveNodePicture(root, {20, 20}, "gone.png", bench.guard([&] { called = true; }));
    // The call is guarded by the bench, which lives on, so it is the root's going that drops it.
    root.removeFromParent();
    screen.step();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace cloudstep
