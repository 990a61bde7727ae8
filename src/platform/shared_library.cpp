#include "platform/shared_library.h"

#include <dlfcn.h>

namespace cloudstep {

// Each function is bound where it is first called: of the hundreds that the libraries it brings call among themselves,
// such as those of Kerberos and of the directory services that the HTTP library links, a run calls few.
SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {}

void* SharedLibrary::address(const char* name) {
    void* found = _handle ? dlsym(_handle, name) : nullptr;
    _lacksSome = _lacksSome || !found;
    return found;
}

}  // namespace cloudstep
