// The result codes of the game server and the account service. Their names are in "pb/errors/<group>.h".
#pragma once

#include <string>

namespace cloudstep {

using ErrorCode = int;

// The text the player sees for a code; the code's digits when the table lacks it.
std::string errmsg(ErrorCode code);

}  // namespace cloudstep
