#include "support/game/loopback.h"

#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fault.h"

namespace cloudstep {
namespace {

// The states of a TCP socket, as the system numbers them.
enum LoopbackState : std::uint8_t { kEstablished = 1, kSynSent = 2, kSynReceived = 3, kListening = 10 };

// Far longer than the busiest machine takes to carry a packet on the loopback.
constexpr auto kPatience = std::chrono::seconds(10);
// What the system carries soon is waited for by giving up the processor this many times, before sleeping, which on a
// busy machine lasts far longer than asked.
constexpr int kTurnsGiven = 100;

struct End {
    int handle = -1;
    int port = 0;
    // 0 for a socket that has no peer: a listener, or one whose connection is over.
    int peerPort = 0;
    tcp_info info{};

    // The bytes that it sent, each counted once.
    std::uint64_t sent() const { return info.tcpi_bytes_sent - info.tcpi_bytes_retrans; }
};

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

// The ports of a connection that was established when last looked at, by its handle. A connection keeps its ports
// while it is established, and its socket is known by the system's number for it, which a handle closed and opened
// again for another socket does not keep.
struct KnownPorts {
    ino_t socket = 0;
    int port = 0;
    int peerPort = 0;
};
std::vector<KnownPorts>& knownPorts() {
    static std::vector<KnownPorts> known;
    return known;
}

// The end at that handle, if it is a TCP socket with a port: its ports are asked of the system only where the handle
// was not an established connection of the same socket when last looked at.
std::optional<End> endAt(int handle) {
    std::vector<KnownPorts>& known = knownPorts();
    if (known.size() <= static_cast<size_t>(handle)) known.resize(static_cast<size_t>(handle) + 1);
    KnownPorts& ports = known[static_cast<size_t>(handle)];
    struct stat status {};
    End end{.handle = handle};
    socklen_t infoSize = sizeof end.info;
    if (fstat(handle, &status) != 0 || !S_ISSOCK(status.st_mode) ||
        getsockopt(handle, IPPROTO_TCP, TCP_INFO, &end.info, &infoSize) != 0) {
        ports = {};
        return std::nullopt;
    }
    if (end.info.tcpi_state == kEstablished && ports.socket == status.st_ino && ports.port != 0) {
        end.port = ports.port;
        end.peerPort = ports.peerPort;
        return end;
    }
    ports = {};
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size) != 0) return std::nullopt;
    end.port = portOf(address);
    size = sizeof address;
    if (getpeername(handle, reinterpret_cast<sockaddr*>(&address), &size) == 0) end.peerPort = portOf(address);
    if (end.port == 0) return std::nullopt;
    if (end.info.tcpi_state == kEstablished && end.peerPort != 0) ports = {status.st_ino, end.port, end.peerPort};
    return end;
}

// The TCP sockets of this process, as the system sees them now, but for whether their readers took all that arrived.
std::vector<End> tcpEnds() {
    std::vector<End> ends;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return ends;
    while (const dirent* entry = readdir(folder)) {
        char* after = nullptr;
        const long handle = std::strtol(entry->d_name, &after, 10);
        if (after == entry->d_name || *after != '\0' || handle == dirfd(folder)) continue;
        if (std::optional<End> end = endAt(static_cast<int>(handle))) ends.push_back(*end);
    }
    closedir(folder);
    return ends;
}

// Ends by a port, in the order of the ports, the last added for a port standing for it. A frame looks at every socket
// of the process, which a tree of its own for each look would make many times dearer.
class EndsByPort {
public:
    void add(int port, const End& end) { _ends.emplace_back(port, &end); }
    // Call once all are added.
    void sort() {
        std::ranges::stable_sort(_ends, {}, &Entry::first);
        std::vector<Entry> last;
        for (size_t at = 0; at < _ends.size(); ++at) {
            if (at + 1 == _ends.size() || _ends[at + 1].first != _ends[at].first) last.push_back(_ends[at]);
        }
        _ends = std::move(last);
    }
    const End* find(int port) const {
        const auto found = std::ranges::lower_bound(_ends, port, {}, &Entry::first);
        return found != _ends.end() && found->first == port ? found->second : nullptr;
    }
    auto begin() const { return _ends.begin(); }
    auto end() const { return _ends.end(); }

private:
    using Entry = std::pair<int, const End*>;
    std::vector<Entry> _ends;
};

// Whether the reader of that connection's end has taken all that arrived.
bool isRead(const End& end) {
    int unread = 0;
    return ioctl(end.handle, FIONREAD, &unread) == 0 && unread == 0;
}

// What is still on its way between the ends at the port and their peers, or nothing. The peers that hold back an
// acknowledgement that the side at the port waits for are added to `slow`.
std::string onItsWay(const std::vector<End>& ends, int port, bool acknowledged, std::vector<int>& slow) {
    const End* listener = nullptr;
    EndsByPort near;  // The ends at the port, by their peers' ports.
    EndsByPort far;   // Their peers, by their own.
    for (const End& end : ends) {
        if (end.info.tcpi_state == kSynSent || end.info.tcpi_state == kSynReceived) {
            return fmt::format("socket {} is connecting", end.handle);
        }
        if (end.port == port && end.info.tcpi_state == kListening) {
            listener = &end;
        } else if (end.port == port && end.peerPort != 0) {
            near.add(end.peerPort, end);
        } else if (end.peerPort == port) {
            far.add(end.port, end);
        }
    }
    near.sort();
    far.sort();
    std::string found;
    size_t unaccepted = 0;
    for (const auto& [peerPort, peer] : far) {
        const End* served = near.find(peerPort);
        if (!served) {
            // Not yet accepted, or cut at the port's side, which it has not heard yet.
            if (peer->info.tcpi_state != kEstablished) continue;
            if (peer->info.tcpi_unacked > 0)
                return fmt::format("port {} sends to a connection not yet accepted", peerPort);
            ++unaccepted;
            continue;
        }
        const End& end = *served;
        if (end.info.tcpi_bytes_received < peer->sent()) return fmt::format("port {} sends to the port", peerPort);
        if (peer->info.tcpi_bytes_received < end.sent()) return fmt::format("the port sends to port {}", peerPort);
        // What arrived and was not read yet is acknowledged when the system sees fit, whatever this asks.
        if (acknowledged && end.info.tcpi_unacked > 0 && isRead(*peer)) {
            slow.push_back(peer->handle);
            found = fmt::format("port {} has not acknowledged what it read", peerPort);
        }
    }
    if (!found.empty()) return found;
    for (const auto& [peerPort, end] : near) {
        if (!far.find(peerPort) && end->info.tcpi_state == kEstablished) {
            return fmt::format("the port has not heard that port {} closed", peerPort);
        }
    }
    const size_t waiting = listener ? listener->info.tcpi_unacked : 0;
    if (unaccepted != waiting)
        return fmt::format("{} connections are made, {} wait to be accepted", unaccepted, waiting);
    return {};
}

}  // namespace

void settleLoopback(int port, bool acknowledged) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (int round = 0;; ++round) {
        std::vector<int> slow;
        const std::string waiting = onItsWay(tcpEnds(), port, acknowledged, slow);
        if (waiting.empty()) return;
        if (std::chrono::steady_clock::now() > deadline) {
            return reportFault(fmt::format("the loopback is not settled after {} s: {}", kPatience.count(), waiting));
        }
        // An acknowledgement due is sent at once, and mostly arrives before the call returns.
        const int on = 1;
        for (const int handle : slow) setsockopt(handle, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
        if (round < kTurnsGiven) {
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
}

}  // namespace cloudstep
