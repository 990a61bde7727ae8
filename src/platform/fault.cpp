/*
 * Throws formatted faults and passes reports along a linked list of listeners, one list per
 * thread, newest first.
 */
#include "platform/fault.h"

namespace cloudstep {
namespace {

thread_local FaultListener* firstListener = nullptr;

}  // namespace

void throwFault(fmt::string_view format, fmt::format_args args) {
    throw Fault(fmt::vformat(format, args));
}

void reportFault(std::string_view text) {
    if (!firstListener) fmt::print(stderr, "{}\n", text);
    for (FaultListener* listener = firstListener; listener; listener = listener->_next) listener->_onFault(text);
}

void reportCaught(std::string_view boundary, const std::exception& error) {
    reportFault(fmt::format("{}: {}", boundary, error.what()));
}

FaultListener::FaultListener(std::function<void(std::string_view)> onFault)
    : _onFault(std::move(onFault)), _next(firstListener) {
    firstListener = this;
}

FaultListener::~FaultListener() {
    // Walking the links themselves lets listeners go in any order, the first included; it must run
    // on the thread that built this one, whose list holds it.
    FaultListener** link = &firstListener;
    while (*link != this) link = &(*link)->_next;
    *link = _next;
}

}  // namespace cloudstep
