/*
 * Drives small interface parts one at a time: a limited input, whole-number parsing, bitmap text,
 * map fog, icon lookup and the weather panel. A component goes on the screen's bench, is typed
 * into, tapped, left to wait or called directly, and its texts, pictures or rotations are read
 * back. The weather panel takes its data from MapWeather, whose fields a test changes before it
 * fires the update event or lets time pass.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/render/image_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/skin/skin.h"
#include "platform/files.h"
#include "runtime/server_time.h"
#include "support/screen/screen.h"
#include "ui/components/batch_label.h"
#include "ui/components/bmpfont_text.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/effect.h"
#include "ui/components/input_limit.h"
#include "ui/components/war_fog.h"
#include "ui/components/weather_map.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

struct Components : testing::Test {
    Screen screen;
    ViewBase& bench = screen.bench();
};

TEST_F(Components, AnInputCutsToItsLimitAndSaysSo) {
    layouts().define("form",
                     R"(<Panel><ChatInput name="input" at="center" limit="5" placeholder="请输入名字"/></Panel>)");
    Widget& root = bench.addChild(layouts().load("form"));
    root.setContentSize({720, 1280});
    auto& input = root.get<ChatInputTextView>("input");
    std::string reported;
    input.setCallback(bench.guard([&](const std::string& text) { reported = text; }));
    EXPECT_EQ(input.getShownText(), "请输入名字");

    screen.type("bench/input", "一二三四五六");
    screen.expectToast("输入内容不能大于5个字");
    EXPECT_EQ(reported, "一二三四五");
    EXPECT_EQ(input.getShownText(), reported);
    screen.shot("build/pictures/chat_input.png");

    // Neither this over-long setText nor the typing while clicks are off changes the text: a long
    // value set by code is refused whole, not cut to five as typed text is.
    input.setText(std::string(16, 'x'));
    input.setIsCanClick(false);
    screen.type("bench/input", "改");
    EXPECT_EQ(input.getText(), "一二三四五");
    EXPECT_EQ(input.getShownText(), "一二三四五");
}

// What a phone's digits keyboard lets into a field of digits besides them reads as no number, and so does a number too
// large for the field, however long, unless the field is held to its largest.
TEST(TypedWhole, ReadsOnlyDigitsAndRefusesOrHoldsThemToTheLargest) {
    constexpr std::int64_t most = 999999999;
    // read is what typedWhole gives and heldTo what typedWholeUpTo gives. They part only above the
    // limit: 1000000000 is one more than most, so the first gives nothing and the second
    // 999999999.
    struct Case {
        std::string_view typed;
        std::optional<std::int64_t> read;
        std::optional<std::int64_t> heldTo;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt},
        {"*", std::nullopt, std::nullopt},
        {"#5", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-3", std::nullopt, std::nullopt},
        {"12*", std::nullopt, std::nullopt},
        {" 7", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"０", std::nullopt, std::nullopt},
        {"0", 0, 0},
        {"007", 7, 7},
        {"999999999", most, most},
        {"1000000000", std::nullopt, most},
        {"99999999999999999999999", std::nullopt, most},
    };
    for (const auto& [typed, read, heldTo] : cases) {
        EXPECT_EQ(typedWhole(typed, most), read) << typed;
        EXPECT_EQ(typedWholeUpTo(typed, most), heldTo) << typed;
    }
    // These lie at the edge of 64 bits. The first is the largest signed value and the next is one
    // more. 18446744073709551616 is two to the power 64, which would wrap round to 0 in unchecked
    // 64-bit arithmetic. 922337203685477580 is the largest value without its last digit and still
    // has to be read in full.
    EXPECT_EQ(typedWhole("9223372036854775807", kMostWhole), kMostWhole);
    EXPECT_EQ(typedWhole("9223372036854775808", kMostWhole), std::nullopt);
    EXPECT_EQ(typedWhole("18446744073709551616", kMostWhole), std::nullopt);
    EXPECT_EQ(typedWholeUpTo("18446744073709551616", kMostWhole), kMostWhole);
    EXPECT_EQ(typedWhole("922337203685477580", kMostWhole), 922337203685477580);
    EXPECT_EQ(typedWholeUpTo("100", 99), 99);
    EXPECT_EQ(typedWhole("100", 99), std::nullopt);
}

TEST_F(Components, BitmapTextReusesItsPooledGlyphs) {
    files().addSearchPath(files().dataDir());
    files().write("res/digits.png", encodePng(Bitmap(64, 32)));
    files().write("res/digits.json", R"({"texture":{"fileName":"digits.png"},"frames":[
        {"name":"d1.png","x":0,"y":0,"width":16,"height":20,"sourceX":1,"sourceY":2,"sourceWidth":20,"sourceHeight":30},
        {"name":"d2.png","x":20,"y":0,"width":20,"height":30}]})");
    auto& text = bench.add<BmpfontText>(BmpfontParams{"d", std::make_shared<SpritePool>(), 2, "res/digits.json", "12"});
    // Each glyph takes its untrimmed 20 plus the spacing of 2, the last one too: 22 + 22 = 44.
    EXPECT_EQ(text.getContentSize(), Size(44, 30));
    // The stored 16 by 20 part starts at 1, 2 in a 20 by 30 glyph, so its middle is 9, 12 where
    // the glyph's is 10, 15. With y upwards that is an offset of -1, 3.
    EXPECT_EQ(images().frame("d1.png")->offset, Vec2(-1, 3));
    const Sprite* last = text.getSprites().back();
    text.setString("1");
    // The pool hands back the sprite it took in last, so the one glyph now shown reuses the sprite
    // that ended the old text.
    EXPECT_EQ(text.getSprites().at(0), last);
    EXPECT_EQ(text.getChildrenCount(), 1);
}

TEST_F(Components, AnExploredCellClearsItsFourCorners) {
    bench.add<ColorLayer>(Color::hex(0x3FA38A), Size(720, 1280));
    auto& fog = bench.add<WarFog>();
    // Cells are numbered row by row from 1, ten to a row, so row 7, column 5 is 65.
    fog.genFullMap({(7 - 1) * 10 + 5});
    std::vector<int> pictures;
    for (const int row : {8, 7, 6}) {
        for (const int col : {4, 5, 6}) pictures.push_back(*fog.pictureAt(row, col));
    }
    // A picture number adds up 1, 2, 4 and 8, one for each corner that touches the explored cell.
    // The cell itself has all four, 15; its side neighbours share two, such as 4 + 8 = 12, and its
    // diagonal ones a single corner.
    EXPECT_EQ(pictures, (std::vector{4, 12, 8, 5, 15, 10, 1, 3, 2}));
    EXPECT_EQ(fog.pixelToGrid(73, 92), (FogCell{1, 2}));

    auto& names = bench.add<BatchLabel>("", 24);
    names.removeLabel(names.addLabel("旧名"));
    names.setLabelPosition(names.addLabel("青云山"), 324, 598);
    EXPECT_EQ(names.addLabel("新"), 3);
    screen.shot("build/pictures/war_fog.png");

    auto& large = bench.add<WarFog>(WarFogParams{.gridCols = 40, .gridRows = 5, .mapWidth = 2880, .mapHeight = 500});
    large.genFullMap({}, FogCell{1, 40});
    large.clearFogByGrid(2, 29);
    // No picture and picture 0 are different answers: (2, 29) has none, while (2, 30) has one with
    // no corner cleared, although the cell beside it was cleared.
    EXPECT_FALSE(large.pictureAt(2, 29));
    EXPECT_EQ(large.pictureAt(2, 30), 0);
}

TEST_F(Components, AnIconWithoutAnImageIsItsKindsDefault) {
    constexpr iconMgr::IconKind kind{"icon/test/", 1};
    images().addFrame("res/images/icon/test/5.png", wholeFrame(Texture::of(Bitmap(1, 1))));
    EXPECT_EQ(kind(5), "res/images/icon/test/5.png");
    EXPECT_EQ(kind(6), "res/images/icon/test/1.png");
    EXPECT_EQ(kind(), "res/images/icon/test/1.png");

    // The pattern covers an icon only if its large picture exists: the second line draws
    // large/7.png, so 7 is found, and 6 still falls back.
    skin().addFile("test.skin", "res/images/icon/test/{id}.png 40x40 large/{id}.png\nlarge/7.png circle + 💊");
    EXPECT_EQ(kind(7), "res/images/icon/test/7.png");
    EXPECT_EQ(kind(6), "res/images/icon/test/1.png");
}

// Answers the panel from plain fields that a test sets. Weather types count from 1 in the names,
// so type 2 is 大雨, and a day of the map lasts 7200 real seconds.
class MapWeather : public WeatherSource {
public:
    WeatherRecord weather() const override { return record; }
    std::string seasonName() const override { return "春"; }
    std::string mapName() const override { return "青云山"; }
    bool isNight() const override { return false; }
    DayChange dayChange() const override { return change; }
    std::vector<std::string> weatherNames() const override { return {"小雨", "大雨"}; }
    std::string weatherAnimation(int type) const override { return type == 2 ? "rain" : ""; }
    double dayLength() const override { return 7200; }
    bool openMiniMap() override {
        ++miniMaps;
        return hasMiniMap;
    }

    WeatherRecord record;
    DayChange change{.seconds = 3725};
    int miniMaps = 0;
    bool hasMiniMap = false;
};

TEST_F(Components, TheWeatherPanelFollowsTheMapsDayAndItsWeather) {
    layouts().define("map", R"(<Panel><WeatherPanel at="top-right" margin="16"/></Panel>)");
    Widget& root = bench.addChild(layouts().load("map"));
    root.setContentSize({720, 1280});
    // Exactly one child is required, so an old effect left beside the new one gives an empty name.
    const auto effect = [&] {
        const auto& shown = widget(root, "pnlWeatherEffect").getChildren();
        return shown.size() == 1 ? std::string(dynamic_cast<Effect&>(*shown[0]).getAnimation()) : "";
    };
    {
        // With no source set, the panel shows clear weather. The inner scope ends this WeatherMap
        // before another takes over the same widgets.
        WeatherMap clear(root.get("pnlWeather"));
        EXPECT_EQ(text(root, "txtWeather").getString(), "晴天");
        EXPECT_EQ(effect(), "sun");
        screen.tap("bench/imgBg3");
        screen.expectToast("地图没开启");
    }

    MapWeather map;
    const std::int64_t now = serverTime().getTime();
    // Three whole days and 21600 seconds, a quarter of a day. The line turns 360 degrees a day
    // from -90 at midnight, so here it stands at 0.
    map.record = {.gameTime = 86400 * 3 + 21600, .dayHour = 12, .featuresList = {{1, now + 99}, {2, now + 5}}};
    setWeatherSource(map);
    WeatherMap weather(root.get("pnlWeather"));
    weather.update();
    EXPECT_EQ(text(root, "txtMap").getString(), "青云山");
    EXPECT_EQ(text(root, "txtSeason").getString() + text(root, "txtWeather").getString(), "春大雨");
    EXPECT_EQ(text(root, "txtTime").getString(), "01:02:05");
    EXPECT_FLOAT_EQ(widget(root, "imgRadoLine").getRotation(), 0);
    EXPECT_FLOAT_EQ(weather.dialRotation(), 90);
    EXPECT_EQ(effect(), "rain");
    screen.shot("build/pictures/weather_panel.png");

    // Half a real hour is a quarter of this map's day; the dial's first half turn takes the light half of it.
    screen.wait(1800);
    EXPECT_NEAR(widget(root, "imgRadoLine").getRotation(), 90, 0.5);
    EXPECT_NEAR(weather.dialRotation(), 180, 0.5);
    EXPECT_EQ(effect(), "sun");

    map.change = {.polar = PolarTime::Night};
    map.EVENT_UPDATE_WEATHER.fire(WeatherRecord{.gameTime = 0});
    weather.update();
    EXPECT_FLOAT_EQ(weather.dialRotation(), -90);
    EXPECT_EQ(text(root, "txtTime").getString(), "晚上");
    EXPECT_TRUE(widget(root, "imgNightBg").isVisible());
    EXPECT_FALSE(widget(root, "imgDayBg").isVisible());

    map.hasMiniMap = true;
    screen.tap("bench/imgBg3");
    EXPECT_EQ(map.miniMaps, 1);
    EXPECT_EQ(widget(root, "imgWeatherBg").getScale(), 1);

    weather.clearData();
    // Noon would turn the line to 90; after clearData the event is no longer heard, so it stays
    // near midnight's -90.
    map.EVENT_UPDATE_WEATHER.fire(WeatherRecord{.gameTime = 43200});
    EXPECT_NEAR(widget(root, "imgRadoLine").getRotation(), -90, 1);

    // The screen may go before the panel's owner does.
    map.record.featuresList = {{2, serverTime().getTime() + 5}};
    // This one is not given clearData, so it still listens when its widgets have gone. The wait of
    // six seconds runs past the end of its weather at five, which it must also take without them.
    const auto orphan = std::make_unique<WeatherMap>(root.get("pnlWeather"));
    root.removeFromParent();
    screen.step();
    map.EVENT_UPDATE_WEATHER.fire(WeatherRecord{});
    screen.wait(6);
}

}  // namespace
}  // namespace cloudstep
