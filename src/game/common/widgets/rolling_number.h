// Has any label count its way to a new number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/lifetime.h"

namespace cloudstep {

class Text;

struct RollOptions {
    double seconds = 0.5;
    // By default the number that the label was last rolled to or had reached; the first one shows at once.
    std::optional<std::int64_t> from = {};
    std::function<std::string(std::int64_t)> format = {};
    bool pulse = true;  // The label swells at the end.
    Callback<> onEnd = {};
};

void rollNumber(Text& label, std::int64_t to, const RollOptions& options = {});

}  // namespace cloudstep
