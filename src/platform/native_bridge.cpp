/*
 * Answers questions about the machine from Linux system calls and /sys, while call() always
 * reports failure. Where the system gives no answer, the text methods return an empty string and
 * the others nullopt.
 */
#include "platform/native_bridge.h"

#include <netdb.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace cloudstep {

std::optional<Json> NativeBridge::call(const NativeCall&) {
    return std::nullopt;
}

std::string NativeBridge::getSystemStats() {
    struct sysinfo machine {};
    if (sysinfo(&machine) != 0) return {};
    const auto kibibytes = [&machine](std::uint64_t units) { return units * machine.mem_unit / 1024; };
    const std::uint64_t available = machine.freeram + machine.bufferram;
    // The one-minute load is a fixed-point number, shared here among the processors: 131072 /
    // 65536 is 2.0, which on 8 processors gives 0.25, reported as 25. A load above one per
    // processor is capped at 100.
    const double load = static_cast<double>(machine.loads[0]) / (1 << SI_LOAD_SHIFT) / get_nprocs();
    const Json stats = Json::object({{"cpuUsage", static_cast<int>(std::min(load, 1.0) * 100)},
                                     {"memUsed", kibibytes(machine.totalram - available)},
                                     {"memAvailble", kibibytes(available)},
                                     {"memTotal", kibibytes(machine.totalram)}});
    return stats.dump();
}

std::string NativeBridge::getMacAddress() {
    std::error_code error;
    for (const auto& adapter : std::filesystem::directory_iterator("/sys/class/net", error)) {
        std::string address;
        std::ifstream(adapter.path() / "address") >> address;
        // Skips addresses made only of zeros and colons, as the loopback adapter has, and also an
        // empty one from a file that could not be read.
        if (address.find_first_not_of("0:") != std::string::npos) return address;
    }
    return {};
}

std::optional<AddressFamily> NativeBridge::resolveFamily(const std::string& host) {
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, nullptr, &addresses) != 0) return std::nullopt;
    const bool isIPv4 = addresses->ai_family == AF_INET;
    freeaddrinfo(addresses);
    return isIPv4 ? AddressFamily::IPv4 : AddressFamily::Other;
}

std::optional<std::int64_t> NativeBridge::freeSpace(const std::string& folder) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    // Counts the blocks open to unprivileged users, in units of f_frsize, widened before
    // multiplying.
    return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
}

}  // namespace cloudstep
