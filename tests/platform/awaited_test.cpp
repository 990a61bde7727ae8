#include "platform/awaited.h"

#include <gmock/gmock.h>

#include "platform/fault.h"

namespace cloudstep {
namespace {

// Whatever waits for work that failed hears of the failure, the first and every one after it alike, and work that
// ended well lets every one go on.
TEST(AwaitedWork, EveryOneThatWaitsHearsWhatTheWorkThrew) {
    AwaitedWork failing;
    failing.start([] { fail("the skin's files cannot be read"); });
    for (int asker = 1; asker <= 3; ++asker) {
        EXPECT_THAT([&] { failing.wait(); }, testing::ThrowsMessage<Fault>("the skin's files cannot be read"))
            << "asker " << asker;
    }

    int runs = 0;
    AwaitedWork working;
    working.start([&runs] { ++runs; });
    working.wait();
    working.wait();
    EXPECT_EQ(runs, 1);
    AwaitedWork idle;
    idle.wait();
}

}  // namespace
}  // namespace cloudstep
