/*
 * Turns parsed schemas and error groups into C++ source text, returned as strings for the caller
 * to store. For one schema, schemaHeader emits the structs and message descriptors, and
 * schemaSource emits the bodies of the methods that those structs declare. The two agree because
 * both take their names from structName and identifier. Within a body, the write and read
 * statements of a field must treat its shape alike, or a record would not decode to what was
 * encoded. The catalogue spans all schemas and groups.
 */
#include <algorithm>
#include <cctype>

#include "schema.h"

namespace cloudstep::protogen {
namespace {

constexpr std::string_view kNotice = "// Made by protogen; edit the files it is made from instead.\n";

// Adds an underscore to names that are C++ keywords or that clash with members such as merge and
// decode, so a field called merge becomes merge_. A field name that skips this function in one
// place would no longer match its declaration.
std::string identifier(const std::string& name) {
    static const std::set<std::string> taken{
        "and",      "auto",   "blank",   "bool",   "break",    "case",    "catch",  "char",     "class",  "const",
        "continue", "decode", "default", "delete", "do",       "double",  "edit",   "else",     "encode", "enum",
        "explicit", "export", "false",   "float",  "for",      "friend",  "goto",   "has",      "if",     "int",
        "long",     "merge",  "new",     "not",    "operator", "or",      "orElse", "private",  "public", "register",
        "requires", "return", "short",   "signed", "static",   "struct",  "switch", "template", "this",   "throw",
        "true",     "try",    "union",   "unset",  "using",    "virtual", "void",   "while",    "xor"};
    return taken.contains(name) ? name + "_" : name;
}

std::string namespaceOf(const Schema& schema) {
    return schema.namespaceName.empty() ? "cloudstep" : "cloudstep::" + schema.namespaceName;
}

// A nested record is defined beside its outer one, which knows it by its short name.
std::string structName(const Record& record) {
    std::string name = record.path;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// A record wins over an alias, and an alias over the scalar table. Names are fully qualified so
// that a type from another schema resolves. A scalar name missing from the table makes at() throw.
std::string cppType(const Type& type) {
    static const std::map<std::string, std::string> scalars{{"", "NoBody"},
                                                            {"integer", "std::int64_t"},
                                                            {"number", "std::int64_t"},
                                                            {"double", "double"},
                                                            {"boolean", "bool"},
                                                            {"bool", "bool"},
                                                            {"string", "std::string"},
                                                            {"binary", "std::string"}};
    if (type.record) return namespaceOf(*type.record->schema) + "::" + structName(*type.record);
    return type.alias.empty() ? scalars.at(type.name) : "cloudstep::" + type.alias;
}

// Returns pointers into the record, valid only while its field list is unchanged. The record
// itself keeps its declared order, which the struct definition follows.
std::vector<const FieldDef*> byTag(const Record& record) {
    std::vector<const FieldDef*> fields;
    for (const FieldDef& field : record.fields) fields.push_back(&field);
    std::sort(fields.begin(), fields.end(), [](const FieldDef* a, const FieldDef* b) { return a->tag < b->tag; });
    return fields;
}

// Falls back to the field with the lowest tag when no name matches. The field's type must be a
// record with at least one field.
const FieldDef& keyOf(const FieldDef& field) {
    for (const FieldDef& candidate : field.type.record->fields) {
        if (candidate.name == field.key) return candidate;
    }
    return *byTag(*field.type.record).front();
}

// The highest tag holds the value: with tags 0 and 1, the value is the field with tag 1.
const FieldDef& pairValueOf(const FieldDef& field) {
    return *byTag(*field.type.record).back();
}

// Decimals turn the element into a double whatever type was declared. A keyed list maps the key
// field's type to the whole record, while a pair list maps it to the value field's type alone. A
// boxed field has a plain value type here, as its wrapper is chosen in definition.
std::string valueType(const FieldDef& field) {
    const std::string element = field.decimals > 0 ? "double" : cppType(field.type);
    switch (field.shape) {
        case Shape::List: return fmt::format("std::vector<{}>", element);
        case Shape::KeyedList: return fmt::format("std::map<{}, {}>", valueType(keyOf(field)), element);
        case Shape::PairList:
            return fmt::format("std::map<{}, {}>", valueType(keyOf(field)), valueType(pairValueOf(field)));
        default: return element;
    }
}

std::string definition(const Record& record) {
    std::string out = fmt::format("\nstruct {} {{\n", structName(record));
    for (const Record& nested : record.schema->records) {
        // Compares addresses, so the record passed in must be the one that the nested records
        // point to, not a copy.
        if (nested.outer != &record) continue;
        // For Bag.Item inside Bag this emits using Item = Bag_Item.
        out += fmt::format("    using {} = {};\n", nested.path.substr(record.path.size() + 1), structName(nested));
    }
    for (const FieldDef& field : record.fields) {
        out += fmt::format("    {}<{}> {};\n", field.shape == Shape::Boxed ? "BoxedField" : "Field", valueType(field),
                           identifier(field.name));
    }
    return out + fmt::format(R"(
    void merge(const {0}& patch);
    bool blank() const;
    bool operator==(const {0}&) const;
    void encode(RecordWriter& writer) const;
    void decode(RecordReader& reader);
}};
)",
                             structName(record));
}

std::string descriptor(const Schema& schema, const MessageDef& message) {
    const std::string type = message.isPush
                                 ? fmt::format("Push<{}>", cppType(message.response))
                                 : fmt::format("Request<{}, {}>", cppType(message.request), cppType(message.response));
    // Only the C++ name goes through identifier. A message called delete becomes the constant
    // delete_, while its string keeps delete.
    return fmt::format("inline constexpr {} {}{{{{{}, \"{}.{}\"}}}};\n", type, identifier(message.name), message.id,
                       schema.namespaceName, message.name);
}

std::string writeStatement(const FieldDef& field) {
    const std::string target = fmt::format("{}, this->{}", field.tag, identifier(field.name));
    // Two decimals emit the scale 1e2. This test precedes the shape test, so a list with decimals
    // also goes through writeFixed.
    if (field.decimals > 0) return fmt::format("writer.writeFixed({}, 1e{});", target, field.decimals);
    if (field.shape != Shape::KeyedList && field.shape != Shape::PairList) {
        return fmt::format("writer.write({});", target);
    }
    // The fill runs before the key is set in the emitted lambda. In the other order, copying the
    // whole value into the record would overwrite the key, whereas this way the map's key wins
    // over the one held in the value.
    const std::string fill = field.shape == Shape::KeyedList
                                 ? "record = value"
                                 : fmt::format("record.{} = value", identifier(pairValueOf(field).name));
    return fmt::format(R"(writer.writeMap({}, [](const auto& key, const auto& value) {{
        {} record;
        {};
        record.{} = key;
        return record;
    }});)",
                       target, cppType(field.type), fill, identifier(keyOf(field).name));
}

// Makes its choices in the same order as writeStatement; a change to one needs the same change in
// the other.
std::string readStatement(const FieldDef& field) {
    const std::string target = "this->" + identifier(field.name);
    if (field.decimals > 0) return fmt::format("reader.readFixed({}, 1e{});", target, field.decimals);
    if (field.shape != Shape::KeyedList && field.shape != Shape::PairList) {
        return fmt::format("reader.read({});", target);
    }
    const std::string value =
        field.shape == Shape::KeyedList ? "record" : "*record." + identifier(pairValueOf(field).name);
    // The record type is spelled out because a pair list's map does not mention it. Assignment
    // through the map's index means that the last record with a given key stays.
    return fmt::format("reader.readMap<{}>({}, [](auto& map, auto& record) {{ map[*record.{}] = {}; }});",
                       cppType(field.type), target, identifier(keyOf(field).name), value);
}

std::string methods(const Record& record) {
    std::string merges, blanks, writes, reads;
    int slots = 0;
    int nextTag = 0;
    // Ascending tags are needed for the slot count below, which finds gaps by comparing each tag
    // with the one before.
    for (const FieldDef* field : byTag(record)) {
        merges += fmt::format("    mergeField(this->{0}, patch.{0});\n", identifier(field->name));
        // Each term starts with its own operator and follows return true, so a record without
        // fields still yields a valid expression.
        blanks += fmt::format(" && !this->{}.has()", identifier(field->name));
        writes += fmt::format("    {}\n", writeStatement(*field));
        // The emitted switch has no default, so a tag that the schema lacks stores nothing and the
        // loop goes on to the next one.
        reads += fmt::format("            case {}: {} break;\n", field->tag, readStatement(*field));
        // An absent field gives its slot to the skip that passes over it.
        slots += field->tag > nextTag ? 2 : 1;
        nextTag = field->tag + 1;
    }
    return fmt::format(R"(
void {0}::merge([[maybe_unused]] const {0}& patch) {{
{1}}}

bool {0}::blank() const {{
    return true{2};
}}

bool {0}::operator==(const {0}&) const = default;

void {0}::encode(RecordWriter& writer) const {{
    writer.reserveSlots({3});
{4}}}

void {0}::decode(RecordReader& reader) {{
    while (reader.next()) {{
        switch (reader.tag()) {{
{5}        }}
    }}
}}
)",
                       structName(record), merges, blanks, slots, writes, reads);
}

// Keeps the dots of a nested path, unlike structName: Bag.Item of the schema file bag gives
// bag.Bag.Item.
std::string schemaName(const Type& type) {
    return type.record ? type.record->schema->stem + "." + type.record->path : type.name;
}

// The map's order sorts the rows by number, and each row brings its own line break.
std::string joined(const std::map<int, std::string>& rows) {
    std::string out;
    for (const auto& [number, row] : rows) out += row;
    return out;
}

}  // namespace

std::string schemaHeader(const Schema& schema) {
    // The set drops an include that is asked for twice and keeps the output in a stable order.
    std::set<std::string> includes = schema.includes;
    includes.insert("net/message.h");
    for (const Schema* used : schema.uses) includes.insert("pb/" + used->stem + ".h");

    std::string out = fmt::format("{}#pragma once\n\n", kNotice);
    for (const std::string& include : includes) out += fmt::format("#include \"{}\"\n", include);
    out += fmt::format("\nnamespace {} {{\n\n", namespaceOf(schema));
    // All structs are declared first, so that a using line or a field may name one that is defined
    // further down.
    for (const Record& record : schema.records) out += fmt::format("struct {};\n", structName(record));
    for (const Record* record : schema.definitionOrder) out += definition(*record);
    out += "\n";
    // Descriptors come after the definitions because they take those structs as template
    // arguments.
    for (const MessageDef& message : schema.messages) out += descriptor(schema, message);
    return out + "\n}\n";
}

std::string schemaSource(const Schema& schema) {
    std::string out = fmt::format("{}#include \"pb/{}.h\"\n\n#include \"net/sproto.h\"\n\nnamespace {} {{\n", kNotice,
                                  schema.stem, namespaceOf(schema));
    // Any order works here, since the included header has already defined every struct.
    for (const Record& record : schema.records) out += methods(record);
    return out + "\n}\n";
}

std::string errorHeaderName(const ErrorGroup& group) {
    // ItemError gives item.h. A name without Error is kept whole, because rfind then returns npos
    // and substr takes everything.
    std::string name = group.name.substr(0, group.name.rfind("Error"));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name + ".h";
}

std::string errorHeader(const ErrorGroup& group) {
    // A name listed twice means its later code.
    std::map<std::string, const ErrorDef*> latest;
    for (const ErrorDef& error : group.errors) latest[error.name] = &error;

    std::string out = fmt::format("{}#pragma once\n\n#include \"net/error_code.h\"\n\nnamespace cloudstep::{} {{\n\n",
                                  kNotice, group.name);
    for (const ErrorDef& error : group.errors) {
        // Compares addresses to find the last listing: with Full as 3 and later as 9, only the 9
        // is emitted, at its own place in the list.
        if (latest[error.name] != &error) continue;
        out += fmt::format("inline constexpr ErrorCode {} = {};\n", identifier(error.name), error.code);
    }
    return out + "\n}\n";
}

std::string catalogueSource(const Schemas& schemas, const Namespaces& namespaces,
                            const std::vector<ErrorGroup>& groups) {
    std::map<int, std::string> messages;
    for (const auto& [stem, schema] : schemas) {
        for (const MessageDef& message : schema.messages) {
            // Throws if a schema's namespace is not in the table. The row takes the module name
            // from there, whereas descriptor uses the namespace name itself.
            const Namespace& space = namespaces.at(schema.namespaceName);
            // Keyed by id, so a later message with the same id replaces the earlier row.
            messages[message.id] = fmt::format(
                "        {{{}, PROTO_TYPE::{}, \"{}.{}\", \"{}\", \"{}\", \"{}\", \"{}\", PROTO_LOG::{}}},\n",
                message.id, message.isPush ? "S2C" : "C2S", space.module, message.name, schemaName(message.request),
                schemaName(message.response), space.service, message.desc, message.log);
        }
    }
    std::map<int, std::string> errors;
    for (const ErrorGroup& group : groups) {
        for (const ErrorDef& error : group.errors) {
            // Codes share one table across groups; when two groups use the same code, the text of
            // the later group stays.
            errors[error.code] = fmt::format("        {{{}, \"{}\"}},\n", error.code, error.text);
        }
    }
    return fmt::format(R"({}#include "net/message_map.h"

namespace cloudstep {{

std::span<const MessageRecord> messageRecords() {{
    static constexpr MessageRecord records[] = {{
{}    }};
    return records;
}}

std::span<const ErrorRecord> errorRecords() {{
    static constexpr ErrorRecord records[] = {{
{}    }};
    return records;
}}

}}
)",
                       kNotice, joined(messages), joined(errors));
}

}  // namespace cloudstep::protogen
