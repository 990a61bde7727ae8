// The sproto codec: what the generated encode() and decode() of each record are written with, and zero-packing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/message.h"

namespace cloudstep {

inline constexpr int kMaxRecordDepth = 64;
// A tag past it reads as it.
inline constexpr int kLargestTag = 1 << 20;
// What one body may come to once it is unpacked or decompressed.
inline constexpr size_t kLongestBody = 32 << 20;
// What one body may decode to: a blank record is six bytes on the wire and far more in memory.
inline constexpr int kMostRecords = 1 << 17;
inline constexpr size_t kMostDecodedBytes = 64 << 20;

// Appends one record to a buffer. Fields must be written by rising tag.
class RecordWriter {
public:
    // Replaces the contents of `out`, reusing its memory. Throws when the record is nested too deeply.
    template <class Record>
    static void encode(const Record& record, std::string& out) {
        encodeAny(&record, &encodeAs<Record>, out);
    }
    static void encodeAny(const void* record, void (*encode)(const void*, RecordWriter&), std::string& out);

    // Comes first: the most slots that the record can need.
    [[gnu::always_inline]] void reserveSlots(size_t count) {
        _reserved = count;
        grow(count * kSlotSize);
    }

    template <class F>
    void write(int tag, const F& field) {
        if (field.has()) putField(tag, *field);
    }
    void writeFixed(int tag, const Field<double>& field, double scale);
    void writeFixed(int tag, const Field<std::vector<double>>& field, double scale);

    // Writes a map as the list of the records that `toRecord(key, value)` gives.
    template <class Map, class ToRecord>
    void writeMap(int tag, const Field<Map>& field, ToRecord toRecord) {
        if (!field.has()) return;
        const size_t block = openField(tag);
        for (const auto& [key, value] : field) putBlock(toRecord(key, value));
        closeBlock(block);
    }

private:
    // The buffer as the writers see it: `data` and `room` stand for `bytes.data()` and `bytes.size()`.
    struct Output {
        std::string& bytes;
        char* data;
        size_t room;
        size_t size = 0;
    };

    RecordWriter(Output& out, int depth);

    template <class Record>
    static void encodeAs(const void* record, RecordWriter& writer) {
        static_cast<const Record*>(record)->encode(writer);
    }

    template <class T>
    void putField(int tag, const T& value) {
        if constexpr (wire::Record<T>) {
            putSlot(tag, 0);
            putBlock(value);
        } else if constexpr (wire::Id<T>) {
            putField(tag, wire::plain(value));
        } else {
            putField(tag, static_cast<std::int64_t>(value));
        }
    }
    template <class T>
    void putField(int tag, const std::vector<T>& list) {
        if constexpr (wire::Record<T>) {
            const size_t block = openField(tag);
            for (const T& record : list) putBlock(record);
            closeBlock(block);
        } else if constexpr (wire::Id<T>) {
            std::vector<wire::Plain<T>> values;
            for (const T& id : list) values.push_back(wire::plain(id));
            putField(tag, values);
        } else {
            std::vector<std::int64_t> values;
            for (const T& value : list) values.push_back(static_cast<std::int64_t>(value));
            putField(tag, values);
        }
    }
    // Most numbers are small: their slot alone is written without the setting up that a block takes.
    [[gnu::always_inline]] void putField(int tag, std::int64_t value) {
        if (value >= 0 && value <= kLargestInline) return putSlot(tag, static_cast<std::uint16_t>((value + 1) * 2));
        putWideField(tag, value);
    }
    void putWideField(int tag, std::int64_t value);
    void putField(int tag, double value);
    void putField(int tag, const std::string& value);
    void putField(int tag, const std::vector<std::int64_t>& list);
    void putField(int tag, const std::vector<double>& list);
    void putField(int tag, const std::vector<bool>& list);
    void putField(int tag, const std::vector<std::string>& list);

    template <class Record>
    void putBlock(const Record& record) {
        recordBlock(&record, &encodeAs<Record>);
    }
    void recordBlock(const void* record, void (*encode)(const void*, RecordWriter&));
    void textBlock(const std::string& text);

    static constexpr size_t kSlotSize = 2;
    static constexpr size_t kLengthSize = 4;
    static constexpr std::int64_t kLargestInline = 32766;

    // The steps that every field takes are written here, so that each record's own code takes them without a call.

    // Gives the place of `size` more bytes, moving the buffer only when they do not fit.
    [[gnu::always_inline]] char* grow(size_t size) {
        if (_out.room - _out.size < size) [[unlikely]]
            makeRoom(size);
        char* at = _out.data + _out.size;
        _out.size += size;
        return at;
    }
    void makeRoom(size_t size);
    [[gnu::always_inline]] void putSlot(int tag, std::uint16_t value) {
        char* slots = _out.data + _start + kSlotSize;
        if (tag > _nextTag) {
            const auto skip = static_cast<std::uint16_t>((tag - _nextTag) * 2 - 1);
            std::memcpy(slots + kSlotSize * _slots++, &skip, kSlotSize);
        }
        std::memcpy(slots + kSlotSize * _slots++, &value, kSlotSize);
        _nextTag = tag + 1;
    }
    [[gnu::always_inline]] size_t openBlock() {
        grow(kLengthSize);
        return _out.size;
    }
    [[gnu::always_inline]] size_t openField(int tag) {
        putSlot(tag, 0);
        return openBlock();
    }
    [[gnu::always_inline]] void closeBlock(size_t block) {
        const auto size = static_cast<std::uint32_t>(_out.size - block);
        std::memcpy(_out.data + block - kLengthSize, &size, kLengthSize);
    }
    void finish();

    Output& _out;
    int _depth;
    size_t _start;
    size_t _reserved = 0;
    size_t _slots = 0;
    int _nextTag = 0;
};

// Walks the fields of one record. Malformed input ends the walk and fails the whole decoding.
class RecordReader {
public:
    // Adds the fields in `bytes` to a blank record. False when they are malformed.
    template <class Record>
    static bool decode(std::string_view bytes, Record& record) {
        return decodeAny(bytes, &record, &decodeAs<Record>);
    }
    static bool decodeAny(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&));

    // Moves to the next present field; one that is not read is passed over. Once the decoding has failed, no field
    // is given: the caller's loop ends and the record is thrown away. Like the other steps of every field, it is
    // written here so that each record's own code takes it without a call.
    [[gnu::always_inline]] bool next() {
        while (_slot != _slotsEnd) {
            std::uint16_t slot;
            std::memcpy(&slot, _slot, sizeof slot);
            _slot += sizeof slot;
            if (slot % 2 == 1) {
                _tag = std::min(_tag + (slot + 1) / 2, kLargestTag);
                continue;
            }
            ++_tag;
            _inlineValue = slot / 2 - 1;
            if (slot > 0) return !_progress.failed;
            return nextElement(_blocks, _fieldBlock) || giveUp();
        }
        return false;
    }
    int tag() const { return _tag; }

    template <class F>
    void read(F& field) {
        takeValue(field.edit());
    }
    void readFixed(Field<double>& field, double scale);
    void readFixed(Field<std::vector<double>>& field, double scale);

    // Reads a list of records into a map by calling `insert(map, record)` for each.
    template <class Record, class Map, class Insert>
    void readMap(Field<Map>& field, Insert insert) {
        std::vector<Record> records;
        takeValue(records);
        constexpr size_t nodeSize = sizeof(typename Map::value_type) + 4 * sizeof(void*);
        if (!charge(records.size() * nodeSize)) return;
        Map& map = field.edit();
        for (Record& record : records) insert(map, record);
    }

private:
    struct Progress {
        bool failed = false;
        int recordsLeft = kMostRecords;
        // Roughly: what records, texts and lists take in memory.
        size_t bytesLeft = kMostDecodedBytes;
    };

    RecordReader(std::string_view bytes, Progress& progress, int depth);

    template <class Record>
    static void decodeAs(void* record, RecordReader& reader) {
        static_cast<Record*>(record)->decode(reader);
    }

    template <class T>
    void takeValue(T& value) {
        if constexpr (wire::Record<T>) {
            if (charge(sizeof(T))) takeRecord(takeBlock(), &value, &decodeAs<T>);
        } else if constexpr (wire::Id<T>) {
            wire::Plain<T> plain{};
            takeValue(plain);
            value = wire::idFrom<T>(plain);
        } else {
            std::int64_t plain = 0;
            takeValue(plain);
            value = static_cast<T>(plain);
        }
    }
    template <class T>
    void takeValue(std::vector<T>& list) {
        if constexpr (wire::Record<T>) {
            std::string_view rest = takeBlock();
            const size_t count = countElements(rest);
            if (!charge(count * sizeof(T))) return;
            list.reserve(count);
            std::string_view element;
            while (nextElement(rest, element)) takeRecord(element, &list.emplace_back(), &decodeAs<T>);
        } else if constexpr (wire::Id<T>) {
            std::vector<wire::Plain<T>> values;
            takeValue(values);
            for (const auto& value : values) list.push_back(wire::idFrom<T>(value));
        } else {
            std::vector<std::int64_t> values;
            takeValue(values);
            for (std::int64_t value : values) list.push_back(static_cast<T>(value));
        }
    }
    [[gnu::always_inline]] void takeValue(std::int64_t& value) {
        if (_inlineValue >= 0) {
            value = _inlineValue;
        } else if (_fieldBlock.size() == 4) {
            std::int32_t narrow;
            std::memcpy(&narrow, _fieldBlock.data(), sizeof narrow);
            value = narrow;
        } else if (_fieldBlock.size() == 8) {
            std::memcpy(&value, _fieldBlock.data(), sizeof value);
        } else {
            giveUp();
        }
    }
    [[gnu::always_inline]] void takeValue(bool& value) {
        if (_inlineValue < 0) giveUp();
        value = _inlineValue > 0;
    }
    void takeValue(double& value);
    void takeValue(std::string& value);
    void takeValue(std::vector<std::int64_t>& list);
    void takeValue(std::vector<double>& list);
    void takeValue(std::vector<bool>& list);
    void takeValue(std::vector<std::string>& list);

    void takeRecord(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&));
    [[gnu::always_inline]] std::string_view takeBlock() {
        if (_inlineValue < 0) return _fieldBlock;
        giveUp();
        return {};
    }
    bool nextElement(std::string_view& rest, std::string_view& element);
    size_t countElements(std::string_view rest);
    // False, and the decoding fails, when the body would take more memory than it may.
    [[gnu::always_inline]] bool charge(size_t bytes) {
        if (_progress.failed || bytes > _progress.bytesLeft) return giveUp();
        _progress.bytesLeft -= bytes;
        return true;
    }
    [[gnu::always_inline]] bool giveUp() {
        _progress.failed = true;
        return false;
    }

    Progress& _progress;
    int _depth;
    const char* _slot = nullptr;
    const char* _slotsEnd = nullptr;
    std::string_view _blocks;
    int _tag = -1;
    int _inlineValue = -1;  // -1 when the field is in _fieldBlock
    std::string_view _fieldBlock;
};

// Both replace the contents of `out`, reusing its memory. Unpacking fails past kLongestBody.
void zeroPack(std::string_view plain, std::string& out);
bool zeroUnpack(std::string_view packed, std::string& out);

template <class F>
void mergeField(F& field, const F& patch) {
    if (!patch.has()) return;
    if constexpr (wire::Record<std::remove_cvref_t<decltype(*patch)>>) {
        field.edit().merge(*patch);
    } else {
        field = patch;
    }
}

}  // namespace cloudstep
