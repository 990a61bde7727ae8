// The sproto codec: what the generated encode() and decode() of each record are written with, and zero-packing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/message.h"

namespace cloudstep {

inline constexpr int kMaxRecordDepth = 64;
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
    void reserveSlots(size_t count);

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
    void putField(int tag, std::int64_t value);
    [[gnu::noinline]] void putWideField(int tag, std::int64_t value);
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

    char* grow(size_t size);
    void makeRoom(size_t size);
    void putSlot(int tag, std::uint16_t value);
    size_t openBlock();
    size_t openField(int tag);
    void closeBlock(size_t block);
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

    // Moves to the next present field; one that is not read is passed over.
    bool next();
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
    void takeValue(std::int64_t& value);
    void takeValue(bool& value);
    void takeValue(double& value);
    void takeValue(std::string& value);
    void takeValue(std::vector<std::int64_t>& list);
    void takeValue(std::vector<double>& list);
    void takeValue(std::vector<bool>& list);
    void takeValue(std::vector<std::string>& list);

    void takeRecord(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&));
    std::string_view takeBlock();
    bool nextElement(std::string_view& rest, std::string_view& element);
    size_t countElements(std::string_view rest);
    // False, and the decoding fails, when the body would take more memory than it may.
    bool charge(size_t bytes);
    bool giveUp();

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
