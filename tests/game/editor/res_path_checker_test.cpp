/*
 * Fills the data directory with same-named images and files that name them, has the checker keep
 * one copy, then reads the disk back to see which paths were rewritten and which copies are gone.
 */
#include "game/editor/devtools/res_path_checker.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

TEST(ResPathChecker, DeletesACopyOnlyOnceEveryLayoutThatNamesItIsRewritten) {
    Services services;
    files().addSearchPath(files().dataDir());
    for (const char* image : {"a/x.png", "b/x.png", "c/x.png", "editor/b/x.png"}) files().write(image, "png");
    files().write("editor/one.xml", R"(<Image src="b/x.png"/><Image src="c/x.png"/>)");
    // lost.xml is listed here but never written, so its use of c/x.png cannot be rewritten; that
    // is why c/x.png survives below although one.xml no longer names it.
    files().write("res/db/resMapConfig.json",
                  R"({"csb": {"one.xml": ["b/x.png", "c/x.png"], "lost.xml": ["c/x.png"]}})");
    files().write("tools/ResScaner/imageConf.json", R"({"map": {"x.png": ["a/x.png", "b/x.png", "c/x.png"]}})");

    ResPathChecker checker({.editorRoot = "editor/"});
    checker.keep(checker.sameNames().at(0), "a/x.png");

    EXPECT_EQ(files().read("editor/one.xml"), R"(<Image src="a/x.png"/><Image src="a/x.png"/>)");
    EXPECT_TRUE(files().exists("a/x.png"));
    EXPECT_FALSE(files().exists("b/x.png"));
    EXPECT_FALSE(files().exists("editor/b/x.png"));
    EXPECT_TRUE(files().exists("c/x.png"));
    EXPECT_TRUE(checker.sameNames().empty());
}

}  // namespace
}  // namespace cloudstep
