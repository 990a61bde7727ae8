// A visitor record's line and how long ago it was, as the visitor record shows them: the visitor's name is escaped,
// the goods gained follow the deed.
#pragma once

#include <cstdint>
#include <string>

#include "pb/homeland.h"

namespace cloudstep {

std::string visitorText(const M_Homeland::Visitor& record);
std::string visitorTime(const M_Homeland::Visitor& record, std::int64_t now);

}  // namespace cloudstep
