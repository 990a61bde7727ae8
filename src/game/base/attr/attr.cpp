/*
 * Answers questions about attributes from the AttrDefineRow table and does the sums on id and
 * value pairs. Names are turned into ids through one shared index, and the lookups by name build
 * on it. Conversion and level ranges yield pairs, which addAttrs() gathers into sums keyed by id.
 */
#include "game/base/attr/attr.h"

#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The index is built in the constructor, and emplace keeps the first row when two share a name.
// std::less<> lets a string_view be looked up without making a string.
struct AttrIdsByName {
    AttrIdsByName() {
        for (const AttrDefineRow& row : config<AttrDefineRow>()) ids.emplace(row.enumName, row.id);
    }

    std::map<std::string, int, std::less<>> ids;
};

}  // namespace

int getAttrIdByEnumName(std::string_view enumName) {
    const auto& ids = service<AttrIdsByName>().ids;
    const auto found = ids.find(enumName);
    return found == ids.end() ? 0 : found->second;
}

std::map<std::string, int> getAttrIdsMapByEnumNames(const std::vector<std::string>& enumNames) {
    std::map<std::string, int> ids;
    for (const std::string& name : enumNames) {
        // An id of 0 means that the name has no row, so such names are left out of the map.
        if (const int id = getAttrIdByEnumName(name)) ids[name] = id;
    }
    return ids;
}

int getAttackPtlId() {
    return getAttrIdByEnumName("attackPtl");
}

int getDefencePtlId() {
    return getAttrIdByEnumName("defencePtl");
}

int getHpmaxPtlId() {
    return getAttrIdByEnumName("hpmaxPtl");
}

std::optional<std::int64_t> getAttrValue(int attrType, const std::vector<Attr>& attrs) {
    // The first entry of the type wins; nullopt tells a missing attribute from one whose value is
    // 0.
    for (const Attr& attr : attrs) {
        if (attr.attrType == attrType) return *attr.attrValue;
    }
    return std::nullopt;
}

std::optional<std::int64_t> getAttrValueByEnumName(std::string_view enumName, const std::vector<Attr>& attrs) {
    return getAttrValue(getAttrIdByEnumName(enumName), attrs);
}

std::string getAttrName(int attrType) {
    const AttrDefineRow* row = config<AttrDefineRow>().find(attrType);
    return row ? row->name : "";
}

std::string attrValueText(int attrType, std::int64_t value) {
    if (!config<AttrDefineRow>().at(attrType).isRatio) return numberText(value);
    return numberText(static_cast<double>(value) / 100) + "%";
}

bool isConvertAttr(int attrType) {
    return config<AttrDefineRow>().at(attrType).convert.has_value();
}

// The row's convert pair is a target and a rate: with {101, 5}, a value of 3 becomes 15 of
// attribute 101. Without one the pair comes back unchanged.
AttrPair getAttrConvertValue(int attrType, std::int64_t value) {
    const std::optional<AttrPair>& convert = config<AttrDefineRow>().at(attrType).convert;
    if (!convert) return {attrType, value};
    return {convert->attrType, convert->attrValue * value};
}

// The order of the input matters. If 15 is converted into attribute 101 and a plain 40 of 101
// follows, the result is 40; the other way round it is 55. The result is sorted by id, as the map
// is.
std::vector<AttrPair> mergeAttrConvertByData(const std::vector<AttrPair>& pairs) {
    AttrSums sums;
    for (const AttrPair& pair : pairs) {
        if (isConvertAttr(pair.attrType)) {
            addAttrs(sums, {getAttrConvertValue(pair.attrType, pair.attrValue)});
        } else {
            sums[pair.attrType] = pair.attrValue;
        }
    }
    std::vector<AttrPair> merged;
    for (const auto& [attrType, value] : sums) merged.push_back({attrType, value});
    return merged;
}

std::vector<AttrPair> attrsAtLevel(const std::vector<LevelAttrs>& ranges, std::int64_t level) {
    for (const LevelAttrs& range : ranges) {
        // Both ends belong to the range, and where ranges overlap the earlier one is used.
        if (level >= range.from && level <= range.to) return range.attrs;
    }
    return {};
}

void addAttrs(AttrSums& sums, const std::vector<AttrPair>& pairs, std::int64_t times) {
    // An attribute not yet in the sums starts from 0, and a negative times takes the pairs off
    // again.
    for (const AttrPair& pair : pairs) sums[pair.attrType] += pair.attrValue * times;
}

}  // namespace cloudstep
