/*
 * Does the encoding and decoding that the templates in the header share. Records come in as a void
 * pointer with a function that knows their type, and lone values are wrapped in a one-field record
 * first. Empty bytes decode as a blank body on both paths.
 */
#include "net/message.h"

#include <charconv>

#include "net/sproto.h"
#include "platform/fault.h"

namespace cloudstep::wire {
namespace {

// The record `protodata`, of which a message uses one field.
template <class T, int tag>
struct ProtoData {
    Field<T> value;

    void encode(RecordWriter& writer) const {
        writer.reserveSlots(2);
        writer.write(tag, value);
    }
    void decode(RecordReader& reader) {
        // Fields with another tag are passed over, and a missing field leaves the zero value.
        while (reader.next()) {
            if (reader.tag() == tag) reader.read(value);
        }
    }
};

using WrappedNumber = ProtoData<std::int64_t, 0>;
using WrappedString = ProtoData<std::string, 1>;
using WrappedBool = ProtoData<bool, 2>;

template <class Wrapped>
std::string encodeWrapped(const Wrapped& wrapped) {
    std::string bytes;
    RecordWriter::encode(wrapped, bytes);
    return bytes;
}

template <class Wrapped, class T>
bool decodeWrapped(std::string_view bytes, T& value) {
    Wrapped wrapped;
    // On malformed bytes the caller's value stays as it was.
    if (!bytes.empty() && !RecordReader::decode(bytes, wrapped)) return false;
    value = *wrapped.value;
    return true;
}

}  // namespace

std::string encodeRecord(const void* record, void (*encode)(const void*, RecordWriter&)) {
    std::string bytes;
    const bool encoded = contain("encode proto error:", [&] { RecordWriter::encodeAny(record, encode, bytes); });
    // A failed encoding gives an empty string, not the bytes written up to the failure.
    return encoded ? bytes : std::string();
}

bool decodeRecord(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&)) {
    return bytes.empty() || RecordReader::decodeAny(bytes, record, decode);
}

std::int64_t numberOf(const std::string& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits with an optional minus: "-5" gives -5, but "12a" stops early
    // and gives 0. A number out of range leaves 0 in place, so the error code needs no look.
    return end == text.data() + text.size() ? number : 0;
}

std::string encodeScalar(std::int64_t value) {
    return encodeWrapped(WrappedNumber{value});
}

std::string encodeScalar(const std::string& value) {
    return encodeWrapped(WrappedString{value});
}

std::string encodeScalar(bool value) {
    return encodeWrapped(WrappedBool{value});
}

bool decodeScalar(std::string_view bytes, std::int64_t& value) {
    return decodeWrapped<WrappedNumber>(bytes, value);
}

bool decodeScalar(std::string_view bytes, std::string& value) {
    return decodeWrapped<WrappedString>(bytes, value);
}

bool decodeScalar(std::string_view bytes, bool& value) {
    return decodeWrapped<WrappedBool>(bytes, value);
}

}  // namespace cloudstep::wire
