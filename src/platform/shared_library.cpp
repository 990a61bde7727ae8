#include "platform/shared_library.h"

#include <dlfcn.h>

namespace cloudstep {
namespace {

// Whether the process allocates through the C library's own functions, as it does unless a tool stands in for them
// before the client, as the address sanitizer or a heap profiler does. A library whose names are looked up among its
// own first would call those of the C library where the C library itself calls the tool's, and free with one what the
// other gave.
bool allocatesThroughTheSystem() {
    void* const system = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const bool same = system && dlsym(system, "malloc") == dlsym(RTLD_DEFAULT, "malloc") &&
                      dlsym(system, "free") == dlsym(RTLD_DEFAULT, "free");
    if (system) dlclose(system);
    return same;
}

// Each function is bound where it is first called: of the hundreds that the libraries it brings call among themselves,
// such as those of Kerberos and of the directory services that the HTTP library links, a run calls few.
int bindingFor(SharedLibrary::Lookup lookup) {
    constexpr int kUsual = RTLD_LAZY | RTLD_LOCAL;
    if (lookup == SharedLibrary::Lookup::Shared || !allocatesThroughTheSystem()) return kUsual;
    return kUsual | RTLD_DEEPBIND;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname, Lookup lookup) : _handle(dlopen(soname, bindingFor(lookup))) {}

void* SharedLibrary::address(const char* name) {
    void* found = _handle ? dlsym(_handle, name) : nullptr;
    _lacksSome = _lacksSome || !found;
    return found;
}

}  // namespace cloudstep
