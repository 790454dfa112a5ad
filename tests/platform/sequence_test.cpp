/*
 * Checks coroutine sequences owned by a component: when they resume, how they are stopped by name
 * or all together, and what ends them from outside. Duelist supplies the sequences and notes what
 * they do in its fields, while the fixture runs frames of 1/60 s, so waits in seconds can be
 * counted in frames. Starting a sequence runs it up to its first wait at once, which the expected
 * orders rely on.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sequence.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

class Duelist : public ComponentOf<Duelist> {
  public:
    std::vector<std::string> said;
    int64_t resumedAt = -1;
    // Static, so it can still be read after the component is destroyed, when its other fields are
    // gone.
    static inline int steps = 0;

    Sequence Idle(std::string who) {
        for (;;) {
            ++steps;
            said.push_back(who);
            co_await Wait(0.35);
        }
    }
    Sequence OneSecond() {
        co_await Wait(1);
        resumedAt = Time::frameCount();
    }
    Sequence Resolve() {
        said.push_back("resolve");
        co_await Wait(0.5);
        // Stops every sequence of the component, this one included, then starts the next round.
        StopAllSequences();
        // The new sequence runs to its first wait inside this call, so "next round" is noted
        // before "after stop". Started before StopAllSequences, it would be stopped with the rest.
        StartSequence("NextRound", NextRound());
        said.push_back("after stop");
        co_await NextFrame();
        said.push_back("never");
    }
    Sequence NextRound() {
        said.push_back("next round");
        co_await Wait(10);
    }
};

class Sequences : public ::testing::Test {
  protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kDt);
    }
    // Declared before d because members are initialized in that order, and d's initializer already
    // creates an object.
    Engine engine;
    Duelist* d = Object::Create("Duel")->AddComponent<Duelist>();
};

TEST_F(Sequences, WaitResumesAfterThatMuchGameTime) {
    Run(1);
    int64_t start = Time::frameCount();
    d->StartSequence("One", d->OneSecond());
    EXPECT_TRUE(d->IsSequenceRunning("One"));
    Run(59);
    EXPECT_EQ(d->resumedAt, -1);
    Run(1);
    EXPECT_EQ(d->resumedAt, start + 60);  // sixty frames of 1/60 s make one second
    EXPECT_FALSE(d->IsSequenceRunning("One"));
}

TEST_F(Sequences, StopByNameStopsOnlyThatName) {
    d->StartSequence("EnemyIdle1", d->Idle("enemy"));
    d->StartSequence("PlayerIdle1", d->Idle("player"));
    EXPECT_EQ(d->said, (std::vector<std::string>{"enemy", "player"}));  // ran to the first wait
    Run(21);                                                            // 0.35 s
    EXPECT_EQ(d->said.size(), 4u);
    d->StopSequence("EnemyIdle1");
    EXPECT_FALSE(d->IsSequenceRunning("EnemyIdle1"));
    EXPECT_TRUE(d->IsSequenceRunning("PlayerIdle1"));
    d->said.clear();
    // 42 frames are 0.7 s, two waits of 0.35 s, so the player speaks twice more and the stopped
    // enemy not at all.
    Run(42);
    EXPECT_EQ(d->said, (std::vector<std::string>{"player", "player"}));
}

TEST_F(Sequences, StopAllFromInsideASequenceEndsItAtItsNextWait) {
    d->StartSequence("Idle", d->Idle("idle"));
    d->StartSequence("Resolve", d->Resolve());
    // 30 frames are 0.5 s: Idle speaks at the start and at 0.35 s, then Resolve wakes and stops it
    // before its third turn at 0.7 s.
    Run(30);
    EXPECT_FALSE(d->IsSequenceRunning("Idle"));
    EXPECT_FALSE(d->IsSequenceRunning("Resolve"));
    EXPECT_TRUE(d->IsSequenceRunning("NextRound"));
    // Enough frames for Resolve to pass its NextFrame if it were still alive, which would add
    // "never" to the list.
    Run(5);
    EXPECT_EQ(d->said,
              (std::vector<std::string>{"idle", "resolve", "idle", "next round", "after stop"}));
}

TEST_F(Sequences, DisablingOrDestroyingTheComponentStopsItsSequences) {
    d->StartSequence("A", d->Idle("a"));
    d->SetEnabled(false);
    EXPECT_FALSE(d->IsSequenceRunning("A"));
    d->SetEnabled(true);
    EXPECT_FALSE(d->IsSequenceRunning("A"));  // not resumed by coming back

    d->StartSequence("B", d->Idle("b"));
    d->object().SetActive(false);
    EXPECT_FALSE(d->IsSequenceRunning("B"));
    {
        LogCapture log;
        d->StartSequence("C", d->Idle("c"));  // inactive: refused
        EXPECT_EQ(log.Texts(),
                  std::vector<std::string>{"Sequence C not started: Duelist is not active"});
    }
    d->object().SetActive(true);
    d->StartSequence("D", d->Idle("d"));
    Ref<Duelist> ref = d;
    Object::Destroy(&d->object());
    // Read after Destroy. The 60 frames that follow span more than two waits of 0.35 s, so a
    // sequence still running would raise the count.
    int before = Duelist::steps;
    Run(60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Duelist::steps, before);
}

}  // namespace
