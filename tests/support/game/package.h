// An installed package that a test adds files to, as a new build of the package would bring them.
#pragma once

#include "platform/services.h"

namespace cloudstep {

// Provides the machine's files: a package of the repository's resources, each linked from a temporary folder
// (`files().packageRoot()`) where a test may add files or replace them, and a data folder beside it. Both go with the
// machine. For `GameOptions::prepare`.
void provideWritablePackage(Services& machine);

}  // namespace cloudstep
