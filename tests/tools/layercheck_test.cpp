/*
 * Runs the layercheck program as a separate process on a small source tree, then reads its exit
 * code and what it wrote to stderr. The fixture writes the tree anew for each test, and check()
 * writes the layers file and starts the tool. Tests change files between two checks to see what a
 * kept stamp does to the second.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace cloudstep {
namespace {

namespace fs = std::filesystem;

// A small game in a folder of its own: a shop below the duel, whose windows the duel must not include.
class LayerCheck : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once out of each other's folders. A
        // folder left under the same id is cleared first.
        _root = fs::temp_directory_path() / ("layercheck-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        write("base/ids.h", "struct Id {};\n");
        write("common/views/cell_part.h", "struct CellPart {};\n");
        write("low/shop/views/shop_cell.h", "struct ShopCell {};\n");
        write("low/shop/token_popup.h", "class TokenPopup : public View<> {};\n");
        // This class names no View<> itself: it is a window only through its base in another
        // header, which the case of pop_sale.cpp relies on.
        write("low/shop/sale_popup.h",
              "#include \"game/low/shop/token_popup.h\"\nclass SalePopup : public TokenPopup {};\n");
        write("low/shop/shop_model.h", "// class Old : public View<> {};\nstruct ShopModel {};\n");
        write("high/duel/views/duel_parts.h", "struct DuelParts {};\n");
        write("high/duel/views/pop_duel_buy.cpp",
              "#include \"game/base/ids.h\"\n"
              "#include \"game/common/views/cell_part.h\"\n"
              "#include \"game/high/duel/views/duel_parts.h\"\n"
              "#include \"game/low/shop/shop_model.h\"\n"
              "#include \"game/low/shop/token_popup.h\"\n");
        write("high/duel/duel_rows.cpp", "#include \"game/low/shop/views/shop_cell.h\"\n");
        write("high/explore/views/pop_sale.cpp", "#include \"game/low/shop/sale_popup.h\"\n");
    }
    void TearDown() override { fs::remove_all(_root); }

    // Replaces a file that exists. The stream is a temporary, so the text is flushed and the file
    // closed before the tool can read it.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((_root / file).parent_path());
        std::ofstream(_root / file) << text;
    }

    // The exit code, and what was said. With a stamp, the facts of the files are kept beside it for the next check.
    std::pair<int, std::string> check(const std::string& allowances = {}, const std::string& stamp = {}) {
        // Written anew at each call, so allowances last for one check only.
        write("layers.txt", allowances + "base\ncommon\nlow/shop\n*\n");
        // Looks for the tool beside the running test binary, so the working directory does not
        // matter but both must be built into one folder.
        const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "layercheck";
        const fs::path said = _root / "said.txt";
        const std::string command = tool.string() + " " + _root.string() + " " + (_root / "layers.txt").string() +
                                    (stamp.empty() ? "" : " " + (_root / stamp).string()) + " 2>" + said.string();
        const int status = std::system(command.c_str());
        std::ifstream in(said);
        // std::system gives a wait status, not the exit code: an exit with 1 comes back as 256 on
        // Linux, from which the macro takes the 1.
        return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
    }

    fs::path _root;
};

TEST_F(LayerCheck, AFeatureThatIncludesAnotherFeaturesWindowFailsWithItsLineUnlessTheLayersFileAllowsIt) {
    const auto [code, said] = check();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("high/duel/views/pop_duel_buy.cpp:5: error: includes \"game/low/shop/token_popup.h\""),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("high/duel/duel_rows.cpp:1: error: includes \"game/low/shop/views/shop_cell.h\""),
              std::string::npos)
        << "a header of the views folder: " << said;
    EXPECT_NE(said.find("high/explore/views/pop_sale.cpp:1:"), std::string::npos)
        << "a window drawn from another feature's window: " << said;
    EXPECT_EQ(said.find("shop_model.h"), std::string::npos) << "a model, with a window only in a comment: " << said;
    EXPECT_EQ(said.find("duel_parts.h"), std::string::npos) << "the feature's own views: " << said;
    EXPECT_EQ(said.find("cell_part.h"), std::string::npos) << "the common views: " << said;

    // One allowance for each of the three includes reported above, so none is left over to fail
    // the check by itself.
    const auto [allowedCode, allowedSaid] = check(
        "allow high/duel/views/pop_duel_buy.cpp low/shop/token_popup.h\n"
        "allow high/duel/duel_rows.cpp low/shop/views/shop_cell.h\n"
        "allow high/explore/views/pop_sale.cpp low/shop/sale_popup.h\n");
    EXPECT_EQ(allowedCode, 0) << allowedSaid;
}

TEST_F(LayerCheck, AnAllowanceThatNothingNeedsFailsTheCheck) {
    // The first three are needed. The fourth is not, as duel_rows.cpp includes shop_cell.h alone.
    const auto [code, said] = check(
        "allow high/duel/views/pop_duel_buy.cpp low/shop/token_popup.h\n"
        "allow high/duel/duel_rows.cpp low/shop/views/shop_cell.h\n"
        "allow high/explore/views/pop_sale.cpp low/shop/sale_popup.h\n"
        "allow high/duel/duel_rows.cpp low/shop/token_popup.h\n");
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("allow high/duel/duel_rows.cpp low/shop/token_popup.h: is allowed"), std::string::npos) << said;
}

TEST_F(LayerCheck, AKeptCheckReadsAgainEveryFileThatChangedSinceAndForgetsThoseThatWentAway) {
    const std::string allowed =
        "allow high/duel/views/pop_duel_buy.cpp low/shop/token_popup.h\n"
        "allow high/duel/duel_rows.cpp low/shop/views/shop_cell.h\n"
        "allow high/explore/views/pop_sale.cpp low/shop/sale_popup.h\n";
    // This run must pass and leave the stamp, or the next check would have no kept facts to go by.
    ASSERT_EQ(check(allowed, "levels.stamp").first, 0);
    ASSERT_TRUE(fs::exists(_root / "levels.stamp"));

    write("low/shop/shop_ctrl.cpp", "void ShopCtrl::sold() {\n    viewMgr().closeUI(pop_shop);\n}\n");
    write("high/explore/explore_model.h", "#include \"ui/view_mgr.h\"\n");
    // The added include makes the file longer, and points from the lowest layer up to a feature.
    write("base/ids.h", "#include \"game/high/duel/views/duel_parts.h\"\nstruct Id {};\n");
    auto [code, said] = check(allowed, "levels.stamp");
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("low/shop/shop_ctrl.cpp:2: error: closeUI"), std::string::npos) << "a new file: " << said;
    EXPECT_NE(said.find("high/explore/explore_model.h:1: error:"), std::string::npos) << said;
    EXPECT_NE(said.find("base/ids.h:1: error: includes"), std::string::npos) << "a file that grew: " << said;

    fs::remove(_root / "low/shop/shop_ctrl.cpp");
    fs::remove(_root / "high/explore/explore_model.h");
    // Back to the text of SetUp. The tree is then as it was at the first check, so any error now
    // would come from facts kept of the removed files or of the longer ids.h.
    write("base/ids.h", "struct Id {};\n");
    std::tie(code, said) = check(allowed, "levels.stamp");
    EXPECT_EQ(code, 0) << said;
}

}  // namespace
}  // namespace cloudstep
