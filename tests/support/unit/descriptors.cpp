#include "descriptors.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace cloudstep {

int whileDescriptorsRunOut(const std::function<void()>& during) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return errno;
    // A low limit, so that filling it takes a few calls.
    rlimit low = limit;
    low.rlim_cur = 64;
    if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return errno;
    std::vector<int> taken;
    for (int file; (file = ::dup(STDERR_FILENO)) >= 0;) taken.push_back(file);
    const int why = errno;
    during();
    for (const int file : taken) ::close(file);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    return why;
}

}  // namespace cloudstep
