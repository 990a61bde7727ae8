/*
 * Drives coroutine tasks by hand and reads the outcome from a string of notes. Steps that wait
 * leave their callbacks in `pending`, and a test calls these by index, so it decides when and in
 * which order each wait ends.
 */
#include "platform/task.h"

#include <gtest/gtest.h>

#include "platform/fault.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

struct Coroutines : testing::Test {
    Task waitThenNote(char note) {
        Join join;
        pending.push_back(join.add());
        co_await join;
        notes += note;
    }

    Task noteAtOnce(char note) {
        Join join;
        join.add()();
        co_await join;
        notes += note;
    }

    Task then(Task first, char note) {
        co_await first;
        notes += note;
    }

    Task after(Task first, Callback<> action) {
        co_await first;
        // Forty characters exceed the usual in-place buffer of a string, so reading this local
        // after `action` shows that the frame outlives the `Tasks` it destroyed.
        const std::string local(40, 'x');
        action();
        notes += local.back();
        co_await noteAtOnce('!');
    }

    Task failing() {
        co_await noteAtOnce('f');
        fail("broken step");
    }

    Task manySteps() {
        for (int step = 0; step < 100'000; ++step) co_await noteAtOnce('.');
    }

    Task joinTwo(Callback<int>* answer) {
        Awaited<int> value;
        *answer = value.callback<int>();
        pending.push_back(value.add());
        co_await value;
        notes += std::to_string(*value);
    }

    // Calls a copy, so that a step adding to `pending` as it resumes cannot move the callback
    // being called.
    void complete(size_t index) { Callback<>(pending.at(index))(); }

    // Declared before `tasks`, which is built from it and so is destroyed first.
    Owner owner;
    std::string notes;
    std::vector<Callback<>> pending;
    std::unique_ptr<Tasks> tasks = std::make_unique<Tasks>(owner);
};

TEST_F(Coroutines, CompletionsMayComeAtOnceOrLate) {
    tasks->start(then(noteAtOnce('a'), 'b'));
    tasks->start(then(waitThenNote('c'), 'd'), owner.guard([this] { notes += '$'; }));
    EXPECT_EQ(notes, "ab");
    complete(0);
    complete(0);
    EXPECT_EQ(notes, "abcd$");
    EXPECT_TRUE(tasks->isIdle());
}

TEST_F(Coroutines, ARepeatedCallbackCountsOnceInAJoin) {
    Callback<int> answer;
    tasks->start(joinTwo(&answer));
    answer(4);
    // The first value stays, and the repeat does not stand in for the callback still pending.
    answer(5);
    EXPECT_EQ(notes, "");
    complete(0);
    EXPECT_EQ(notes, "4");
}

TEST_F(Coroutines, LateCompletionsGoInertAfterACancelOrTheOwnersEnd) {
    tasks->start(all(waitThenNote('a'), waitThenNote('b')), owner.guard([this] { notes += '$'; }));
    tasks->cancel();
    tasks->start(all(waitThenNote('c'), waitThenNote('d')));
    owner.retire();
    for (size_t index = 0; index < pending.size(); ++index) complete(index);
    EXPECT_EQ(notes, "");
}

TEST_F(Coroutines, OneThatDestroysItsOwnerEndsAtItsNextWait) {
    Task branch = after(waitThenNote('a'), owner.guard([this] { tasks.reset(); }));
    tasks->start(then(all(std::move(branch), waitThenNote('b')), 'c'));
    complete(0);
    complete(1);
    // The wait on `noteAtOnce` ends the coroutine, so no '!' follows.
    EXPECT_EQ(notes, "ax");
}

TEST_F(Coroutines, AllEndsWithItsLastBranchEvenIfOneFails) {
    ExpectedFaults faults;
    // Starting notes f and the failure skips '?'; then b and a complete, and c follows the last of
    // them.
    tasks->start(then(all(waitThenNote('a'), then(failing(), '?'), waitThenNote('b')), 'c'));
    complete(1);
    complete(0);
    EXPECT_EQ(notes, "fbac");
    EXPECT_TRUE(faults.mention("broken step"));
}

TEST_F(Coroutines, StepsThatEndAtOnceDoNotGrowTheStack) {
    tasks->start(manySteps());
    EXPECT_EQ(notes.size(), 100'000U);
}

}  // namespace
}  // namespace cloudstep
