// NativeBridge: the port for static calls into a phone's native classes. A desktop has none, so
// here every call fails; a phone's shell, or a test, provides a subclass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct NativeCall {
    std::string className{};
    std::string method{};
    // A list on Android, an object of named arguments on iOS.
    Json args{};
    // Android's type signature; empty for text arguments and no result.
    std::string signature{};
    // A handle that the native side keeps and calls, on the game thread, with a text.
    Callback<const std::string&> callback{};
    // The handle's argument name on iOS.
    std::string callbackName{};
};

enum class AddressFamily { IPv4, Other };

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // The method's result (null when it has none), or nothing when the call failed.
    virtual std::optional<Json> call(const NativeCall& call);

    // What the machine itself can tell.
    // JSON with cpuUsage, memUsed, memAvailble and memTotal (KiB).
    virtual std::string getSystemStats();
    virtual std::string getMacAddress();
    // The family of the first address that a host name resolves to.
    virtual std::optional<AddressFamily> resolveFamily(const std::string& host);
    // The bytes that may still be written on the disk that holds the folder.
    virtual std::optional<std::int64_t> freeSpace(const std::string& folder);
};

}  // namespace cloudstep
