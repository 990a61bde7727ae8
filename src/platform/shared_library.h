// A library of the system that the process opens when it first needs it, rather than mapping it, and all that it
// brings, before main: the start then loads only what its first frames use.
#pragma once

namespace cloudstep {

class SharedLibrary {
public:
    // Where the names that the library and those it brings use are looked for first.
    enum class Lookup {
        // Among all that the process has loaded, the client's own libraries first, as for the client's own code.
        Shared,
        // Among the library and those it brings, and only then among the rest. Only for a library of C, none of
        // which brings the C++ library, which would then keep a second copy of the streams that the client uses.
        OwnFirst,
    };

    // Unusable if the system has no such library. It stays open for the rest of the run, as the libraries of the
    // desktop's services cannot all be unloaded safely.
    explicit SharedLibrary(const char* soname, Lookup lookup = Lookup::Shared);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The function of that name, of the type that the library's header declares; null if the library has none.
    template <class Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(address(name));
    }

    // Opened, and every function asked of it found.
    bool isUsable() const { return _handle && !_lacksSome; }

private:
    void* address(const char* name);

    void* _handle;
    bool _lacksSome = false;
};

}  // namespace cloudstep
