// The homeland exploration's floater: what an exploration has found.
#pragma once

#include <string>
#include <vector>

namespace cloudstep {

void tanSuoTips(const std::vector<std::string>& gains);

}  // namespace cloudstep
