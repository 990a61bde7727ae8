#include "net/sproto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/fault.h"

namespace cloudstep {
namespace {

static_assert(std::endian::native == std::endian::little, "sproto numbers are copied as they lie in memory");

constexpr std::int64_t largestInline = 32766;
constexpr size_t slotSize = 2;
constexpr size_t lengthSize = 4;
constexpr int largestTag = 1 << 20;

template <class T>
void store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
T load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

bool fitsFourBytes(std::int64_t value) {
    return value == static_cast<std::int32_t>(value);
}

std::int64_t loadInteger(const char* at, size_t width) {
    return width == 4 ? load<std::int32_t>(at) : load<std::int64_t>(at);
}

}  // namespace

RecordWriter::RecordWriter(Output& out, int depth) : _out(out), _depth(depth), _start(out.size) {
    if (depth > maxRecordDepth) fail("record nested more than {} deep", maxRecordDepth);
    _grow(slotSize);
}

void RecordWriter::encodeAny(const void* record, void (*encode)(const void*, RecordWriter&), std::string& out) {
    Output output{out};
    RecordWriter writer(output, 1);
    encode(record, writer);
    writer._finish();
    out.resize(output.size);
}

void RecordWriter::reserveSlots(size_t count) {
    _reserved = count;
    _grow(count * slotSize);
}

void RecordWriter::writeFixed(int tag, const Field<double>& field, double scale) {
    if (field.has()) _field(tag, static_cast<std::int64_t>(std::llround(field * scale)));
}

void RecordWriter::writeFixed(int tag, const Field<std::vector<double>>& field, double scale) {
    if (!field.has()) return;
    std::vector<std::int64_t> scaled;
    for (double value : field) scaled.push_back(std::llround(value * scale));
    _field(tag, scaled);
}

void RecordWriter::_field(int tag, std::int64_t value) {
    if (value >= 0 && value <= largestInline) return _slot(tag, static_cast<std::uint16_t>((value + 1) * 2));
    const size_t width = fitsFourBytes(value) ? 4 : 8;
    const size_t block = _openField(tag);
    std::memcpy(_grow(width), &value, width);
    _closeBlock(block);
}

void RecordWriter::_field(int tag, double value) {
    const size_t block = _openField(tag);
    store(_grow(sizeof value), value);
    _closeBlock(block);
}

void RecordWriter::_field(int tag, const std::string& value) {
    _slot(tag, 0);
    _textBlock(value);
}

void RecordWriter::_field(int tag, const std::vector<std::int64_t>& list) {
    const size_t block = _openField(tag);
    if (!list.empty()) {
        const bool narrow = std::all_of(list.begin(), list.end(), fitsFourBytes);
        *_grow(1) = narrow ? 4 : 8;
        for (std::int64_t value : list) {
            if (narrow) {
                store(_grow(4), static_cast<std::int32_t>(value));
            } else {
                store(_grow(8), value);
            }
        }
    }
    _closeBlock(block);
}

void RecordWriter::_field(int tag, const std::vector<double>& list) {
    const size_t block = _openField(tag);
    if (!list.empty()) *_grow(1) = sizeof(double);
    for (double value : list) store(_grow(sizeof value), value);
    _closeBlock(block);
}

void RecordWriter::_field(int tag, const std::vector<bool>& list) {
    const size_t block = _openField(tag);
    for (bool value : list) *_grow(1) = value;
    _closeBlock(block);
}

void RecordWriter::_field(int tag, const std::vector<std::string>& list) {
    const size_t block = _openField(tag);
    for (const std::string& text : list) _textBlock(text);
    _closeBlock(block);
}

void RecordWriter::_recordBlock(const void* record, void (*encode)(const void*, RecordWriter&)) {
    const size_t block = _openBlock();
    RecordWriter inner(_out, _depth + 1);
    encode(record, inner);
    inner._finish();
    _closeBlock(block);
}

void RecordWriter::_textBlock(const std::string& text) {
    char* at = _grow(lengthSize + text.size());
    store(at, static_cast<std::uint32_t>(text.size()));
    std::memcpy(at + lengthSize, text.data(), text.size());
}

char* RecordWriter::_grow(size_t size) {
    const size_t at = _out.size;
    _out.size += size;
    if (_out.size > _out.bytes.size()) _out.bytes.resize(_out.size * 2);
    return _out.bytes.data() + at;
}

void RecordWriter::_slot(int tag, std::uint16_t value) {
    char* slots = _out.bytes.data() + _start + slotSize;
    if (tag > _nextTag) store(slots + slotSize * _slots++, static_cast<std::uint16_t>((tag - _nextTag) * 2 - 1));
    store(slots + slotSize * _slots++, value);
    _nextTag = tag + 1;
}

size_t RecordWriter::_openBlock() {
    _grow(lengthSize);
    return _out.size;
}

size_t RecordWriter::_openField(int tag) {
    _slot(tag, 0);
    return _openBlock();
}

void RecordWriter::_closeBlock(size_t block) {
    store(_out.bytes.data() + block - lengthSize, static_cast<std::uint32_t>(_out.size - block));
}

// Closes the gap that the slots of absent fields left before the blocks.
void RecordWriter::_finish() {
    char* bytes = _out.bytes.data();
    store(bytes + _start, static_cast<std::uint16_t>(_slots));
    const size_t gap = (_reserved - _slots) * slotSize;
    if (gap == 0) return;
    const size_t blocks = _start + slotSize + _reserved * slotSize;
    std::memmove(bytes + blocks - gap, bytes + blocks, _out.size - blocks);
    _out.size -= gap;
}

RecordReader::RecordReader(std::string_view bytes, Progress& progress, int depth) : _progress(progress), _depth(depth) {
    if (depth > maxRecordDepth || --progress.recordsLeft < 0 || bytes.size() < slotSize) {
        _fail();
        return;
    }
    const size_t slotBytes = load<std::uint16_t>(bytes.data()) * slotSize;
    if (bytes.size() - slotSize < slotBytes) {
        _fail();
        return;
    }
    _slots = bytes.substr(slotSize, slotBytes);
    _blocks = bytes.substr(slotSize + slotBytes);
}

bool RecordReader::decodeAny(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&)) {
    Progress progress;
    RecordReader reader(bytes, progress, 1);
    decode(record, reader);
    return !progress.failed;
}

bool RecordReader::next() {
    while (!_slots.empty() && !_progress.failed) {
        const int slot = load<std::uint16_t>(_slots.data());
        _slots.remove_prefix(slotSize);
        if (slot % 2 == 1) {
            _tag = std::min(_tag + (slot + 1) / 2, largestTag);
            continue;
        }
        ++_tag;
        _inlineValue = slot / 2 - 1;
        return slot > 0 || _nextElement(_blocks, _block) || _fail();
    }
    return false;
}

void RecordReader::readFixed(Field<double>& field, double scale) {
    std::int64_t scaled = 0;
    _value(scaled);
    field = static_cast<double>(scaled) / scale;
}

void RecordReader::readFixed(Field<std::vector<double>>& field, double scale) {
    std::vector<std::int64_t> scaled;
    _value(scaled);
    std::vector<double>& list = field.edit();
    for (std::int64_t value : scaled) list.push_back(static_cast<double>(value) / scale);
}

void RecordReader::_value(std::int64_t& value) {
    if (_inlineValue >= 0) {
        value = _inlineValue;
    } else if (_block.size() == 4 || _block.size() == 8) {
        value = loadInteger(_block.data(), _block.size());
    } else {
        _fail();
    }
}

void RecordReader::_value(bool& value) {
    if (_inlineValue < 0) _fail();
    value = _inlineValue > 0;
}

void RecordReader::_value(double& value) {
    const std::string_view block = _takeBlock();
    if (block.size() == sizeof value) {
        value = load<double>(block.data());
    } else {
        _fail();
    }
}

void RecordReader::_value(std::string& value) {
    value = _takeBlock();
}

void RecordReader::_value(std::vector<std::int64_t>& list) {
    const std::string_view block = _takeBlock();
    if (block.empty()) return;
    const size_t width = static_cast<unsigned char>(block[0]);
    if ((width != 4 && width != 8) || (block.size() - 1) % width != 0) return void(_fail());
    list.reserve(block.size() / width);
    for (size_t at = 1; at < block.size(); at += width) list.push_back(loadInteger(block.data() + at, width));
}

void RecordReader::_value(std::vector<double>& list) {
    const std::string_view block = _takeBlock();
    if (block.empty()) return;
    constexpr size_t width = sizeof(double);
    if (block[0] != width || (block.size() - 1) % width != 0) return void(_fail());
    list.reserve(block.size() / width);
    for (size_t at = 1; at < block.size(); at += width) list.push_back(load<double>(block.data() + at));
}

void RecordReader::_value(std::vector<bool>& list) {
    for (char value : _takeBlock()) list.push_back(value != 0);
}

void RecordReader::_value(std::vector<std::string>& list) {
    std::string_view rest = _takeBlock();
    list.reserve(_countElements(rest));
    std::string_view element;
    while (_nextElement(rest, element)) list.emplace_back(element);
}

void RecordReader::_record(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&)) {
    RecordReader inner(bytes, _progress, _depth + 1);
    decode(record, inner);
}

std::string_view RecordReader::_takeBlock() {
    if (_inlineValue < 0) return _block;
    _fail();
    return {};
}

bool RecordReader::_nextElement(std::string_view& rest, std::string_view& element) {
    if (rest.empty() || _progress.failed) return false;
    if (rest.size() < lengthSize) return _fail();
    const size_t size = load<std::uint32_t>(rest.data());
    if (rest.size() - lengthSize < size) return _fail();
    element = {rest.data() + lengthSize, size};
    rest.remove_prefix(lengthSize + size);
    return true;
}

size_t RecordReader::_countElements(std::string_view rest) {
    int count = 0;
    std::string_view element;
    while (_nextElement(rest, element)) ++count;
    if (count > _progress.recordsLeft) _fail();
    return _progress.failed ? 0 : count;
}

bool RecordReader::_fail() {
    _progress.failed = true;
    return false;
}

}  // namespace cloudstep
