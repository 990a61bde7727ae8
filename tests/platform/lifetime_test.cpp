/*
 * Checks that callbacks and weak handles stop working once their owner is gone or retired, and
 * that services are found from an inner scope outwards.
 */
#include "platform/lifetime.h"

#include <gtest/gtest.h>

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

TEST(Callback, GoesQuietWithItsOwner) {
    int sum = 0;
    Callback<int> add;
    add(1);
    {
        Owner owner;
        add = owner.guard([&sum](int amount) { sum += amount; });
        add(2);
    }
    add(4);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(add);

    auto unowned = [&sum] { ++sum; };
    // A bare lambda cannot become a Callback, so a callable has to go through an owner's guard.
    static_assert(!std::is_constructible_v<Callback<>, decltype(unowned)>);
}

TEST(Callback, MayReplaceItselfWhileRunning) {
    Owner owner;
    Callback<> once;
    std::string seen;
    // The captured text is read after the callback was cleared, so the running function must
    // outlive its own replacement.
    once = owner.guard([&, text = std::string(40, 'x')] {
        once = nullptr;
        seen = text;
    });
    once();
    EXPECT_EQ(seen.size(), 40u);
}

TEST(Weak, EmptiesWhenItsTargetRetires) {
    Owner owner;
    const Weak<Owner> handle = owner;
    EXPECT_EQ(handle.get(), &owner);
    // The object still exists here. Retiring alone empties old handles, and new ones start empty.
    owner.retire();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Weak<Owner>(owner));
    EXPECT_THROW(handle->alive(), Fault);
}

struct Counter {
    int value = 0;
    // Looks itself up while starting, so it must be registered before init runs.
    void init() { service<Counter>().value = 1; }
};
struct Setting {
    int value = 0;
};

TEST(Services, InnerScopeSeesTheOuterAndTakesItsOwnWithIt) {
    Services machine;
    machine.provide<Setting>().value = 7;
    {
        Services application;
        EXPECT_EQ(service<Setting>().value, 7);
        EXPECT_EQ(service<Counter>().value, 1);
    }
    EXPECT_EQ(machine.find<Counter>(), nullptr);
}

}  // namespace
}  // namespace cloudstep
