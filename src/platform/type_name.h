// Readable type names for error texts.
#pragma once

#include <string>
#include <typeinfo>

namespace cloudstep {

std::string typeName(const std::type_info& type);

}  // namespace cloudstep
