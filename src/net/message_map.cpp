/*
 * Finds messages and error texts by binary search, which relies on both tables being sorted by
 * number.
 */
#include "net/message_map.h"

#include <algorithm>

namespace cloudstep {

const MessageRecord* getProtoById(MessageId id) {
    const auto records = messageRecords();
    const auto found = std::partition_point(records.begin(), records.end(),
                                            [id](const MessageRecord& record) { return record.id < id; });
    // The search stops at the first id not below the one sought: among 3, 7 and 9, 5 lands on 7
    // and gives null.
    return found != records.end() && found->id == id ? &*found : nullptr;
}

std::string errmsg(ErrorCode code) {
    const auto records = errorRecords();
    const auto found = std::partition_point(records.begin(), records.end(),
                                            [code](const ErrorRecord& record) { return record.code < code; });
    return found != records.end() && found->code == code ? found->message : std::to_string(code);
}

}  // namespace cloudstep
