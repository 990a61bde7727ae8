// protogen SCHEMAS OUTPUT: writes the C++ of the schemas, the message map and the error tables (SCHEMAS/errors/) in one
// folder into another.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "schema.h"

namespace cloudstep::protogen {
namespace {

namespace fs = std::filesystem;

// Empty for a file that is not there.
std::string contentsOf(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// An untouched file spares everything that includes it a rebuild.
void writeIfChanged(const fs::path& path, const std::string& text) {
    if (contentsOf(path) == text) return;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

void generate(const fs::path& input, const fs::path& output) {
    Schemas schemas;
    for (const fs::directory_entry& entry : fs::directory_iterator(input)) {
        if (entry.path().extension() != ".sproto") continue;
        Schema& schema = schemas[entry.path().stem()];
        schema.stem = entry.path().stem();
        parseSchema(entry.path(), contentsOf(entry.path()), schema);
    }
    Namespaces namespaces = parseNamespaces(input / "namespaces.txt", contentsOf(input / "namespaces.txt"));
    gatherNamespaces(schemas, namespaces);
    // Each area keeps its own error table; they are read in the order of their names, so that a mistake is always
    // reported in the same file.
    std::vector<fs::path> tables;
    if (fs::is_directory(input / "errors")) {
        for (const fs::directory_entry& entry : fs::directory_iterator(input / "errors")) {
            if (entry.path().extension() == ".txt") tables.push_back(entry.path());
        }
    }
    std::ranges::sort(tables);
    std::vector<ErrorGroup> groups;
    for (const fs::path& table : tables) parseErrors(table, contentsOf(table), groups);
    resolve(schemas, namespaces);

    for (const auto& [stem, schema] : schemas) {
        writeIfChanged(output / "pb" / (stem + ".h"), schemaHeader(schema));
        writeIfChanged(output / "pb" / (stem + ".cpp"), schemaSource(schema));
    }
    for (const ErrorGroup& group : groups) {
        writeIfChanged(output / "pb/errors" / errorHeaderName(group), errorHeader(group));
    }
    if (!namespaces.empty()) writeIfChanged(output / "catalogue.cpp", catalogueSource(schemas, namespaces, groups));
}

}  // namespace
}  // namespace cloudstep::protogen

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: protogen SCHEMAS OUTPUT\n", stderr);
        return 2;
    }
    try {
        cloudstep::protogen::generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
