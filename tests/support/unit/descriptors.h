// Running out of file descriptors, for as long as a test needs.
#pragma once

#include <functional>

namespace cloudstep {

// Runs `during` while the process can open nothing more, as when it holds as many files as it may, and gives them
// all back after. Gives the error that the last open met: EMFILE.
int whileDescriptorsRunOut(const std::function<void()>& during);

}  // namespace cloudstep
