/*
 * Starts a program with its standard output discarded and returns its process id without waiting
 * for it to end, which is left to the caller.
 */
#include "launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/fault.h"

namespace cloudstep {

pid_t spawnQuietly(std::vector<std::string> command, bool keepErrors) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
    // has read them.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!keepErrors) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The first word is taken as a path; PATH is not searched.
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) fail("cannot start {}", command[0]);
    return child;
}

}  // namespace cloudstep
