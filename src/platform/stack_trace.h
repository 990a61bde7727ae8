// The calling stack as text, for error lines.
#pragma once

#include <string>

namespace cloudstep {

// One frame a line, as program and offset; addr2line turns these into source positions.
std::string stackTrace();

}  // namespace cloudstep
