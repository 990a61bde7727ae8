/*
 * Writes records to the sproto wire form and reads them back. A record is a two-byte slot count,
 * the slots, and then the blocks for values that do not fit a slot. Nested writers append to one
 * shared Output, and finish() must run on each once its fields are written. Nested readers share
 * one Progress, so a failure at any depth fails the whole decoding, which decodeAny() reports at
 * the end.
 */
#include "net/sproto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/fault.h"

namespace cloudstep {
namespace {

static_assert(std::endian::native == std::endian::little, "sproto numbers are copied as they lie in memory");

constexpr size_t kSlotSize = 2;
constexpr size_t kLengthSize = 4;

// Blocks start at any offset, so numbers are copied with memcpy here and in load(); a cast pointer
// could be misaligned.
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
    // The round trip changes a value out of range: 2147483647 survives it, 2147483648 does not.
    return value == static_cast<std::int32_t>(value);
}

std::int64_t loadInteger(const char* at, size_t width) {
    // A four-byte value is sign-extended, so -1 stays -1. Any width but 4 is read as 8 bytes, so
    // the caller checks it first.
    return width == 4 ? load<std::int32_t>(at) : load<std::int64_t>(at);
}

}  // namespace

void RecordWriter::makeRoom(size_t size) {
    // Doubling keeps the copying rare: with 100 bytes used and 20 wanted, the string grows to 240.
    // It may move, so a pointer from an earlier grow() must not be used after this.
    _out.bytes.resize((_out.size + size) * 2);
    _out.data = _out.bytes.data();
    _out.room = _out.bytes.size();
}

RecordWriter::RecordWriter(Output& out, int depth) : _out(out), _depth(depth), _start(out.size) {
    if (depth > kMaxRecordDepth) fail("record nested more than {} deep", kMaxRecordDepth);
    grow(kSlotSize);
}

void RecordWriter::encodeAny(const void* record, void (*encode)(const void*, RecordWriter&), std::string& out) {
    Output output{out, out.data(), out.size()};
    RecordWriter writer(output, 1);
    encode(record, writer);
    writer.finish();
    // The string may have been grown beyond what was written; the spare room is cut off here.
    out.resize(output.size);
}

void RecordWriter::writeFixed(int tag, const Field<double>& field, double scale) {
    // Rounding matters, as 0.29 * 100 is slightly below 29 in binary and would be truncated to 28.
    // An absent field writes nothing.
    if (field.has()) putField(tag, static_cast<std::int64_t>(std::llround(field * scale)));
}

void RecordWriter::writeFixed(int tag, const Field<std::vector<double>>& field, double scale) {
    if (!field.has()) return;
    std::vector<std::int64_t> scaled;
    for (double value : field) scaled.push_back(std::llround(value * scale));
    putField(tag, scaled);
}

void RecordWriter::putWideField(int tag, std::int64_t value) {
    // Unlike a list, a single number carries no width byte; the length of its block, 4 or 8, tells
    // it.
    const size_t block = openField(tag);
    if (fitsFourBytes(value)) {
        store(grow(4), static_cast<std::int32_t>(value));
    } else {
        store(grow(8), value);
    }
    closeBlock(block);
}

void RecordWriter::putField(int tag, double value) {
    const size_t block = openField(tag);
    store(grow(sizeof value), value);
    closeBlock(block);
}

void RecordWriter::putField(int tag, const std::string& value) {
    // A slot of 0 says that the value lies in a block. textBlock() writes the length itself, so no
    // block is opened or closed around it.
    putSlot(tag, 0);
    textBlock(value);
}

void RecordWriter::putField(int tag, const std::vector<std::int64_t>& list) {
    const size_t block = openField(tag);
    if (!list.empty()) {
        // One width serves the whole list, so a single large value widens all: two small numbers
        // take 1 + 2 * 4 = 9 bytes, but 17 if either needs eight. An empty list has no width byte.
        const bool narrow = std::all_of(list.begin(), list.end(), fitsFourBytes);
        const size_t width = narrow ? 4 : 8;
        char* at = grow(1 + list.size() * width);
        *at++ = static_cast<char>(width);
        for (std::int64_t value : list) {
            if (narrow) {
                store(at, static_cast<std::int32_t>(value));
            } else {
                store(at, value);
            }
            at += width;
        }
    }
    closeBlock(block);
}

void RecordWriter::putField(int tag, const std::vector<double>& list) {
    const size_t block = openField(tag);
    if (!list.empty()) {
        char* at = grow(1 + list.size() * sizeof(double));
        *at++ = sizeof(double);
        for (double value : list) {
            store(at, value);
            at += sizeof value;
        }
    }
    closeBlock(block);
}

void RecordWriter::putField(int tag, const std::vector<bool>& list) {
    const size_t block = openField(tag);
    char* at = grow(list.size());
    for (bool value : list) *at++ = value;
    closeBlock(block);
}

void RecordWriter::putField(int tag, const std::vector<std::string>& list) {
    const size_t block = openField(tag);
    // Each text keeps its own length inside the outer block: "ab" and "c" take 4 + 2 + 4 + 1 = 11
    // bytes.
    for (const std::string& text : list) textBlock(text);
    closeBlock(block);
}

void RecordWriter::recordBlock(const void* record, void (*encode)(const void*, RecordWriter&)) {
    const size_t block = openBlock();
    RecordWriter inner(_out, _depth + 1);
    encode(record, inner);
    // Must come before the block is closed, as it may still shorten the record.
    inner.finish();
    closeBlock(block);
}

void RecordWriter::textBlock(const std::string& text) {
    char* at = grow(kLengthSize + text.size());
    store(at, static_cast<std::uint32_t>(text.size()));
    std::memcpy(at + kLengthSize, text.data(), text.size());
}

// Closes the gap that the slots of absent fields left before the blocks.
void RecordWriter::finish() {
    char* bytes = _out.data;
    store(bytes + _start, static_cast<std::uint16_t>(_slots));
    // With 5 slots reserved and 3 used the gap is 4 bytes: the blocks move from _start + 12 to
    // _start + 8, right behind the used slots. The ranges may overlap, hence memmove.
    const size_t gap = (_reserved - _slots) * kSlotSize;
    if (gap == 0) return;
    const size_t blocks = _start + kSlotSize + _reserved * kSlotSize;
    std::memmove(bytes + blocks - gap, bytes + blocks, _out.size - blocks);
    _out.size -= gap;
}

RecordReader::RecordReader(std::string_view bytes, Progress& progress, int depth) : _progress(progress), _depth(depth) {
    // recordsLeft is shared by all nested readers, so it bounds the records of the whole message,
    // while the depth bounds the recursion.
    if (depth > kMaxRecordDepth || --progress.recordsLeft < 0 || bytes.size() < kSlotSize) {
        giveUp();
        return;
    }
    const size_t slotBytes = load<std::uint16_t>(bytes.data()) * kSlotSize;
    // The subtraction cannot wrap, as two bytes were checked for above. With 10 bytes and 3 slots,
    // 6 of the remaining 8 are slots and 2 are left for blocks.
    if (bytes.size() - kSlotSize < slotBytes) {
        giveUp();
        return;
    }
    _slot = bytes.data() + kSlotSize;
    _slotsEnd = _slot + slotBytes;
    _blocks = bytes.substr(kSlotSize + slotBytes);
}

bool RecordReader::decodeAny(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&)) {
    Progress progress;
    RecordReader reader(bytes, progress, 1);
    decode(record, reader);
    // After a failure the record may be partly filled, so its contents count only when this is
    // true.
    return !progress.failed;
}

void RecordReader::readFixed(Field<double>& field, double scale) {
    std::int64_t scaled = 0;
    takeValue(scaled);
    field = static_cast<double>(scaled) / scale;
}

void RecordReader::readFixed(Field<std::vector<double>>& field, double scale) {
    std::vector<std::int64_t> scaled;
    takeValue(scaled);
    std::vector<double>& list = field.edit();
    for (std::int64_t value : scaled) list.push_back(static_cast<double>(value) / scale);
}

void RecordReader::takeValue(double& value) {
    const std::string_view block = takeBlock();
    if (block.size() == sizeof value) {
        value = load<double>(block.data());
    } else {
        giveUp();
    }
}

void RecordReader::takeValue(std::string& value) {
    const std::string_view block = takeBlock();
    if (charge(block.size())) value = block;
}

void RecordReader::takeValue(std::vector<std::int64_t>& list) {
    const std::string_view block = takeBlock();
    if (block.empty()) return;
    const size_t width = static_cast<unsigned char>(block[0]);
    // The width is checked before it divides, so a width byte of 0 is refused without a division
    // by zero.
    if ((width != 4 && width != 8) || (block.size() - 1) % width != 0) return void(giveUp());
    // The charge is for the decoded size, before anything is reserved. Two four-byte numbers make
    // a block of 9 bytes; 9 / 4 drops the width byte and gives 2, charged as 16 bytes.
    if (!charge(block.size() / width * sizeof(std::int64_t))) return;
    list.reserve(block.size() / width);
    for (size_t at = 1; at < block.size(); at += width) list.push_back(loadInteger(block.data() + at, width));
}

void RecordReader::takeValue(std::vector<double>& list) {
    const std::string_view block = takeBlock();
    if (block.empty()) return;
    constexpr size_t width = sizeof(double);
    if (block[0] != width || (block.size() - 1) % width != 0) return void(giveUp());
    if (!charge(block.size())) return;
    list.reserve(block.size() / width);
    for (size_t at = 1; at < block.size(); at += width) list.push_back(load<double>(block.data() + at));
}

void RecordReader::takeValue(std::vector<bool>& list) {
    const std::string_view block = takeBlock();
    // Charged at eight values to the byte, as std::vector<bool> commonly packs them.
    if (!charge(block.size() / 8)) return;
    for (char value : block) list.push_back(value != 0);
}

void RecordReader::takeValue(std::vector<std::string>& list) {
    std::string_view rest = takeBlock();
    // Counting first lets the charge cover the string objects too: an empty text takes 4 bytes
    // here but a whole std::string in memory. If an element is malformed, the count is 0 and the
    // loop below adds nothing.
    const size_t count = countElements(rest);
    if (!charge(count * sizeof(std::string) + rest.size())) return;
    list.reserve(count);
    std::string_view element;
    while (nextElement(rest, element)) list.emplace_back(element);
}

void RecordReader::takeRecord(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&)) {
    RecordReader inner(bytes, _progress, _depth + 1);
    decode(record, inner);
}

// False means either the end or a failure; only _progress.failed tells them apart.
bool RecordReader::nextElement(std::string_view& rest, std::string_view& element) {
    if (rest.empty() || _progress.failed) return false;
    if (rest.size() < kLengthSize) return giveUp();
    const size_t size = load<std::uint32_t>(rest.data());
    if (rest.size() - kLengthSize < size) return giveUp();
    element = {rest.data() + kLengthSize, size};
    rest.remove_prefix(kLengthSize + size);
    return true;
}

size_t RecordReader::countElements(std::string_view rest) {
    int count = 0;
    std::string_view element;
    while (nextElement(rest, element)) ++count;
    // Holds the count to the records still allowed before a caller reserves room for it. The view
    // was passed by value, so the caller still stands at the first element.
    if (count > _progress.recordsLeft) giveUp();
    return _progress.failed ? 0 : count;
}

}  // namespace cloudstep
