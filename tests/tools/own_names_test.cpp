/*
 * Runs tools/compiling/own_names.py over pairs of small generated sources and checks its exit code
 * and what it writes to stderr. The fixture owns a scratch directory, check() writes both sources
 * there and runs the script, and the tests feed it clashing pairs, which must end in 1, and a
 * harmless pair, which must end in 0. The script's path is relative, so the tests have to be run
 * from the directory that holds tools/.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace cloudstep {
namespace {

namespace fs = std::filesystem;

// Two sources of one library, each with what it keeps to itself, as a batch would compile them one after the other.
class OwnNames : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        _root = fs::temp_directory_path() / ("own-names-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override { fs::remove_all(_root); }

    // The exit code, and what was said.
    std::pair<int, std::string> check(const std::string& first, const std::string& second) {
        // The stream is a temporary that dies at the end of the statement, so the file is flushed
        // and closed before the script reads it.
        std::ofstream(_root / "first.cpp") << "namespace cloudstep {\n\n" << first << "\n}  // namespace cloudstep\n";
        std::ofstream(_root / "second.cpp") << "namespace cloudstep {\n\n" << second << "\n}  // namespace cloudstep\n";
        const fs::path said = _root / "said.txt";
        const std::string command = "python3 tools/compiling/own_names.py " + (_root / "stamp").string() + " " +
                                    (_root / "first.cpp").string() + " " + (_root / "second.cpp").string() + " 2>" +
                                    said.string();
        const int status = std::system(command.c_str());
        std::ifstream in(said);
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code. A shell
        // that finds no python3 ends in 127, which neither test accepts.
        return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
    }

    fs::path _root;
};

TEST_F(OwnNames, ANameOfInternalLinkageThatAnotherSourceKeepsAsWellFailsWhereverItIsDeclared) {
    // Both sources of a pair declare one name but differ in type, value or parameters, so the name
    // alone has to be enough for a clash: kRows is a constant in one and a function in the other.
    const struct {
        const char* kind;
        const char* first;
        const char* second;
    } clashes[] = {
        {"in an anonymous namespace", "namespace {\nconstexpr int kRows = 3;\n}  // namespace\n",
         "namespace {\nint kRows() { return 3; }\n}  // namespace\n"},
        {"a constexpr table", "constexpr Button kButtons[] = {{1}, {2}};\n", "constexpr Button kButtons[] = {{3}};\n"},
        {"a static function", "static bool drawable(const Entry& entry) {\n    return entry.shown;\n}\n",
         "static bool drawable(const Opponent& opponent) {\n    return opponent.rank > 0;\n}\n"},
        {"a static variable", "static int counted = 0;\n", "static std::string counted;\n"},
        {"a const string", "const std::string kTitle = \"a\";\n", "const std::map<int, const char*> kTitle{};\n"},
        {"a const pointer", "const char* const kPath = \"a\";\n", "constexpr const char* kPath = \"b\";\n"},
        {"a static template", "template <class T>\nstatic T twice(T value) {\n    return value * 2;\n}\n",
         "static int twice(int value) {\n    return value + value;\n}\n"},
    };
    for (const auto& clash : clashes) {
        // All pairs share one directory, so each round overwrites the sources and the output of
        // the round before.
        const auto [code, said] = check(clash.first, clash.second);
        EXPECT_EQ(code, 1) << clash.kind << ": " << said;
        EXPECT_NE(said.find("first.cpp:"), std::string::npos) << clash.kind << ": " << said;
        EXPECT_NE(said.find("note: here"), std::string::npos) << clash.kind << ": " << said;
        EXPECT_NE(said.find("second.cpp:"), std::string::npos) << clash.kind << ": " << said;
    }
}

TEST_F(OwnNames, NamesOfExternalLinkageAndDeclarationsOfNoVariablePass) {
    // The const in kName belongs to the characters and the one in rowOf to the returned row, so
    // neither makes its name internal. A constexpr function is not internal either, unlike a
    // constexpr variable without inline.
    const auto [code, said] = check(
        "inline constexpr int kShared = 1;\n"
        "extern const int kOutside;\n"
        "const char* kName = \"a\";\n"
        "const Row& rowOf(int id) {\n    return rows[id];\n}\n"
        "constexpr int square(int value) {\n    return value * value;\n}\n"
        "const int Table::kColumns = 4;\n"
        "static_assert(sizeof(int) == 4);\n",
        "inline constexpr int kShared = 1;\n"
        "extern const int kOutside;\n"
        "const char* kName = \"a\";\n"
        "const Row& rowOf(int id);\n"
        "constexpr int square(int value);\n"
        "const int Table::kColumns = 4;\n"
        "static_assert(sizeof(int) == 4);\n");
    EXPECT_EQ(code, 0) << said;
}

}  // namespace
}  // namespace cloudstep
