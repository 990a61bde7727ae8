// Typed descriptors of the messages between client and server. protogen declares one for each line of res/pb/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/error_code.h"
#include "net/field.h"
#include "platform/lifetime.h"
#include "platform/strong_id.h"

namespace cloudstep {

class RecordReader;
class RecordWriter;

using MessageId = std::uint16_t;

// The body of a message that has none.
struct NoBody {};

struct Message {
    MessageId id;
    const char* name;  // "M_Bag.getBagInfo"
};

// Sent by the client with a Body and answered with an error code and a Reply.
template <class Body, class Reply>
struct Request : Message {};

// Sent by the server unasked.
template <class Body>
struct Push : Message {};

enum class Spinner : bool { Hidden, Shown };

namespace wire {

std::string encodeRecord(const void* record, void (*encode)(const void*, RecordWriter&));
bool decodeRecord(std::string_view bytes, void* record, void (*decode)(void*, RecordReader&));

// A lone number, text or truth value travels as that field of a `protodata` record.
std::string encodeScalar(std::int64_t value);
std::string encodeScalar(const std::string& value);
std::string encodeScalar(bool value);
bool decodeScalar(std::string_view bytes, std::int64_t& value);
bool decodeScalar(std::string_view bytes, std::string& value);
bool decodeScalar(std::string_view bytes, bool& value);

template <class T>
concept Record = requires(const T& record) {
    record.blank();
};

template <class T>
concept Id = requires {
    typename T::ValueType;
};

// An id travels as its number, or as decimal text when its tag says `travelsAsText`. An id that is a text travels
// unchanged.
template <class Tag, class Value>
auto plain(const StrongId<Tag, Value>& id) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return id.value();
    } else if constexpr (requires { Tag::travelsAsText; }) {
        return std::to_string(id.value());
    } else {
        return static_cast<std::int64_t>(id.value());
    }
}

template <Id T>
using Plain = decltype(plain(T{}));

// A text that is no number reads as 0.
std::int64_t numberOf(const std::string& text);

template <Id T>
T idFrom(const Plain<T>& value) {
    if constexpr (std::is_same_v<typename T::ValueType, std::string>) {
        return T(value);
    } else if constexpr (std::is_same_v<Plain<T>, std::string>) {
        return T(numberOf(value));
    } else {
        return T(static_cast<typename T::ValueType>(value));
    }
}

}  // namespace wire

// The sproto bytes of a body, not yet packed.
template <class T>
std::string encodeBody([[maybe_unused]] const T& body) {
    if constexpr (std::is_same_v<T, NoBody>) {
        return {};
    } else if constexpr (wire::Record<T>) {
        return wire::encodeRecord(
            &body, [](const void* record, RecordWriter& writer) { static_cast<const T*>(record)->encode(writer); });
    } else if constexpr (wire::Id<T>) {
        return wire::encodeScalar(wire::plain(body));
    } else if constexpr (std::is_enum_v<T>) {
        return wire::encodeScalar(static_cast<std::int64_t>(body));
    } else {
        return wire::encodeScalar(body);
    }
}

// False when the bytes are malformed. No bytes at all are a blank body.
template <class T>
bool decodeBody([[maybe_unused]] std::string_view bytes, T& body) {
    body = T{};
    if constexpr (std::is_same_v<T, NoBody>) {
        return true;
    } else if constexpr (wire::Record<T>) {
        return wire::decodeRecord(bytes, &body,
                                  [](void* record, RecordReader& reader) { static_cast<T*>(record)->decode(reader); });
    } else if constexpr (wire::Id<T>) {
        wire::Plain<T> value{};
        const bool decoded = wire::decodeScalar(bytes, value);
        body = wire::idFrom<T>(value);
        return decoded;
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t value = 0;
        const bool decoded = wire::decodeScalar(bytes, value);
        body = static_cast<T>(value);
        return decoded;
    } else {
        return wire::decodeScalar(bytes, body);
    }
}

// Takes a reply or a push in two steps, since a body that does not decode must change nothing.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual bool decode(std::string_view bytes) = 0;
    virtual void deliver() = 0;
    // False once the callback's owner is gone.
    virtual bool listening() const = 0;
};

template <class T>
class ReceiverOf final : public Receiver {
public:
    explicit ReceiverOf(const Callback<T>& callback) : _callback(callback) {}
    bool decode(std::string_view bytes) override { return decodeBody(bytes, _body); }
    void deliver() override { _callback(_body); }
    bool listening() const override { return static_cast<bool>(_callback); }

private:
    Callback<T> _callback;
    T _body{};
};

// A request on its way to the session.
struct Call {
    Message message;
    std::string body;
    std::unique_ptr<Receiver> receiver;
    Callback<ErrorCode> onRefused;
    Spinner spinner = Spinner::Shown;
    // Runs after either handler, even one that failed.
    Callback<> onAnswered;
};

template <class Body, class Reply>
Call makeCall(Request<Body, Reply> message, const Body& body, const Callback<Reply>& onReply,
              const Callback<ErrorCode>& onRefused, Spinner spinner) {
    return {message, encodeBody(body), std::unique_ptr<Receiver>(new ReceiverOf<Reply>(onReply)), onRefused, spinner};
}

}  // namespace cloudstep
