/*
 * Turns single JSON cells into plain values and hands out a row's cells one by one.
 * RowReader::take() finds a cell by name in an object and by a running position in a list, so a
 * record must ask for its columns in the order in which lists write them.
 */
#include "platform/row_reader.h"

#include <fmt/format.h>

namespace cloudstep {
namespace {

// The number that a text spells, or else the cell itself.
Json asNumber(const Json& cell) {
    if (!cell.isString()) return cell;
    // The text is parsed as JSON: "12" gives the number 12, while "abc" or "true" leaves the cell
    // as it was.
    const auto parsed = Json::tryParse(cell.asString(), cell.where());
    return parsed && parsed->isNumber() ? *parsed : cell;
}

bool isContainer(const Json& cell) {
    return cell.isArray() || cell.isObject();
}

}  // namespace

void readCell(const Json& cell, bool& value) {
    value = cell.isNumber() ? cell.asDouble() != 0 : cell.asBool();
}

void readCell(const Json& cell, int& value) {
    value = asNumber(cell).asInt();
}

void readCell(const Json& cell, std::int64_t& value) {
    value = asNumber(cell).asInt64();
}

void readCell(const Json& cell, float& value) {
    value = asNumber(cell).asFloat();
}

void readCell(const Json& cell, double& value) {
    value = asNumber(cell).asDouble();
}

void readCell(const Json& cell, std::string& value) {
    value = cell.isNumber() ? cell.dump() : cell.asString();
}

void readCell(const Json& cell, Json& value) {
    value = cell;
}

RowReader::RowReader(const Json& row) : _row(row) {
    if (!isContainer(row)) row.reject("expected an object or a list");
}

const Json* RowReader::take(std::string_view column, bool required) {
    const Json* cell = _row.find(column);
    // A null still uses up its position, so in [1001, null, 5] the third column gets 5.
    if (_row.isArray() && _position < _row.size()) cell = _row.begin() + _position++;
    if (cell && !cell->isNull()) return cell;
    if (required) _row.reject(fmt::format("\"{}\" is missing", column));
    return nullptr;
}

namespace detail {

bool isBlank(const Json& cell) {
    return cell.isNull() || (cell.isString() && cell.asString().empty());
}

Json asList(const Json& cell, bool ofCompounds) {
    if (isBlank(cell) || (isContainer(cell) && cell.empty())) return {};
    // For compounds, [1001, 5] starts with a plain cell and becomes [[1001, 5]]; for plain items
    // it stays a list of two. Empty lists have returned already, so cell[0] exists.
    const bool isLoneItem = !cell.isArray() || (ofCompounds && !isContainer(cell[0]));
    return isLoneItem ? Json::array({cell}) : cell;
}

void expectItems(const Json& cell, std::size_t count) {
    if (!cell.isArray() || cell.size() != count) cell.reject(fmt::format("expected a list of {} items", count));
}

}  // namespace detail
}  // namespace cloudstep
