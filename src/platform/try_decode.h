// Decoding of JSON that came from a server.
#pragma once

#include <optional>

#include "platform/fault.h"
#include "platform/row_reader.h"

namespace cloudstep {

// Nothing for data of the wrong shape. The complaint is not logged, since it may quote a token.
template <class T>
std::optional<T> tryDecode(const Json& data) {
    try {
        return decode<T>(data);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

}  // namespace cloudstep
