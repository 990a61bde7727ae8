/*
 * Builds and takes apart the packets that cross the link. On the way out the body is packed first,
 * because its packed size goes into the length field, and the head is put in front of it. On the
 * way in, append() buffers the bytes, cut() finds where the next packet ends, and nextFromServer()
 * or nextFromClient() reads its head and copies out the body, still packed, for unpackBody() to
 * open later. A stream that has once broken stays broken and gives no more packets.
 */
#include "net/net_proto.h"

#include <snappy.h>

#include "net/message_map.h"
#include "net/sproto.h"

namespace cloudstep {
namespace {

constexpr size_t MSG_HEAD_LEN = 7;
constexpr size_t kPushHeadSize = 9;
constexpr size_t kReplyHeadSize = 11;
constexpr size_t kLongestPackedBody = 256;
constexpr size_t kLongestRequest = 0xffff;
constexpr size_t kLongestPacket = 16 << 20;

// All head fields go through these two.
void appendHeadField(std::string& bytes, size_t width, size_t value) {
    while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
}

size_t headField(std::string_view bytes, size_t offset, size_t width) {
    size_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bytes. The
    // bytes 01 02 give 1 << 8 | 2 = 258.
    for (const char byte : bytes.substr(offset, width)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

struct PackedBody {
    // A body of 256 bytes is still zero-packed, one of 257 goes to snappy. The flag travels in the
    // head, as the bytes alone do not tell which was used.
    explicit PackedBody(std::string_view body) : compressed(body.size() > kLongestPackedBody) {
        if (compressed) {
            snappy::Compress(body.data(), body.size(), &bytes);
        } else {
            zeroPack(body, bytes);
        }
    }

    bool compressed;
    std::string bytes;
};

std::string frameFromServer(MessageId id, int serial, std::optional<ErrorCode> errorCode, std::string_view body) {
    const PackedBody packed(body);
    std::string packet;
    // The length leaves out its own four bytes: a reply with 20 packed bytes says 11 - 4 + 20 =
    // 27, and cut(4) adds the 4 again to get 31.
    appendHeadField(packet, 4, (errorCode ? kReplyHeadSize : kPushHeadSize) - 4 + packed.bytes.size());
    appendHeadField(packet, 2, id);
    appendHeadField(packet, 1, packed.compressed);
    appendHeadField(packet, 2, serial);
    if (errorCode) appendHeadField(packet, 2, *errorCode);
    return packet + packed.bytes;
}

}  // namespace

std::optional<std::string> Packet::unpackBody() const {
    std::string bytes;
    // Snappy would refuse empty input, which lacks even its length prefix, so an empty body is
    // settled before the flag is looked at.
    if (body.empty()) return bytes;
    if (!compressed) return zeroUnpack(body, bytes) ? std::optional(std::move(bytes)) : std::nullopt;

    // The claimed length is allocated only once the data has been seen to fill it.
    size_t length = 0;
    const bool sound = snappy::GetUncompressedLength(body.data(), body.size(), &length) && length <= kLongestBody &&
                       snappy::IsValidCompressedBuffer(body.data(), body.size());
    if (!sound || !snappy::Uncompress(body.data(), body.size(), &bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> frameRequest(MessageId id, int requestId, std::string_view body) {
    const PackedBody packed(body);
    const size_t length = MSG_HEAD_LEN - 2 + packed.bytes.size();
    // The limit holds for the packed size: 65530 bytes give 5 + 65530 = 65535 and just fit, one
    // more is refused.
    if (length > kLongestRequest) return std::nullopt;
    std::string packet;
    appendHeadField(packet, 2, length);
    appendHeadField(packet, 2, id);
    appendHeadField(packet, 2, requestId);
    appendHeadField(packet, 1, packed.compressed);
    return packet + packed.bytes;
}

std::string frameReply(MessageId id, int requestId, ErrorCode errorCode, std::string_view body) {
    return frameFromServer(id, requestId, errorCode, body);
}

std::string framePush(MessageId id, int pushId, std::string_view body) {
    return frameFromServer(id, pushId, std::nullopt, body);
}

void renumberPush(std::string& packet, int pushId) {
    // Length 4, message id 2 and flag 1 come before the id. The new id has the same width, so the
    // length field stays right.
    constexpr size_t kPushIdAt = 7;
    std::string id;
    appendHeadField(id, 2, static_cast<size_t>(pushId));
    packet.replace(kPushIdAt, id.size(), id);
}

// What was read is let go, so that a burst leaves no buffer of its size behind on a link that goes on quietly.
void PacketStream::append(std::string_view bytes) {
    if (_start == _buffer.size()) {
        // A swap, as an assignment of a short text would keep the long buffer.
        std::string(bytes).swap(_buffer);
    } else {
        // Moves the unread rest to the front, which ends the life of any view that cut() gave out
        // before.
        _buffer.erase(0, _start);
        _buffer += bytes;
    }
    _start = 0;
}

std::optional<Packet> PacketStream::nextFromServer() {
    const std::optional<std::string_view> bytes = cut(4);
    if (!bytes) return std::nullopt;
    Packet packet{.messageId = static_cast<MessageId>(headField(*bytes, 4, 2))};
    const MessageRecord* record = getProtoById(packet.messageId);
    // Without a record nothing tells a reply from a push, so the rest of the head stays unread.
    // The packet is already cut off, and the stream goes on with the next one.
    if (!record) return packet;

    const bool isReply = record->type == PROTO_TYPE::C2S;
    const size_t headSize = isReply ? kReplyHeadSize : kPushHeadSize;
    // cut() vouches for 7 bytes only, enough for the id and the flag but not for a push head of 9
    // or a reply head of 11.
    _broken = bytes->size() < headSize;
    if (_broken) return std::nullopt;
    packet.compressed = headField(*bytes, 6, 1) == 1;
    packet.serial = static_cast<int>(headField(*bytes, 7, 2));
    if (isReply) packet.errorCode = static_cast<ErrorCode>(headField(*bytes, 9, 2));
    packet.body = bytes->substr(headSize);
    return packet;
}

std::optional<Packet> PacketStream::nextFromClient() {
    // The least size that cut() lets through is the whole request head, so no further check is
    // needed here.
    const std::optional<std::string_view> bytes = cut(2);
    if (!bytes) return std::nullopt;
    return Packet{.messageId = static_cast<MessageId>(headField(*bytes, 2, 2)),
                  .serial = static_cast<int>(headField(*bytes, 4, 2)),
                  .compressed = headField(*bytes, 6, 1) == 1,
                  .body = std::string(bytes->substr(MSG_HEAD_LEN))};
}

std::optional<std::string_view> PacketStream::cut(size_t lengthWidth) {
    const std::string_view rest = std::string_view(_buffer).substr(_start);
    if (_broken || rest.size() < lengthWidth) return std::nullopt;
    const size_t size = lengthWidth + headField(rest, 0, lengthWidth);
    // A four-byte length can claim almost 4 GiB; the cap breaks the stream at once instead of
    // buffering towards such a size.
    _broken = size < MSG_HEAD_LEN || size > kLongestPacket;
    // _start has not moved yet, so an incomplete packet is measured again from its length on the
    // next call.
    if (_broken || rest.size() < size) return std::nullopt;
    _start += size;
    return rest.substr(0, size);
}

}  // namespace cloudstep
