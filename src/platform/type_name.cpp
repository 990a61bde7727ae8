/*
 * Demangles a type's name and strips a leading namespace, so `cloudstep::Task` gives `Task`; the
 * prefix inside template arguments stays.
 */
#include "platform/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace cloudstep {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free, and gives null on failure.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view prefix = "cloudstep::";
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace cloudstep
