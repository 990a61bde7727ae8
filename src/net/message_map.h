// The catalogue of every message and error code, as protogen found them under res/pb/.
#pragma once

#include <span>

#include "net/message.h"

namespace cloudstep {

enum class PROTO_TYPE { C2S = 1, S2C = 2 };
enum class PROTO_LOG { NONE, REQUEST, EC, ALL };

struct MessageRecord {
    MessageId id;
    PROTO_TYPE type;
    const char* fullname;  // "auth.login"
    const char* request;   // Schema names; empty where there is no body.
    const char* response;
    const char* service;
    const char* desc;
    PROTO_LOG log;
};

struct ErrorRecord {
    ErrorCode code;
    const char* message;
};

// Both are sorted by number.
std::span<const MessageRecord> messageRecords();
std::span<const ErrorRecord> errorRecords();

// Null for an id that the map lacks.
const MessageRecord* getProtoById(MessageId id);

}  // namespace cloudstep
