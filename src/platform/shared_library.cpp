#include "platform/shared_library.h"

#include <dlfcn.h>

namespace cloudstep {

SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::address(const char* name) {
    void* found = _handle ? dlsym(_handle, name) : nullptr;
    _lacksSome = _lacksSome || !found;
    return found;
}

}  // namespace cloudstep
