/*
 * Checks the parsed schemas against each other and fills in links from type names to records, the
 * order of definitions, boxed fields and message ids. gatherNamespaces has to run first, since
 * resolve takes each block from the finished namespace map. For each schema resolve links the
 * types, orders the records along those links and numbers the messages, with ids and names kept in
 * sets that span all schemas. The search for schemas that use each other comes last, when the uses
 * of all of them are known.
 */
#include <algorithm>

#include "schema.h"

namespace cloudstep::protogen {
namespace {

// A block of 256 ids holds requests at offsets 1 to 160 and pushes at 161 to 255; offset 0 stays
// unused.
constexpr int kBlockSize = 256;
constexpr int kRequestsPerBlock = 160;
constexpr int kLargestSchemaTag = 32766;

const Record* findRecord(const Schema& schema, const std::string& path) {
    for (const Record& record : schema.records) {
        if (record.path == path) return &record;
    }
    return nullptr;
}

// Looks in the enclosing records, then in the schema, then takes the name's first part as another schema's.
const Record* lookUpSchema(const Schemas& schemas, const Schema& schema, const Record* scope, const std::string& name) {
    // For the name X inside Sample.Node this tries Sample.Node.X, then Sample.X, so the nearest
    // record wins.
    for (; scope; scope = scope->outer) {
        if (const Record* nested = findRecord(schema, scope->path + "." + name)) return nested;
    }
    if (const Record* own = findRecord(schema, name)) return own;
    const size_t dot = name.find('.');
    // item.Sample.Node is split at its first dot into the schema item and the path Sample.Node. A
    // name without a dot may match a schema's stem here, but the next line still refuses it.
    const auto other = schemas.find(name.substr(0, dot));
    if (dot == std::string::npos || other == schemas.end()) return nullptr;
    return findRecord(other->second, name.substr(dot + 1));
}

void resolveType(const Schemas& schemas, Schema& schema, const Record* scope, const Place& place, Type& type) {
    static const std::set<std::string> fieldScalars{"integer", "double", "boolean", "string", "binary"};
    static const std::set<std::string> bodyScalars{"", "number", "string", "bool"};
    if (!type.alias.empty()) {
        if (type.name != "integer" && type.name != "number" && type.name != "string") {
            reject(place, "only integers and strings can be read as another type");
        }
        schema.includes.insert("game/base/ids.h");
    }
    // A null scope marks a message body, whose scalars differ from a field's: a body says bool, a
    // field boolean. The empty name stands for a missing body.
    if ((scope ? fieldScalars : bodyScalars).contains(type.name)) return;
    type.record = lookUpSchema(schemas, schema, scope, type.name);
    if (!type.record) reject(place, "no type {}", type.name);
    if (type.record->schema != &schema) schema.uses.insert(type.record->schema);
}

void checkKey(const FieldDef& field) {
    if (field.shape != Shape::KeyedList && field.shape != Shape::PairList) return;
    // Relies on resolveType having run: a null record then means a scalar, which has no fields to
    // serve as key.
    if (!field.type.record) reject(field.place, "only a list of records can have a key");
    const auto& fields = field.type.record->fields;
    if (field.shape == Shape::PairList && fields.size() != 2) {
        reject(field.place, "{} must have two fields, key and value", field.type.name);
    }
    const auto isKey = [&](const FieldDef& candidate) { return candidate.name == field.key; };
    if (field.shape == Shape::KeyedList && std::none_of(fields.begin(), fields.end(), isKey)) {
        reject(field.place, "{} has no field {}", field.type.name, field.key);
    }
}

void resolveRecord(const Schemas& schemas, Schema& schema, Record& record) {
    // findRecord returns the first record with this path, so a later one with the same path gets
    // an address that is not its own.
    if (findRecord(schema, record.path) != &record) reject(record.place, "{} is declared twice", record.path);
    std::set<int> tags;
    std::set<std::string> names;
    for (FieldDef& field : record.fields) {
        if (field.tag > kLargestSchemaTag) reject(field.place, "the tag {} is too large", field.tag);
        if (!tags.insert(field.tag).second) reject(field.place, "the tag {} is used twice", field.tag);
        if (!names.insert(field.name).second) reject(field.place, "{} is declared twice", field.name);
        resolveType(schemas, schema, &record, field.place, field.type);
        checkKey(field);
    }
}

// Puts a record after those it contains, and boxes the field that would close a circle.
void order(Schema& schema, Record& record, std::set<const Record*>& open) {
    // Works depth first: a record is added to done after the records its single fields hold. open
    // is the chain being worked on, and a field leading back into it is boxed. If A holds B and B
    // holds A, starting at A boxes B's field and gives the order B, A.
    auto& done = schema.definitionOrder;
    if (std::find(done.begin(), done.end(), &record) != done.end()) return;
    open.insert(&record);
    for (FieldDef& field : record.fields) {
        if (field.shape != Shape::Single) continue;
        // The field's link is const and may lead to another schema. Going through this schema's
        // own records gives one that can be changed and passes over foreign ones.
        for (Record& inner : schema.records) {
            if (&inner != field.type.record) continue;
            if (open.contains(&inner)) {
                field.shape = Shape::Boxed;
            } else {
                order(schema, inner, open);
            }
        }
    }
    open.erase(&record);
    done.push_back(&record);
}

void checkNoCircle(const Schema& schema, const Schema& start, std::set<const Schema*>& seen) {
    for (const Schema* used : schema.uses) {
        if (used == &start) {
            reject({start.stem + ".sproto", 1}, "this schema and {}.sproto use each other's records", schema.stem);
        }
        // seen ends the walk in a circle that does not pass through start; that one is reported
        // when one of its own schemas is the start.
        if (seen.insert(used).second) checkNoCircle(*used, start, seen);
    }
}

void numberMessages(Schema& schema, const Namespaces& namespaces, std::set<int>& ids, std::set<std::string>& names) {
    const auto space = namespaces.find(schema.namespaceName);
    if (space == namespaces.end() && !schema.namespaceName.empty()) {
        reject(schema.namespacePlace, "{} is not in namespaces.txt, nor given a block on its namespace line",
               schema.namespaceName);
    }
    for (const Record& record : schema.records) {
        const std::string name = schema.namespaceName + "." + record.path;
        // Records and messages share this set, so a message cannot have the name of a record in
        // its namespace.
        if (!names.insert(name).second) reject(record.place, "{} is declared twice", name);
    }
    for (MessageDef& message : schema.messages) {
        if (space == namespaces.end()) reject(message.place, "a message needs a namespace");
        const int most = message.isPush ? kBlockSize - 1 - kRequestsPerBlock : kRequestsPerBlock;
        if (message.number < 1 || message.number > most) reject(message.place, "the number must be 1 to {}", most);
        // In block 78, request 3 gets 78 * 256 + 3 = 19971 and push 1 gets 19968 + 160 + 1 =
        // 20129. Blocks are distinct, so a repeated id means that one namespace used a number
        // twice for the same kind of message.
        message.id = space->second.block * kBlockSize + (message.isPush ? kRequestsPerBlock : 0) + message.number;
        if (!ids.insert(message.id).second) reject(message.place, "had the same proto id[{:x}]", message.id);
        const std::string name = schema.namespaceName + "." + message.name;
        if (!names.insert(name).second) reject(message.place, "{} is declared twice", name);
    }
}

}  // namespace

void gatherNamespaces(const Schemas& schemas, Namespaces& namespaces) {
    for (const auto& [stem, schema] : schemas) {
        if (!schema.ownNamespace) continue;
        // emplace leaves a known entry as it is, so several schemas may declare one namespace if
        // the block agrees; the module and service already there stay.
        const auto [known, added] = namespaces.emplace(schema.namespaceName, *schema.ownNamespace);
        if (!added && known->second.block != schema.ownNamespace->block) {
            reject(schema.namespacePlace, "{} has the block {} elsewhere", schema.namespaceName, known->second.block);
        }
    }
    std::map<int, std::string> owners;
    for (const auto& [name, space] : namespaces) {
        const auto [owner, isNew] = owners.emplace(space.block, name);
        if (isNew) continue;
        // Looks for a schema that gave either name on its own line, to point the error there. A
        // clash between two lines of namespaces.txt has none and names that file.
        const auto schema = std::ranges::find_if(schemas, [&](const auto& entry) {
            return entry.second.ownNamespace &&
                   (entry.second.namespaceName == name || entry.second.namespaceName == owner->second);
        });
        const Place place = schema == schemas.end() ? Place{"namespaces.txt", 1} : schema->second.namespacePlace;
        reject(place, "{} and {} have the same block {}", owner->second, name, space.block);
    }
}

void resolve(Schemas& schemas, const Namespaces& namespaces) {
    std::set<int> ids;
    std::set<std::string> names;
    for (auto& [stem, schema] : schemas) {
        for (Record& record : schema.records) resolveRecord(schemas, schema, record);
        for (MessageDef& message : schema.messages) {
            resolveType(schemas, schema, nullptr, message.place, message.request);
            resolveType(schemas, schema, nullptr, message.place, message.response);
        }
        std::set<const Record*> open;
        for (Record& record : schema.records) order(schema, record, open);
        numberMessages(schema, namespaces, ids, names);
    }
    for (const auto& [stem, schema] : schemas) {
        std::set<const Schema*> seen;
        checkNoCircle(schema, schema, seen);
    }
}

}  // namespace cloudstep::protogen
