// Any fault reported during a test fails it, unless the test said that it expects some.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// Collects the faults reported while it exists, in place of failing the test.
class ExpectedFaults {
public:
    ExpectedFaults();
    ~ExpectedFaults();
    ExpectedFaults(const ExpectedFaults&) = delete;
    ExpectedFaults& operator=(const ExpectedFaults&) = delete;

    bool mention(std::string_view text) const;

    std::vector<std::string> texts;

private:
    ExpectedFaults* _previous;
};

}  // namespace cloudstep
