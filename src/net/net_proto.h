// Packets as they lie in the stream: their big-endian heads and their packed or compressed bodies.
//
//     request: length 2, message id 2, request id 2, flag 1, body
//     reply:   length 4, message id 2, flag 1, request id 2, error code 2, body
//     push:    length 4, message id 2, flag 1, push id 2, body
//
// A length counts the bytes after itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/message.h"

namespace cloudstep {

// Request ids and push ids run from 1 to this and start again.
inline constexpr int kLargestSerial = 32767;

constexpr int nextSerial(int serial) {
    return serial >= kLargestSerial ? 1 : serial + 1;
}

struct Packet {
    MessageId messageId = 0;
    int serial = 0;  // The request id or the push id.
    ErrorCode errorCode = 0;
    bool compressed = false;
    std::string body;  // As it travelled.

    // The sproto bytes of the body; nothing when it is malformed.
    std::optional<std::string> unpackBody() const;
};

// Each takes the sproto bytes of the body. A request too long for its length field gives nothing.
std::optional<std::string> frameRequest(MessageId id, int requestId, std::string_view body);
std::string frameReply(MessageId id, int requestId, ErrorCode errorCode, std::string_view body);
std::string framePush(MessageId id, int pushId, std::string_view body);
// Gives a framed push another id.
void renumberPush(std::string& packet, int pushId);

// Cuts a stream into packets as its bytes come in.
class PacketStream {
public:
    void append(std::string_view bytes);

    // Nothing until a whole packet is there. A message that the map lacks gives its id alone.
    std::optional<Packet> nextFromServer();
    std::optional<Packet> nextFromClient();
    // A length was impossible, so nothing after it can be trusted.
    bool broken() const { return _broken; }

private:
    std::optional<std::string_view> cut(size_t lengthWidth);

    std::string _buffer;
    size_t _start = 0;
    bool _broken = false;
};

}  // namespace cloudstep
