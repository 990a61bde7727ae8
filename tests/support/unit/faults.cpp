#include "support/unit/faults.h"

#include <gmock/gmock.h>

#include "platform/fault.h"

namespace cloudstep {
namespace {

ExpectedFaults* expected = nullptr;

void onFault(std::string_view text) {
    if (expected) {
        expected->texts.emplace_back(text);
    } else {
        ADD_FAILURE() << "fault: " << text;
    }
}

}  // namespace

ExpectedFaults::ExpectedFaults() : _previous(std::exchange(expected, this)) {}

ExpectedFaults::~ExpectedFaults() {
    expected = _previous;
}

bool ExpectedFaults::mention(std::string_view text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [text](const std::string& fault) { return fault.find(text) != std::string::npos; });
}

}  // namespace cloudstep

// Weak, so that the benchmarks and the tour can use the harnesses with a main() of their own.
[[gnu::weak]] int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const cloudstep::FaultListener listener(cloudstep::onFault);
    return RUN_ALL_TESTS();
}
