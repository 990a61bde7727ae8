// Starting the real client as a process of its own, for the benchmarks that measure it from outside.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace cloudstep {

// Starts `command` (its program's path first) with its output thrown away, and its errors too unless `keepErrors`.
pid_t spawnQuietly(std::vector<std::string> command, bool keepErrors = false);

}  // namespace cloudstep
