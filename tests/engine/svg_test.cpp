/*
 * Draws short SVG texts with drawSvg and judges the pixels by covered area, sampled colours, the
 * text of a Fault and the time taken. Most tests go through drawn(), which maps one unit to one
 * pixel, so expected values can be worked out by hand from the markup. Work that might not end is
 * run on another thread by faultWithin(), which ends the whole process when the limit passes. The
 * store given to keepSvgDrawingsIn() outlives a call to drawSvg, so the test that sets it must
 * clear it again before its own store goes.
 */
#include "engine/vector/svg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>

#include "platform/fault.h"

namespace cloudstep {
namespace {

Bitmap drawn(std::string_view elements) {
    return drawSvg(elements, {0, 0, 100, 100}, {100, 100});
}

// Sums alpha as a share of a pixel, so an edge pixel half covered counts 0.5, and so does a full
// pixel at half opacity. Colour plays no part.
double coveredArea(const Bitmap& picture) {
    double area = 0;
    for (const Pixel pixel : picture.pixels) area += pixel.a / 255.0;
    return area;
}

TEST(Svg, ShapesCoverTheirTrueArea) {
    // The rounded square is 1600 less its four corners of 100, plus a circle of radius 10. The
    // half-transparent triangle of 50 grows fourfold to 200 and counts as 100. The stroked square
    // is 50² - 30² = 1600, the stroked circle π(32² - 28²). The bent line is two bars of 500 less
    // a shared 25, plus two half-circle caps and a quarter-circle join. The dashed line shows four
    // dashes of 15 by 4. The two nested squares differ in the fill rule alone: both turn the same
    // way, so only evenodd leaves a hole.
    const std::pair<const char*, double> cases[] = {
        {R"(<rect x="10.25" y="10.5" width="20.5" height="10"/>)", 205},
        {R"(<rect x="-50" y="-50" width="500" height="500"/>)", 10000},
        {R"(<rect width="40" height="40" rx="10"/>)", 1200 + kPi * 100},
        {R"(<circle cx="0" cy="100" r="40"/>)", kPi * 400},
        {R"(<path d="M-100 0L200 30V0Z"/>)", 1500},
        {R"(<path d="M20 50a30 30 0 1130 30V50z"/>)", kPi * 900 * 3 / 4},
        {R"(<path d="M0 50Q25 0 50 50T100 50"/>)", 2 * 50 * 25 * 2 / 3.0},
        {R"(<path d="M0 0h40v40H0zm10 10h20v20H10z"/>)", 1600},
        {R"(<path d="M0 0h40v40H0zm10 10h20v20H10z" fill-rule="evenodd"/>)", 1200},
        {R"x(<g opacity=".5" transform="rotate(45 50 50) scale(2)"><polygon points="20,20 30,20 30,30"/></g>)x", 100},
        {R"(<rect x="20" y="20" width="40" height="40" fill="none" stroke="#000" stroke-width="10"/>)", 1600},
        {R"(<circle cx="50" cy="50" r="30" fill="none" stroke="#000" stroke-width="4"/>)", kPi * 240},
        {R"(<path d="M20 20H70V70" fill="none" stroke="#000" stroke-width="10" stroke-linejoin="round"
                  stroke-linecap="round"/>)",
         975 + kPi * 25 * 1.25},
        {R"(<line y1="50" x2="100" y2="50" stroke="#000" stroke-width="4" stroke-dasharray="15 10"/>)", 240},
        {R"(<defs><rect width="9" height="9"/></defs><path d=""/><circle r="0"/><path d="M0 0L1e30 1e30"/>)", 0}};
    // The extra 1 leaves room for rounding where the expected area is 0; the full picture of 10000
    // may be off by about 68.
    for (const auto& [elements, area] : cases)
        EXPECT_NEAR(coveredArea(drawn(elements)), area, area / 150 + 1) << elements;
}

TEST(Svg, GradientsFollowTheBoxOfTheirShape) {
    // The first stop has no offset and is expected to count as 0.
    const std::string stops = R"(<stop stop-color="#F00"/><stop offset="100%" stop-color="#00F"/>)";
    const Bitmap picture = drawn(R"(<linearGradient id="l">)" + stops + R"(</linearGradient><radialGradient id="r">)" +
                                 stops + R"x(</radialGradient><rect x="50" width="50" height="10" fill="url(#l)"/>
                                 <rect y="60" width="100" height="40" fill="url(#r)"/>)x");
    // The box of this rectangle starts at x = 50, so its left edge is pure red and x = 75 is
    // halfway, with blue near 128. A gradient laid over the whole picture would be half blue at 50
    // already.
    EXPECT_NEAR(picture.at(50, 5).r, 255, 4);
    EXPECT_NEAR(picture.at(75, 5).b, 128, 4);
    // The box is 100 by 40 around (50, 80), so the radial gradient is an ellipse with radii 50 and
    // 20. Both points lie halfway out, 25 across and 10 down, and must show the same mixture.
    EXPECT_NEAR(picture.at(75, 80).b, 128, 8);
    EXPECT_NEAR(picture.at(50, 90).b, 128, 8);
}

TEST(Svg, WhatCannotBeReadIsAFault) {
    // A single unreadable part refuses the whole picture. This differs from the empty path and the
    // circle of radius 0 in the area test, which can be read and merely cover nothing.
    for (const char* elements :
         {R"(<path d="M0 0L5"/>)", R"(<path d="5 5"/>)", R"(<path d="M0 0Z4"/>)", R"(<circle r="5" fill="mauve"/>)",
          R"x(<circle r="5" fill="url(#gone)"/>)x", R"x(<g transform="spin(3)"/>)x"}) {
        EXPECT_THROW(drawn(elements), Fault) << elements;
    }
}

// A drawing that ran on would hold the test for ever: past the limit the test fails at once.
std::string faultWithin(std::chrono::seconds limit, std::string_view elements, PixelSize size = {100, 100}) {
    // The policy has to be launch::async: a deferred task would start only at get(), and the wait
    // would measure nothing. Capturing by reference holds because this function does not return
    // while the task runs.
    auto drawing = std::async(std::launch::async, [&] {
        try {
            drawSvg(elements, {0, 0, 100, 100}, size);
            return std::string("no fault");
        } catch (const Fault& fault) {
            return std::string(fault.what());
        }
    });
    if (drawing.wait_for(limit) == std::future_status::ready) return drawing.get();
    ADD_FAILURE() << "still drawing after " << limit.count() << " s: " << elements.substr(0, 200);
    // A future from std::async waits for its task when destroyed, so returning or throwing here
    // would hang on the endless drawing. _Exit runs no destructors.
    std::_Exit(EXIT_FAILURE);
}

TEST(Svg, APictureThatAsksForEndlessWorkIsRefusedInShortTime) {
    // No single path here is large; the thousand together must pass the limit on outlines, which
    // shows that it is counted over the picture.
    const std::string thousandPaths = [] {
        std::string paths;
        for (int i = 0; i < 1000; ++i)
            paths += R"(<path d="M0 0Q50 1e6 100 0Q50 1e6 0 0Q50 1e6 100 0" stroke="#000"/>)";
        return paths;
    }();
    std::string deepGroups;
    for (int i = 0; i < 500; ++i) deepGroups += "<g>";
    deepGroups += R"(<rect width="5" height="5"/>)";
    for (int i = 0; i < 500; ++i) deepGroups += "</g>";
    // The second text must occur in what faultWithin() returns, and "no fault" is its answer for a
    // picture that drew. A line of 1e9 with dashes "1 1" would need 500 million of them. 1e39 is
    // beyond the range of a float. The dash of 1e-30 and the ordinary dashed circle must still
    // draw, so that the limits do not refuse too much.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<line x2="1e9" stroke="#000" stroke-dasharray="1 1"/>)", "dashes would number more than"},
        {R"(<path d="M0 0H1e9V1e9" fill="none" stroke="#000" stroke-dasharray="5,3,2"/>)", "more than"},
        {R"(<line x2="100" stroke="#000" stroke-dasharray="1 -1"/>)", "not finite and positive"},
        {R"(<line x2="100" stroke="#000" stroke-dasharray="1 nan"/>)", "not finite and positive"},
        {R"(<line x2="100" stroke="#000" stroke-dasharray="1e39"/>)", "not finite and positive"},
        {R"(<line x2="100" stroke="#000" stroke-dasharray="0 0"/>)", "not finite and positive"},
        {R"(<line x2="100" stroke="#000" stroke-dasharray="1e-30"/>)", "no fault"},
        {thousandPaths, "outlines have more than"},
        {deepGroups, "nested more than"},
        {R"(<circle r="40" stroke="#000" stroke-width="9" stroke-dasharray="4 2"/>)", "no fault"}};
    for (const auto& [elements, complaint] : cases) {
        EXPECT_NE(faultWithin(std::chrono::seconds(10), elements).find(complaint), std::string::npos)
            << elements.substr(0, 200);
    }
    // The markup is harmless; the picture size of some 67 million pixels is what must be refused.
    EXPECT_NE(faultWithin(std::chrono::seconds(10), "<rect width='9' height='9'/>", {8192, 8192}).find("out of range"),
              std::string::npos);
}

// Keeps what it is given, and counts what it hands back.
class RecordedSvgDrawings : public SvgDrawings {
public:
    std::optional<Bitmap> find(std::string_view key) override {
        const auto found = kept.find(key);
        if (found == kept.end()) return std::nullopt;
        ++handedBack;
        return found->second;
    }
    // emplace leaves an entry alone when its key is there already.
    void keep(std::string_view key, const Bitmap& drawing) override { kept.emplace(key, drawing); }

    // The transparent comparison lets find() look up a string_view without building a string.
    std::map<std::string, Bitmap, std::less<>> kept;
    int handedBack = 0;
};

TEST(Svg, AKeptDrawingIsHandedBackOnlyForTheSameElementsAtTheSameSizes) {
    RecordedSvgDrawings drawings;
    // The store is a local of this test, so the pointer must be taken back with nullptr before the
    // test ends.
    keepSvgDrawingsIn(&drawings);
    const char* circle = R"(<circle cx="50" cy="50" r="30" fill="#c84"/>)";
    const Bitmap first = drawn(circle);
    EXPECT_TRUE(drawn(circle).pixels == first.pixels);
    EXPECT_EQ(drawings.handedBack, 1);
    // Each of these is drawn anew, and gives pixels of its own.
    const Bitmap others[] = {drawn(R"(<circle cx="50" cy="50" r="30" fill="#c85"/>)"),
                             drawSvg(circle, {0, 0, 100, 100}, {100, 99}), drawSvg(circle, {0, 0, 100, 99}, {100, 100}),
                             drawSvg(circle, {1, 0, 100, 100}, {100, 100})};
    keepSvgDrawingsIn(nullptr);
    EXPECT_EQ(drawings.handedBack, 1);
    // The first circle and the four others; the repeat added nothing.
    EXPECT_EQ(drawings.kept.size(), 5U);
    for (const Bitmap& other : others) EXPECT_TRUE(other.pixels != first.pixels);
    // With the store gone this is drawn anew, and must equal what was kept.
    EXPECT_TRUE(drawn(circle).pixels == first.pixels);
}

}  // namespace
}  // namespace cloudstep
