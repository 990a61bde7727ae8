// What protogen knows of the files under res/pb/, and the steps from their text to C++.
#pragma once

#include <fmt/core.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace cloudstep::protogen {

struct Record;
struct Schema;

struct Place {
    std::string file;
    int line = 0;
};

template <class... Args>
[[noreturn]] void reject(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(
        fmt::format("{}:{}: error: {}", place.file, place.line, fmt::format(format, std::forward<Args>(args)...)));
}

struct Type {
    std::string name;   // As written; empty for a missing body.
    std::string alias;  // The C++ type after `as`.
    const Record* record = nullptr;
};

enum class Shape { Single, Boxed, List, KeyedList, PairList };

struct FieldDef {
    Place place;
    std::string name;
    int tag = 0;
    Type type;
    Shape shape = Shape::Single;
    int decimals = 0;
    std::string key;
};

struct Record {
    Place place;
    const Schema* schema = nullptr;
    const Record* outer = nullptr;
    std::string path;              // "Sample.Node"
    std::vector<FieldDef> fields;  // As written.
};

struct MessageDef {
    Place place;
    bool isPush = false;
    std::string name;
    int number = 0;
    int id = 0;
    Type request;
    Type response;
    std::string desc;
    std::string log = "NONE";
};

struct Namespace {
    int block = 0;
    std::string module;
    std::string service;
};

struct Schema {
    std::string stem;
    Place namespacePlace;
    std::string namespaceName;
    // Given on its namespace line, in place of a line in namespaces.txt.
    std::optional<Namespace> ownNamespace;
    std::set<std::string> includes;
    std::set<const Schema*> uses;
    std::deque<Record> records;
    std::vector<const Record*> definitionOrder;
    std::vector<MessageDef> messages;
};

struct ErrorDef {
    int code = 0;
    std::string name;
    std::string text;
};

struct ErrorGroup {
    std::string name;
    std::vector<ErrorDef> errors;
};

using Schemas = std::map<std::string, Schema>;
using Namespaces = std::map<std::string, Namespace>;

// Each throws with file and line at the first mistake.
void parseSchema(const std::string& file, const std::string& text, Schema& schema);
Namespaces parseNamespaces(const std::string& file, const std::string& text);
// Adds the groups of one error table to those of the tables read before; a code or a group is known only once.
void parseErrors(const std::string& file, const std::string& text, std::vector<ErrorGroup>& groups);
// Adds the namespaces that schemas give on their namespace line; no two namespaces may share a block.
void gatherNamespaces(const Schemas& schemas, Namespaces& namespaces);
// Links names to records, orders the records and numbers the messages.
void resolve(Schemas& schemas, const Namespaces& namespaces);

std::string schemaHeader(const Schema& schema);
std::string schemaSource(const Schema& schema);
std::string errorHeaderName(const ErrorGroup& group);
std::string errorHeader(const ErrorGroup& group);
std::string catalogueSource(const Schemas& schemas, const Namespaces& namespaces,
                            const std::vector<ErrorGroup>& groups);

}  // namespace cloudstep::protogen
