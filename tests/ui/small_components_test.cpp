#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/render/image_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/skin/skin.h"
#include "platform/files.h"
#include "support/screen/screen.h"
#include "ui/components/batch_label.h"
#include "ui/components/bmpfont_text.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/war_fog.h"
#include "ui/icon_mgr.h"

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

    input.setText(std::string(16, 'x'));
    input.setIsCanClick(false);
    screen.type("bench/input", "改");
    EXPECT_EQ(input.getText(), "一二三四五");
    EXPECT_EQ(input.getShownText(), "一二三四五");
}

TEST_F(Components, BitmapTextReusesItsPooledGlyphs) {
    files().addSearchPath(files().dataDir());
    files().write("res/digits.png", encodePng(Bitmap(64, 32)));
    files().write("res/digits.json", R"({"texture":{"fileName":"digits.png"},"frames":[
        {"name":"d1.png","x":0,"y":0,"width":16,"height":20,"sourceX":1,"sourceY":2,"sourceWidth":20,"sourceHeight":30},
        {"name":"d2.png","x":20,"y":0,"width":20,"height":30}]})");
    auto& text = bench.add<BmpfontText>(BmpfontParams{"d", std::make_shared<SpritePool>(), 2, "res/digits.json", "12"});
    EXPECT_EQ(text.getContentSize(), Size(44, 30));
    EXPECT_EQ(images().frame("d1.png")->offset, Vec2(-1, 3));
    const Sprite* last = text.getSprites().back();
    text.setString("1");
    EXPECT_EQ(text.getSprites().at(0), last);
    EXPECT_EQ(text.getChildrenCount(), 1);
}

TEST_F(Components, AnExploredCellClearsItsFourCorners) {
    bench.add<ColorLayer>(Color::hex(0x3FA38A), Size(720, 1280));
    auto& fog = bench.add<WarFog>();
    fog.genFullMap({(7 - 1) * 10 + 5});
    std::vector<int> pictures;
    for (const int row : {8, 7, 6}) {
        for (const int col : {4, 5, 6}) pictures.push_back(*fog.pictureAt(row, col));
    }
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
    EXPECT_FALSE(large.pictureAt(2, 29));
    EXPECT_EQ(large.pictureAt(2, 30), 0);
}

TEST_F(Components, AnIconWithoutAnImageIsItsKindsDefault) {
    constexpr iconMgr::IconKind kind{"icon/test/", 1};
    images().addFrame("res/images/icon/test/5.png", wholeFrame(Texture::of(Bitmap(1, 1))));
    EXPECT_EQ(kind(5), "res/images/icon/test/5.png");
    EXPECT_EQ(kind(6), "res/images/icon/test/1.png");
    EXPECT_EQ(kind(), "res/images/icon/test/1.png");

    skin().addFile("test.skin", "res/images/icon/test/{id}.png 40x40 large/{id}.png\nlarge/7.png 💊");
    EXPECT_EQ(kind(7), "res/images/icon/test/7.png");
    EXPECT_EQ(kind(6), "res/images/icon/test/1.png");
}

}  // namespace
}  // namespace cloudstep
